/*
 * Turns host objects and text frames into records of the stream, in an inline, an anchored or a
 * page form. An object first becomes an ObjectRecord; a Make function then takes that over, fills
 * in its form of head and moves the data into the result. The writer keeps a running total of
 * sizes and a count of OLE objects, so OLE numbers follow the order of calls. An inline drawing
 * can be written again through AddTexts, once the texts of its shapes exist.
 */
#include "drawing/model/object_record_writer.h"

#include "core/pictures/metafile.h"
#include "core/stream/string_list.h"
#include "core/text/code_pages.h"
#include "drawing/model/ole_storage.h"

#include <algorithm>

namespace zk {

/// What the three forms of head say about an object, and its data.
struct ObjectRecord {
    ObjectKind kind = ObjectKind::kNone;
    ObjectFlags flags;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t scaleX = kUnscaled;
    std::uint16_t scaleY = kUnscaled;
    ByteBlock data;
};

namespace {

// Bounds the sum of the sizes that one writer reserves, which also keeps each of them within 32
// bits.
constexpr std::uint64_t kMaxTotalSize = INT32_MAX;
constexpr std::int32_t kFullTransparency = 255;

/// The frame of a metafile whose size is unknown: two inches square.
constexpr std::int16_t kDefaultFrameDpi = 96;
constexpr std::int16_t kDefaultFrameSide = 2 * kDefaultFrameDpi;

std::int16_t Short(std::int32_t value)
{
    return Saturate<std::int16_t>(value);
}

/// An index that does not fit would name another object; no name is better.
std::uint16_t StoredNameIndex(std::uint32_t index)
{
    // Index 70000 is stored as 0, where a plain cast would give 4464.
    return std::in_range<std::uint16_t>(index) ? static_cast<std::uint16_t>(index) : 0;
}

std::uint16_t Transparency(std::int32_t opacity)
{
    // The scale is turned round: full opacity gives 0 and none gives 255. Clamping first keeps the
    // result within these bounds.
    const std::int32_t missing = kFixedOne - std::clamp(opacity, 0, kFixedOne);
    return static_cast<std::uint16_t>(MulDiv(missing, kFullTransparency, kFixedOne));
}

ObjectWrap HostWrap(WrapType type)
{
    switch (type) {
    case WrapType::kTopAndBottom: return ObjectWrap::kTopAndBottom;
    case WrapType::kNone: return ObjectWrap::kNone;
    default: return ObjectWrap::kSquare;
    }
}

WrapDistances HostDistances(const Box& distances)
{
    return {Short(distances.left), Short(distances.top), Short(distances.right), Short(distances.bottom)};
}

InlineObject MakeInlineObject(ObjectRecord record, std::uint32_t nameIndex, std::int32_t opacity)
{
    InlineObject object;
    object.head.kind = record.kind;
    object.head.flags = record.flags;
    object.head.scaleX = record.scaleX;
    object.head.scaleY = record.scaleY;
    object.head.width = Short(record.width);
    object.head.height = Short(record.height);
    // The length has to be taken before the data is moved out below.
    object.head.dataLength = Narrow<std::uint32_t>(record.data.size(), ErrOutOfMemory);
    object.entry.nameIndex = StoredNameIndex(nameIndex);
    object.entry.transparency = Transparency(opacity);
    object.data = ObjectData(std::move(record.data));
    return object;
}

AnchoredObject MakeAnchoredObject(ObjectRecord record, const CFIShape& shape, std::uint32_t nameIndex)
{
    AnchoredObjectHead head;
    head.kind = record.kind;
    head.wrap = HostWrap(shape.wrapType);
    head.anchorPosition = Saturate<std::uint16_t>(shape.place.objectNumber);
    head.distances = HostDistances(shape.wrapDistances);
    // The stored position includes the distance on that side: 1000 with a left distance of 180
    // gives 820. It uses the distances as clamped for the head, so they must be set first. The
    // subtraction is done in 64 bits so that it cannot overflow.
    head.x = Saturate<std::int32_t>(std::int64_t{shape.placed.x} - head.distances.left);
    head.y = Saturate<std::int32_t>(std::int64_t{shape.placed.y} - head.distances.top);
    head.width = record.width;
    head.height = record.height;
    head.scaleX = record.scaleX;
    head.scaleY = record.scaleY;
    head.flags = shape.wrapSide | record.flags;
    head.nameIndex = StoredNameIndex(nameIndex);
    head.zOrder = Saturate<std::int32_t>(shape.zOrder);
    head.transparency = Transparency(shape.opacity);
    head.dataLength = Narrow<std::uint32_t>(record.data.size(), ErrOutOfMemory);
    return {head, ObjectData(std::move(record.data))};
}

PageObject MakePageObject(ObjectRecord record, const CFIShape& shape, std::u16string_view name)
{
    PageObjectTrailer trailer;
    // The length is in bytes and includes the terminator: a name of four characters gives (4 + 1)
    // * 2 = 10. For an empty name not even the terminator is written.
    if (!name.empty())
        trailer.nameLength = Narrow<std::uint32_t>((std::uint64_t{name.size()} + 1) * sizeof(char16_t), ErrOutOfMemory);
    trailer.zOrder = Saturate<std::int32_t>(shape.zOrder);
    trailer.transparency = Transparency(shape.opacity);

    // Noted before the trailer is appended, since trailerLength is the growth of the data from
    // here on, name included.
    const std::size_t dataLength = record.data.size();
    ByteWriter out(record.data);
    out.Write(trailer);
    if (!name.empty())
        out.WriteTerminatedText(name);

    PageObjectHead head;
    head.length = Narrow<std::uint32_t>(record.data.size(), ErrOutOfMemory);
    head.trailerLength = static_cast<std::uint32_t>(record.data.size() - dataLength);
    head.kind = record.kind;
    head.wrap = HostWrap(shape.wrapType);
    head.width = Short(record.width);
    head.height = Short(record.height);
    head.scaleX = record.scaleX;
    head.scaleY = record.scaleY;
    head.flags = shape.wrapSide | record.flags;
    head.distances = HostDistances(shape.wrapDistances);
    return {head, ObjectData(std::move(record.data))};
}

ObjectRecord TextFrameRecord(const CFIShape& shape, ByteBlock stream)
{
    ObjectRecord record;
    record.kind = ObjectKind::kTextFrame;
    record.width = shape.box.Width();
    record.height = shape.box.Height();
    record.data = std::move(stream);
    return record;
}

PictureHead PictureHeadOf(const CFObj& object)
{
    PictureHead head;
    head.scaleX = Saturate<std::uint16_t>(object.scaleX);
    head.scaleY = Saturate<std::uint16_t>(object.scaleY);
    return head;
}

PlaceableHeader PlaceableHeaderOf(const CFObj& object)
{
    // With twips as the unit the sides go in unconverted, up to 32767, about 22.75 inches. One
    // missing side is enough for the default frame.
    if (object.width > 0 && object.height > 0)
        return MakePlaceableHeader(0, 0, Short(object.width), Short(object.height), kTwipsPerInch);
    return MakePlaceableHeader(0, 0, kDefaultFrameSide, kDefaultFrameSide, kDefaultFrameDpi);
}

} // namespace

std::vector<InlineObject> ObjectRecordWriter::WriteObjectRecords(const ObjectList& objects,
                                                                 const StringList& documentNames,
                                                                 StringList& blockNames,
                                                                 std::vector<DrawingWithText>* withText)
{
    std::vector<InlineObject> records;
    records.reserve(objects.size());
    for (const auto& object : objects) {
        const std::uint32_t nameIndex = blockNames.FindOrAddFrom(documentNames, object->nameIndex);
        auto record = WriteObjectRecord(*object);
        if (!record)
            continue;
        // The number noted is that of the record, not of the object, as some objects yield no
        // record: if the first of two yields none, the second is record 0. A drawing that became
        // an OLE record is left out.
        if (withText && record->kind == ObjectKind::kDrawing && !ShapeTextsOf(*object).empty())
            withText->push_back({records.size(), object});
        records.push_back(MakeInlineObject(std::move(*record), nameIndex, kFixedOne));
    }
    return records;
}

std::optional<AnchoredObject> ObjectRecordWriter::WriteAnchoredRecord(const CFIShape& shape, std::uint32_t nameIndex,
                                                                      std::span<const ByteBlock> texts)
{
    if (auto record = WriteEmitted(shape, texts))
        return MakeAnchoredObject(std::move(*record), shape, nameIndex);
    return std::nullopt;
}

std::optional<PageObject> ObjectRecordWriter::WritePageRecord(const CFIShape& shape, std::u16string_view name,
                                                              std::span<const ByteBlock> texts)
{
    if (auto record = WriteEmitted(shape, texts))
        return MakePageObject(std::move(*record), shape, name);
    return std::nullopt;
}

void ObjectRecordWriter::AddTexts(InlineObject& record, const CFObj& drawing, std::span<const ByteBlock> texts)
{
    // Only a drawing's record has room for them; one that became an embedded object must not be numbered twice.
    if (record.head.kind != ObjectKind::kDrawing || texts.empty())
        return;
    // The whole data is built anew, because the texts stand before the picture. The head keeps all
    // but its length, so `drawing` must be the object that the record was made from.
    if (auto written = WriteObjectRecord(drawing, texts)) {
        record.head.dataLength = Narrow<std::uint32_t>(written->data.size(), ErrOutOfMemory);
        record.data = ObjectData(std::move(written->data));
    }
}

std::optional<ObjectRecord> ObjectRecordWriter::WriteEmitted(const CFIShape& shape, std::span<const ByteBlock> texts)
{
    if (!shape.emitted)
        return std::nullopt;
    // The shape is const, but the object it points to is changed: the box sets its natural size or
    // its scale, which WriteObjectRecord then reads.
    shape.emitted->SetDisplaySize(shape.box.Width(), shape.box.Height());
    return WriteObjectRecord(*shape.emitted, texts);
}

std::optional<ObjectRecord> ObjectRecordWriter::WriteObjectRecord(const CFObj& object, std::span<const ByteBlock> texts)
{
    // Other kinds are dropped before any size is spent, even when they carry an OLE object.
    if (object.kind != ObjectKind::kPicture && object.kind != ObjectKind::kOle && !IsControlKind(object.kind))
        return std::nullopt;

    ObjectRecord record;
    record.width = object.width;
    record.height = object.height;
    record.scaleX = Saturate<std::uint16_t>(object.scaleX);
    record.scaleY = Saturate<std::uint16_t>(object.scaleY);

    // A storage takes precedence over the object's kind, and its record has neither control data
    // nor a picture. Without one, an embedded object goes on below and is shown by its picture.
    if (const SharedBytes storage = oleStorages_.Build(object)) {
        record.kind = ObjectKind::kOle;
        record.flags = ObjectFlag::kHidden;
        WriteOleData(record.data, object, *storage);
        return record;
    }

    record.kind = IsControlKind(object.kind) ? object.kind : ObjectKind::kPicture;
    record.flags.Set(ObjectFlag::kPositionLocked, object.positionLocked);
    record.flags.Set(ObjectFlag::kSizeLocked, object.sizeLocked);
    // Control data goes in front of the picture in the same block. Texts are passed on for a
    // drawing alone.
    if (IsControlKind(object.kind))
        WriteControlData(record.data,
                         object.control && object.control->xml ? ByteSpan(*object.control->xml) : ByteSpan(),
                         object.kind == ObjectKind::kDrawing ? texts : std::span<const ByteBlock>());
    // A linked name wins over an embedded picture. With neither, a picture without bytes is
    // written.
    if (object.linkedFileName.empty())
        WriteEmbeddedPicture(record.data, object);
    else
        WriteLinkedPicture(record.data, object);
    return record;
}

void ObjectRecordWriter::WriteOleData(ByteBlock& data, const CFObj& object, ByteSpan storage)
{
    const std::uint32_t size =
        Reserve(data, std::uint64_t{storage.size()} + sizeof(OleObjectHead) + sizeof(OleObjectTail));
    OleObjectHead head;
    // Covers the head and the storage; the tail is reserved too but stands outside this length.
    head.length = size - std::uint32_t{sizeof(OleObjectTail)};
    // Each call draws a new number, so writing an object twice would number it twice.
    head.objectNumber = ++oleObjects_;
    head.storageLength = static_cast<std::uint32_t>(storage.size());

    ByteWriter out(data);
    out.Write(head);
    out.WriteBytes(storage);
    out.Write(
        OleObjectTail{.width = TwipsToPixels(object.width, dpi_.x), .height = TwipsToPixels(object.height, dpi_.y)});
}

void ObjectRecordWriter::WriteControlData(ByteBlock& data, ByteSpan controlData, std::span<const ByteBlock> texts)
{
    // The length leaves out the ControlHead itself. With 500 bytes of XML and texts of 100 and 40
    // bytes it is 500 + 1 + 140 = 641, plus two ShapeTextHeads.
    std::uint64_t length = controlData.size();
    if (!texts.empty()) {
        length += 1;
        for (const ByteBlock& text : texts)
            length += sizeof(ShapeTextHead) + text.size();
    }
    Reserve(data, length + sizeof(ControlHead));
    ControlHead head;
    head.dataLength = Narrow<std::uint32_t>(length, ErrOutOfMemory);

    ByteWriter out(data);
    out.Write(head);
    out.WriteBytes(controlData);
    if (texts.empty())
        return;
    // One zero byte parts the XML from the texts; it is the 1 added to the length above.
    out.Write(U8{});
    for (const ByteBlock& text : texts) {
        // The cast loses nothing, since Reserve has already held the sum of the texts to
        // kMaxTotalSize.
        out.Write(ShapeTextHead{.length = static_cast<std::uint32_t>(text.size())});
        out.WriteBytes(text);
    }
}

void ObjectRecordWriter::WriteEmbeddedPicture(ByteBlock& data, const CFObj& object)
{
    const Picture& picture = object.picture;
    // A Windows metafile does not state its size without the placeable header, so one is made from
    // the object's size when the bytes lack it.
    const bool addHeader = picture.format == ImageFormat::kWmf && !picture.hasPlaceableHeader;
    PictureHead head = PictureHeadOf(object);
    head.extension = ExtensionOf(picture.format);
    head.bodyLength = Reserve(data, std::uint64_t{picture.Bytes().size()} + kEmbeddedPictureOffset +
                                        (addHeader ? sizeof(PlaceableHeader) : 0));

    ByteWriter out(data);
    out.Write(head);
    // In a linked picture the narrow name stands before this zero word; an embedded one has no
    // such name.
    out.Write(U16{});
    if (addHeader)
        out.Write(PlaceableHeaderOf(object));
    out.WriteBytes(picture.Bytes());
}

void ObjectRecordWriter::WriteLinkedPicture(ByteBlock& data, const CFObj& object)
{
    const std::u16string& name = object.linkedFileName;
    ByteBlock narrowName = TextToCodePage(name, kSystemCodePage);
    // linkLength has 16 bits, so a longer narrow name is cut to 65535 bytes; the wide name below
    // is written in full.
    narrowName.resize(Saturate<std::uint16_t>(narrowName.size()));
    const std::uint64_t wideLength = (std::uint64_t{name.size()} + 1) * sizeof(char16_t);

    PictureHead head = PictureHeadOf(object);
    head.linkLength = static_cast<std::uint16_t>(narrowName.size());
    head.bodyLength = Reserve(data, wideLength + narrowName.size() + kEmbeddedPictureOffset +
                                        sizeof(LinkedPictureHead) + sizeof(LinkedPictureTail));
    LinkedPictureHead wideHead;
    wideHead.nameLength = static_cast<std::uint32_t>(wideLength);

    ByteWriter out(data);
    out.Write(head);
    out.WriteBytes(narrowName);
    out.Write(U16{});
    out.Write(wideHead);
    out.WriteTerminatedText(name);
    out.Write(LinkedPictureTail{});
}

std::uint32_t ObjectRecordWriter::Reserve(ByteBlock& data, std::uint64_t size)
{
    // The size is spent and checked before memory is taken for it, so callers reserve first and
    // write afterwards.
    budget_.Spend(size);
    totalSize_ += size;
    Require(totalSize_ <= kMaxTotalSize, ErrOutOfMemory);
    // The present size is added because control data and a picture share one block.
    data.reserve(data.size() + static_cast<std::size_t>(size));
    return static_cast<std::uint32_t>(size);
}

InlineObject MakeInlineTextFrame(const CFIShape& shape, std::uint32_t nameIndex, ByteBlock stream)
{
    // The frame passes on its shape's opacity, whereas WriteObjectRecords stores its objects as
    // opaque.
    return MakeInlineObject(TextFrameRecord(shape, std::move(stream)), nameIndex, shape.opacity);
}

AnchoredObject MakeAnchoredTextFrame(const CFIShape& shape, std::uint32_t nameIndex, ByteBlock stream)
{
    return MakeAnchoredObject(TextFrameRecord(shape, std::move(stream)), shape, nameIndex);
}

PageObject MakePageTextFrame(const CFIShape& shape, std::u16string_view name, ByteBlock stream)
{
    // The stream becomes the start of the record's data, and the trailer with the name is appended
    // to it.
    return MakePageObject(TextFrameRecord(shape, std::move(stream)), shape, name);
}

} // namespace zk
