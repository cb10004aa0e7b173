// Object records, checked byte by byte against their stored layouts.
#include "core/pictures/metafile.h"
#include "core/stream/string_list.h"
#include "drawing/model/object_record_writer.h"
#include "platform/compound_file.h"
#include "support/pictures.h"
#include "support/storages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zk::test {
namespace {

using ::testing::ElementsAreArray;

/// Little-endian fields, one after the other.
class Layout {
public:
    // The casts keep the low eight bits, so negative values come out in two's complement: -40
    // written by Long gives D8 FF FF FF.
    Layout& Word(std::int32_t value) { return Bytes({std::uint8_t(value), std::uint8_t(value >> 8)}); }
    Layout& Long(std::int32_t value) { return Word(value).Word(value >> 16); }
    // The parentheses matter, as braces would make a single byte with the value count.
    Layout& Zeros(std::size_t count) { return Bytes(ByteBlock(count)); }
    Layout& Text(std::string_view text) { return Bytes(ByteBlock(text.begin(), text.end())); }
    Layout& Bytes(const ByteBlock& more)
    {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    // The matcher holds its own copy of the bytes, so it may outlive a temporary Layout.
    auto Matcher() const { return ElementsAreArray(bytes_); }

private:
    ByteBlock bytes_;
};

ByteBlock Copy(ByteSpan bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The default bytes are no real JPEG, which is enough because the writer stores them as they are.
// The first display size also serves as the natural size, 2000 by 1000; a later call to
// SetDisplaySize changes only the scale.
std::shared_ptr<CFObj> MakePicture(ImageFormat format = ImageFormat::kJpeg, ByteBlock bytes = {'j', 'p', 'g'})
{
    auto object = std::make_shared<CFObj>();
    object->kind = ObjectKind::kPicture;
    object->SetDisplaySize(2000, 1000);
    object->partName = u"/word/media/image";
    object->picture = {std::make_shared<ByteBlock>(std::move(bytes)), format};
    return object;
}

// The kind stays kPicture; the storage alone makes the writer produce an OLE record.
std::shared_ptr<CFObj> WithStorage(std::shared_ptr<CFObj> object, ByteBlock storage = CompoundFile())
{
    object->oleObject = COleObject{.storage = std::make_shared<ByteBlock>(std::move(storage))};
    return object;
}

ByteBlock StorageOf(const InlineObject& record)
{
    const ByteSpan data = record.data.Bytes();
    // An OLE record has 42 bytes before the storage and 16 after it, 58 in all.
    return Copy(data.subspan(42, data.size() - 58));
}

// The box of 1000 by 1500 against the natural 2000 by 1000 gives scales of 50 and 150 percent. The
// position comes from placed, not from box. An opacity of 0x4000 is a quarter of 0x10000, which
// leaves a transparency of 191 out of 255.
CFIShape FloatingShape()
{
    CFIShape shape;
    shape.emitted = MakePicture();
    shape.emitted->sizeLocked = true;
    shape.box = {300, 400, 1300, 1900};
    shape.placed = {310, -20};
    shape.place.objectNumber = 7;
    shape.wrapType = WrapType::kTight;
    shape.wrapDistances = {10, 20, 30, 40};
    shape.wrapSide = ObjectFlag::kAlignCenter;
    shape.zOrder = -2;
    shape.opacity = 0x4000;
    return shape;
}

class ObjectRecords : public ::testing::Test {
protected:
    InlineObject Inline(std::shared_ptr<CFObj> object)
    {
        return writer.WriteObjectRecords({std::move(object)}, documentNames, blockNames).at(0);
    }

    // Declared before the writer, which receives it on construction; members are initialised in
    // the order of their declaration.
    Budget budget;
    // The two resolutions differ so that a mix-up of the axes shows in the pixel sizes.
    ObjectRecordWriter writer{{.x = 96, .y = 120}, budget};
    StringList documentNames;
    StringList blockNames;
};

TEST_F(ObjectRecords, InlinePictureKeepsItsNaturalSizeAndCarriesTheRestAsScale)
{
    const auto object = MakePicture();
    // A width of 1000 against the natural 2000 is 50 percent, while a height of 0 counts as not
    // given and stays at 100.
    object->SetDisplaySize(1000, 0);
    object->positionLocked = true;
    // Puts another name first, so that the index of the logo differs between the document's list
    // and the block's. The record must carry the block's index, which is 1.
    documentNames.FindOrAdd(u"other");
    object->nameIndex = documentNames.FindOrAdd(u"Logo");

    const InlineObject record = Inline(object);

    EXPECT_THAT(Copy(BytesOf(record.head)),
                Layout().Long(0x8000).Word(0x100).Word(50).Word(100).Word(2000).Word(1000).Word(0).Long(29).Matcher());
    EXPECT_THAT(Copy(BytesOf(record.entry)), Layout().Zeros(8).Word(1).Zeros(32).Matcher());
    EXPECT_EQ(blockNames.GetAt(1), u"Logo");
    Layout body;
    // The length 29 counts the whole record: 26 bytes up to the picture and 3 bytes of picture.
    body.Word(0).Word(220).Long(29).Word(50).Word(100).Zeros(8).Text("jpg").Zeros(3).Text("jpg");
    EXPECT_THAT(Copy(record.data.Bytes()), body.Matcher());
}

TEST_F(ObjectRecords, SixteenBitFieldsSaturate)
{
    const auto object = MakePicture();
    object->width = 40000;
    // The height works out at 10,000,000 percent of 1000, far beyond 16 bits, so the scale stops
    // at 0xFFFF. The width stops at 0x7FFF, since that field is signed.
    object->SetDisplaySize(0, 100'000'000);

    const InlineObjectHead head = Inline(object).head;

    EXPECT_EQ(head.width, 0x7FFF);
    EXPECT_EQ(head.scaleX, 100);
    EXPECT_EQ(head.scaleY, 0xFFFF);
}

TEST_F(ObjectRecords, MetafileGetsAPlaceableHeaderOnlyWhenItHasNone)
{
    const auto object = MakePicture(ImageFormat::kWmf, SmallMetafile());
    // Drops the 26 bytes in front of the picture itself.
    const auto pictureOf = [&] { return Copy(Inline(object).data.Bytes().subspan(26)); };
    const auto withHeader = [](const PlaceableHeader& header) {
        return Layout().Bytes(Copy(BytesOf(header))).Bytes(SmallMetafile()).Matcher();
    };

    EXPECT_THAT(pictureOf(), withHeader(MakePlaceableHeader(0, 0, 2000, 1000, 1440)));
    object->height = 0;
    // With no height there is no usable size, so the header falls back to 192 by 192 at 96 to the
    // inch.
    EXPECT_THAT(pictureOf(), withHeader(MakePlaceableHeader(0, 0, 192, 192, 96)));
    // The flag decides, not the bytes: this metafile still has no header and must be stored
    // unchanged.
    object->picture.hasPlaceableHeader = true;
    EXPECT_EQ(pictureOf(), SmallMetafile());
}

TEST_F(ObjectRecords, ControlWithLinkedPictureHoldsItsDataAndBothFormsOfTheName)
{
    const auto object = MakePicture();
    object->kind = ObjectKind::kBarcode;
    object->control =
        std::make_shared<ControlStore>(ControlStore{.xml = std::make_shared<ByteBlock>(ByteBlock{'<', 'x', '/', '>'})});
    object->linkedFileName = u"ab";

    const InlineObject record = Inline(object);

    Layout data;
    // The control's data comes first, 16 bytes of head and the XML of length 4; the picture record
    // follows directly.
    data.Long(100).Long(16).Long(4).Long(0).Text("<x/>");
    data.Word(0).Word(220).Long(58).Word(100).Word(100).Long(0).Word(2).Zeros(6);
    // The name is stored as bytes and again in 16-bit units. The 6 is the size of the second form
    // with its terminator, and the 58 in the picture's head covers both.
    data.Text("ab").Word(0).Long(1).Long(6).Long(0).Word('a').Word('b').Word(0).Zeros(12);
    EXPECT_EQ(record.head.kind, ObjectKind::kBarcode);
    EXPECT_THAT(Copy(record.data.Bytes()), data.Matcher());
}

TEST_F(ObjectRecords, ADrawingCarriesTheStoriesOfItsShapesBehindItsXml)
{
    const auto object = MakePicture();
    object->kind = ObjectKind::kDrawing;
    object->control = std::make_shared<ControlStore>(
        ControlStore{.xml = std::make_shared<ByteBlock>(ByteBlock{'<', 'x', '/', '>'}),
                     .texts = {std::make_shared<CFIShape>(), std::make_shared<CFIShape>()}});
    std::vector<DrawingWithText> withText;
    // Writing goes in two steps. The first one leaves the stories out and reports in withText
    // which records still need them; AddTexts then inserts them.
    InlineObject record = writer.WriteObjectRecords({object}, documentNames, blockNames, &withText).at(0);
    ASSERT_EQ(withText.size(), 1u);
    EXPECT_EQ(withText[0].record, 0u);
    // Taken before the stories are added, because they go between the XML and the picture and move
    // it back.
    const ByteBlock picture = Copy(record.data.Bytes().subspan(16 + 4));

    // One story for each shape. The empty one still gets its length of 0, so that stories and
    // shapes stay in step.
    const ByteBlock texts[] = {{'a', 'b'}, {}};
    writer.AddTexts(record, *object, texts);

    Layout data;
    data.Long(100).Long(16).Long(4 + 1 + 4 + 2 + 4).Long(0).Text("<x/>").Zeros(1).Long(2).Text("ab").Long(0);
    data.Bytes(picture);
    EXPECT_THAT(Copy(record.data.Bytes()), data.Matcher());
    // The length in the head has to grow with the data, or a reader would stop too early.
    EXPECT_EQ(record.head.dataLength, record.data.Bytes().size());
}

TEST_F(ObjectRecords, OleObjectsAreNumberedAndHaveNoLockBits)
{
    const auto object = WithStorage(MakePicture());
    object->positionLocked = true;
    const auto size = static_cast<std::int32_t>(CompoundFile().size());

    // The first record only uses up number 1, so the one checked below must carry 2.
    Inline(object);
    const InlineObject record = Inline(object);

    Layout data;
    // The leading length covers the 42 bytes of head and the storage, but not the 16 bytes of
    // tail.
    data.Long(42 + size).Word(0xFFFF).Word(0).Word(10).Text("CQzobjItem").Bytes({0, 1}).Word(0);
    // The tail ends with the size in pixels at the writer's resolution: 2000 * 96 / 1440 is 133
    // and 1000 * 120 / 1440 is 83.
    data.Long(2).Long(1).Word(0).Word(1).Word(0).Long(size).Bytes(CompoundFile()).Zeros(8).Long(133).Long(83);
    EXPECT_EQ(record.head.kind, ObjectKind::kOle);
    // The position lock set above leaves no bit here.
    EXPECT_EQ(record.head.flags.ToWord(), 0x4000);
    EXPECT_THAT(Copy(record.data.Bytes()), data.Matcher());
}

TEST_F(ObjectRecords, OlePictureGoesIntoThePresentationCache)
{
    const auto cached = [&](std::shared_ptr<CFObj> object) {
        return platform::InspectStorage(StorageOf(Inline(WithStorage(std::move(object))))).value().metafile;
    };
    const auto placeable = MakePicture(ImageFormat::kWmf, PlaceableMetafile());
    placeable->picture.hasPlaceableHeader = true;

    // The cache takes the metafile without its placeable header. Other formats are converted, so
    // only their presence is checked.
    EXPECT_EQ(cached(placeable), SmallMetafile());
    EXPECT_FALSE(cached(MakePicture(ImageFormat::kEmf, SmallEnhancedMetafile())).empty());
    EXPECT_FALSE(cached(MakePicture(ImageFormat::kPng, Png({}, {0}))).empty());
}

TEST_F(ObjectRecords, DamageCostsAnOleObjectOnlyWhatIsDamaged)
{
    for (const ImageFormat format : {ImageFormat::kPng, ImageFormat::kEmf})
        EXPECT_EQ(StorageOf(Inline(WithStorage(MakePicture(format)))), CompoundFile());

    ByteBlock signatureOnly = CompoundFile();
    // The signature still marks it as a storage, but it cannot be opened to take the picture, so
    // its bytes are kept as they are.
    std::fill(signatureOnly.begin() + 8, signatureOnly.end(), 0xFF);
    const auto unopenable = WithStorage(MakePicture(ImageFormat::kWmf, SmallMetafile()), signatureOnly);
    EXPECT_EQ(StorageOf(Inline(unopenable)), signatureOnly);

    // Without the signature there is no object to save, and even the kind kOle gives way to an
    // ordinary picture of 26 + 3 bytes.
    const auto noStorage = WithStorage(MakePicture(), ByteBlock(1000, 'x'));
    noStorage->kind = ObjectKind::kOle;
    const InlineObject picture = Inline(noStorage);
    EXPECT_EQ(picture.head.kind, ObjectKind::kPicture);
    EXPECT_EQ(picture.head.dataLength, 29u);
}

TEST_F(ObjectRecords, AnchoredHeadPlacesTheObjectWithItsWrapDistances)
{
    const AnchoredObject record = writer.WriteAnchoredRecord(FloatingShape(), 3).value();

    Layout head;
    // The position is moved out by the wrap distances: 310 - 10 is 300 and -20 - 20 is -40.
    head.Long(0).Word(0x8000).Word(3).Word(7).Long(300).Long(-40).Long(2000).Long(1000).Word(50).Word(150).Word(0x208);
    head.Word(10).Word(20).Word(30).Word(40).Long(0).Word(3).Long(-2).Word(191).Long(0).Long(29);
    EXPECT_THAT(Copy(BytesOf(record.head)), head.Matcher());
}

TEST_F(ObjectRecords, PageRecordEndsWithTrailerAndName)
{
    const PageObject record = writer.WritePageRecord(FloatingShape(), u"N").value();

    Layout head;
    // The data length is 29 for the picture and 48 for what follows it: 44 bytes of trailer and 4
    // for the name with its terminator.
    head.Long(48).Word(0x8000).Word(3).Zeros(6).Word(2000).Word(1000).Word(50).Word(0x208).Long(29 + 48).Word(150);
    head.Word(10).Word(20).Word(30).Word(40);
    EXPECT_THAT(Copy(BytesOf(record.head)), head.Matcher());
    EXPECT_THAT(Copy(record.body.Bytes().subspan(29)),
                Layout().Zeros(8).Long(4).Long(-2).Word(191).Zeros(26).Word('N').Word(0).Matcher());
}

TEST_F(ObjectRecords, TextFrameIsUnscaledAndHasNoObjectRecord)
{
    const CFIShape shape = FloatingShape();
    // The shape is const, but the object it points to is not.
    shape.emitted->kind = ObjectKind::kTextFrame;

    const InlineObject frame = MakeInlineTextFrame(shape, 2, {1, 2, 3});

    // A text frame is refused here because its content is a stream, which MakeInlineTextFrame is
    // given ready made.
    EXPECT_FALSE(writer.WriteAnchoredRecord(shape, 0));
    EXPECT_THAT(Copy(BytesOf(frame.head)),
                Layout().Long(0x8007).Word(0).Word(100).Word(100).Word(1000).Word(1500).Word(0).Long(3).Matcher());
    EXPECT_THAT(Copy(BytesOf(frame.entry)), Layout().Zeros(8).Word(2).Word(191).Zeros(30).Matcher());
}

} // namespace
} // namespace zk::test
