/*
 * Builds host streams by hand, exports them and compares the resulting XML, relationships and
 * media parts with literal expectations. A stream has to be complete, with flags, positions and
 * z-orders set through the returned references, before it is exported. Some tests also send the
 * stream through OutAndIn, which exports it anew and imports the result, to see what survives.
 * Host lengths are in twips and drawing lengths in EMU, at 635 EMU to the twip, so the usual 1440
 * by 720 object becomes 914400 by 457200.
 */
#include "core/pictures/metafile.h"
#include "drawing/export/object_streams.h"
#include "support/system.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using enum ObjectKind;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The narrow path comes right after the head, and linkLength counts its bytes. An empty wide path
// leaves out the whole second part, so the record then has the narrow path alone.
ByteBlock LinkedPicture(std::string_view narrow, std::u16string_view wide)
{
    ByteBlock data;
    ByteWriter out(data);
    out.Write(PictureHead{.linkLength = Narrow<std::uint16_t>(narrow.size())});
    out.WriteArray(narrow);
    if (!wide.empty()) {
        out.Write(U16{});
        // The length is in bytes and includes the terminator: a path of 11 UTF-16 units gives 2 *
        // 11 + 2 = 24.
        out.Write(LinkedPictureHead{.nameLength = Narrow<std::uint32_t>(2 * wide.size() + 2)});
        out.WriteTerminatedText(wide);
    }
    return data;
}

// Scaling goes into the exported size: 1440 twips at 50 percent are 720, or 457200 EMU. The height
// has no scale set and stays at 720 twips, so the picture comes out square.
TEST(PictureExport, AnInlinePictureHasItsSizeLocksAndBytes)
{
    StreamBuilder stream;
    InlineObjectHead& head = AddInline(stream.AddBlock(u"a"), kPicture, EmbeddedPicture(), u"Logo").head;
    head.scaleX = 50;
    head.flags = ObjectFlag::kSizeLocked;

    const XmlPackage package = Export(stream);

    const Xml document = package.Document();
    // The relationship id is read from the document and put into the expected markup, so the test
    // doesn't depend on how ids are numbered.
    const std::string id = document.Value("//a:blip/@r:embed");
    EXPECT_EQ(document.Markup("//w:r[w:rPr]/w:drawing/*"),
              "<wp:inline distT='0' distB='0' distL='0' distR='0'><wp:extent cx='457200' cy='457200'/>"
              "<wp:docPr id='1' name='Logo'/><a:graphic>"
              "<a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic><pic:nvPicPr>"
              "<pic:cNvPr id='0' name='Image 1'/><pic:cNvPicPr><a:picLocks noResize='1'/></pic:cNvPicPr></pic:nvPicPr>"
              "<pic:blipFill><a:blip r:embed='" +
                  id +
                  "'/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
                  "<pic:spPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='457200' cy='457200'/></a:xfrm>"
                  "<a:prstGeom prst='rect'><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
                  "</wp:inline>");
    EXPECT_EQ(package.Bytes(package.TargetOf(id)), ToBytes("pixels"));
}

// "JPEG" becomes a .jpg part, while the pcx picture gets neither a part nor a drawing and leaves
// no gap in the part numbers. An object of kind kNone is still exported as a picture when its data
// is one. A known type without bytes gets a placeholder metafile.
TEST(PictureExport, PartsGoByTypeAndAnUnknownTypeOnlyKeepsItsPlace)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    AddInline(block, kPicture, EmbeddedPicture(ToBytes("1"), "JPEG"), u"Same");
    AddInline(block, kPicture, EmbeddedPicture(ToBytes("2"), "pcx"), u"Lost");
    AddInline(block, kNone, EmbeddedPicture(ToBytes("3"), "dds"), u"Same");
    AddInline(block, kPicture, EmbeddedPicture({}, "png"));

    const XmlPackage package = Export(stream);

    EXPECT_THAT(package.Names("word/media/"),
                ElementsAre("word/media/image0001.jpg", "word/media/image0002.dds", "word/media/image0003.wmf"));
    // The placeholder is sized in hundredths of a millimetre: 1440 twips are one inch, or 2540,
    // and 720 twips are 1270.
    EXPECT_EQ(package.Bytes("word/media/image0003.wmf"), MakePlaceholderMetafile(2540, 1270));
    // Names are made unique: the second "Same" and the empty name both get a numbered prefix.
    EXPECT_THAT(package.Document().Values("//wp:docPr/@name"), ElementsAre("Same", "_qz_id_1_Same", "_qz_id_2_"));
}

// Three pictures without bytes differ in body length and type. "Short" ends at
// kEmbeddedPictureOffset, so its unknown "xyz" doesn't matter and it gets a placeholder. The other
// two have longer bodies, so their type counts: "xyz" is left out and "png" gets a placeholder.
TEST(PictureExport, ABodyThatNamesAnUnknownTypeIsLeftOutEvenWithoutBytesAndAShorterOneIsAFrame)
{
    const auto withoutBytes = [](std::string_view extension) {
        ByteBlock data = EmbeddedPicture(ToBytes("ab"), extension);
        // Declaring the two bytes of "ab" as extra data leaves none for the picture, while
        // bodyLength still includes them.
        ByteWriter(data).Patch(offsetof(PictureHead, extraLength), U16{2});
        return data;
    };
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    AddInline(block, kPicture, EmbeddedPicture({}, "xyz"), u"Short");
    AddInline(block, kPicture, withoutBytes("xyz"), u"Unknown");
    AddInline(block, kPicture, withoutBytes("png"), u"Known");

    const XmlPackage package = Export(stream);

    EXPECT_THAT(package.Names("word/media/"), ElementsAre("word/media/image0001.wmf", "word/media/image0002.wmf"));
    EXPECT_EQ(package.Bytes("word/media/image0001.wmf"), MakePlaceholderMetafile(2540, 1270));
    EXPECT_THAT(package.Document().Values("//wp:docPr/@name"), ElementsAre("Short", "Known"));
}

// The narrow path has question marks where the wide one has Cyrillic letters, so the result shows
// which copy was read. The full path goes into the link target and the description, and the part
// behind the last backslash into the picture's name. A link stores no media part.
TEST(PictureExport, ALinkIsTakenFromItsWideCopyWhereThereIsOne)
{
    const XmlPackage package = Export(StreamWith(kPicture, LinkedPicture("C:\\a\\??.png", u"C:\\a\\\u0416\u0438.png")));
    const Xml document = package.Document();
    EXPECT_EQ(package.TargetOf(document.Value("//a:blip/@r:link")), "file:///C:\\a\\\u0416\u0438.png");
    EXPECT_EQ(document.Value("//wp:docPr/@descr"), "C:\\a\\\u0416\u0438.png");
    EXPECT_EQ(document.Value("//pic:cNvPr/@name"), "\u0416\u0438.png");
    EXPECT_TRUE(package.Names("word/media/").empty());

    // Without a wide copy the narrow bytes are decoded, and 0xE9 has to come out as U+00E9.
    EXPECT_EQ(Export(StreamWith(kPicture, LinkedPicture("\xE9.png", u""))).Document().Value("//wp:docPr/@descr"),
              "\u00E9.png");
}

// Each case breaks one length, offset or count, and the export has to answer with ErrBadInput. The
// first has too few bytes for a PictureHead. The others get 0x7000, or 28672, in one field, far
// more than these small records hold. The text frame's data is a host stream itself, so there the
// nested header is patched.
TEST(PictureExport, LengthsThatLeaveTheRecordAreRefused)
{
    const auto patched = [](ByteBlock data, std::size_t offset) {
        ByteWriter(data).Patch(offset, U16{0x7000});
        return data;
    };
    const std::pair<ObjectKind, ByteBlock> cases[] = {
        {kPicture, ByteBlock(10)},
        {kPicture, patched(EmbeddedPicture(), offsetof(PictureHead, bodyLength))},
        {kPicture, patched(EmbeddedPicture(), offsetof(PictureHead, linkLength))},
        {kPicture, patched(EmbeddedPicture(), offsetof(PictureHead, extraLength))},
        {kChart, patched(ControlData("<c/>"), offsetof(ControlHead, dataOffset))},
        {kChart, patched(ControlData("<c/>"), offsetof(ControlHead, dataLength))},
        {kTextFrame, patched(FrameData(u"x"), offsetof(HostStreamHeader, firstBlock))},
        {kTextFrame, patched(FrameData(u"x"), offsetof(HostStreamHeader, blockCount))},
    };
    // The loop variable has to stay a reference: its address minus the array's start is the case
    // number shown on failure.
    for (const auto& entry : cases)
        EXPECT_EQ(RunExport(StreamWith(entry.first, entry.second).Build()).code, ErrBadInput) << &entry - cases;
}

// The distances are given as left, top, right, bottom. A negative distance or height is written as
// 0, but the offsets add the raw values: x is (-100 + 20) * 635 = -50800 and y is (200 - 10) * 635
// = 120650.
TEST(PictureExport, AnAnchoredPictureHasItsPlaceAndNoNegativeLengths)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    AnchoredObjectHead& first = AddAnchored(block, 1, u"First");
    first.x = -100;
    first.y = 200;
    first.height = -1;
    first.distances = {20, -10, 30, 40};
    first.wrap = ObjectWrap::kSquare;
    first.flags = {ObjectFlag::kBehindText, ObjectFlag::kPositionLocked};
    // With both alignment flags set, left wins.
    AddAnchored(block, 1, u"Second").flags = {ObjectFlag::kAlignLeft, ObjectFlag::kAlignRight};

    const Xml document = Export(stream).Document();

    EXPECT_THAT(
        document.Markup("//w:r[1]/w:drawing/*"),
        testing::StartsWith("<wp:anchor distT='0' distB='25400' distL='12700' distR='19050' simplePos='0' "
                            "relativeHeight='1000000' behindDoc='1' locked='1' layoutInCell='1' allowOverlap='1' "
                            "hidden='false'><wp:simplePos x='0' y='0'/>"
                            "<wp:positionH relativeFrom='column'><wp:posOffset>-50800</wp:posOffset></wp:positionH>"
                            "<wp:positionV relativeFrom='paragraph'><wp:posOffset>120650</wp:posOffset></wp:positionV>"
                            "<wp:extent cx='914400' cy='0'/><wp:wrapSquare wrapText='bothSides'/><wp:docPr "));
    EXPECT_EQ(document.Value("//wp:anchor[@relativeHeight='1000001'][wp:wrapNone]/wp:positionH/wp:align"), "left");
}

// Positions count from 1 within their own block, so 5 is the "t" of "two" in the first block and
// the "f" of "four" in the second. Position 500 lies past the text: that object is dropped, and
// "AtTwo", added after it, still comes out. The second block's anchors are added in reverse, yet
// appear in text order.
TEST(PictureExport, AnAnchorBelongsToItsBlockAndAStaleOneHoldsNothingBack)
{
    StreamBuilder stream;
    HostBlock& first = stream.AddBlock(u"one\ntwo\n");
    AddAnchored(first, 500, u"Stale");
    AddAnchored(first, 5, u"AtTwo");
    HostBlock& second = stream.AddBlock(u"abc\nfour");
    AddAnchored(second, 5, u"AtFour");
    AddAnchored(second, 2, u"InAbc");

    const Xml document = Export(stream).Document();

    EXPECT_THAT(document.Values("//wp:docPr/@name"), ElementsAre("AtTwo", "InAbc", "AtFour"));
    EXPECT_EQ(document.Value("//w:p[3]//wp:docPr/@name"), "InAbc");
    EXPECT_EQ(document.Value("//w:p[4]//wp:docPr/@name"), "AtFour");

    // The import puts all three anchors into one block, where "AtFour" has to sit on its word in
    // the joined text, again counted from 1.
    const DecodedStream again = OutAndIn(stream);
    ASSERT_EQ(again.blocks[0].anchoredObjects.size(), 3u);
    EXPECT_EQ(again.blocks[0].anchoredObjects[2].head.anchorPosition, again.text.find(u"four") + 1);
}

// Z-orders of zero and above come first in ascending order, then the negative ones, also
// ascending. So 2, 5, -8, -3 take steps 0, 1, 2, 3, while 0 keeps the plain rank 0. Negative
// values also set behindDoc. The expected lists are in the order the objects were added.
TEST(PictureExport, RanksFollowTheZOrderWithThoseBehindTheTextLast)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    for (const int zOrder : {0, 5, -3, 2, -8})
        AddAnchored(block, 1, {}).zOrder = zOrder;
    HostSection& section = stream.AddSection();
    stream.SetStory(section, HeaderFooterSlot::kHeader, MakeBlock(u"head"));
    section.slots[HeaderFooterSlot::kHeader].objects = {MakePageObject(kPicture, EmbeddedPicture(), -1),
                                                        MakePageObject(kPicture, EmbeddedPicture(), 3)};

    const XmlPackage package = Export(stream);

    const auto rank = [](int start, int step) { return std::to_string(start + step * 0x400); };
    EXPECT_THAT(package.Document().Values("//wp:anchor/@relativeHeight"),
                ElementsAre("0", rank(0x0F0003FF, 1), rank(0x0F0003FF, 3), rank(0x0F0003FF, 0), rank(0x0F0003FF, 2)));
    EXPECT_EQ(package.Document().Text("//wp:anchor/@behindDoc"), "00101");
    // The header ranks its objects by themselves, from its own start value: 3 takes step 0 and -1
    // takes step 1.
    EXPECT_THAT(package.Part("word/header0001.xml").Values("//wp:anchor/@relativeHeight"),
                ElementsAre(rank(0x0F000400, 1), rank(0x0F000400, 0)));
}

// In the header, y counts from headerDistance: 600 + 100 = 700 twips. In the footer it counts from
// the top of the text, which depends on the measured height: 15000 - 700 - 400 + 100 = 14000.
TEST(PictureExport, APageObjectCountsFromItsHeaderOrFromTheMeasuredFooter)
{
    StreamBuilder stream;
    stream.AddBlock(u"a");
    HostSection& section = stream.AddSection();
    section.page.pageHeight = 15000;
    section.page.headerDistance = 600;
    section.page.footerDistance = 700;
    for (const HeaderFooterSlot slot : {HeaderFooterSlot::kHeader, HeaderFooterSlot::kFooter}) {
        stream.SetStory(section, slot, MakeBlock(u"text"));
        section.slots[slot].objects = {MakePageObject(kPicture, EmbeddedPicture())};
        section.slots[slot].objects[0].head.y = 100;
    }
    // The window stands in for the editor and reports a text height of 400. The message is checked
    // before the cast, because the record is a rectangle only for that message.
    const TestWindow window([](std::uint32_t message, std::uintptr_t, void* record) {
        if (message == QZ_MSG_MEASURE_TEXT)
            static_cast<QZ_Rect*>(record)->bottom = 400;
        return 1;
    });
    HostSettings settings = MakeExportSettings();
    settings.editorWindow = window.Handle();

    const XmlPackage package = Export(stream, &settings);

    const char* const top = "//wp:positionV[@relativeFrom='page']/wp:posOffset";
    const Xml footer = package.Part("word/footer0001.xml");
    EXPECT_EQ(package.Part("word/header0001.xml").Value(top), std::to_string(700 * 635));
    EXPECT_EQ(footer.Value(top), std::to_string(14000 * 635));
    // The id is resolved through the footer's own relationships, while media numbers run on across
    // parts, so the footer's picture is the second.
    EXPECT_EQ(package.TargetOf(footer.Value("//a:blip/@r:embed"), "word/footer0001.xml"), "word/media/image0002.png");
}

// Barcodes and charts share one counter and plain pictures have another, hence barcode0001,
// chart0002 and image0001. A chart whose picture has an unknown type isn't left out as a plain
// picture would be, but gets a metafile.
TEST(ControlExport, BarcodesAndChartsGoOutWithTheirXmlAndComeBack)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    AddInline(block, kBarcode, ControlData("<code/>"));
    AddInline(block, kChart, ControlData("<chart/>", EmbeddedPicture(ToBytes("?"), "xyz")));
    AddInline(block, kPicture, EmbeddedPicture());

    const XmlPackage package = Export(stream);

    EXPECT_THAT(package.Names("word/media/"),
                ElementsAre("word/media/barcode0001.png", "word/media/chart0002.wmf", "word/media/image0001.png"));
    const std::string id = package.Document().Value("//pic:cNvPicPr//qz19:Vorlix[@qz19:val='chart']/@r:id");
    EXPECT_EQ(package.TargetOf(id), "customXML/chart0002.xml");

    const DecodedStream again = OutAndIn(stream);
    const auto& objects = again.blocks[0].objects;
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].head.kind, kBarcode);
    EXPECT_EQ(objects[1].head.kind, kChart);
    // The first 23 bytes are the 16-byte head and the 7 characters of "<code/>"; the chart's XML
    // has one more, hence 24 below. The picture's own bytes close the data.
    EXPECT_THAT(objects[0].data.Bytes().first(23), ElementsAreArray(ControlData("<code/>", {})));
    EXPECT_THAT(objects[0].data.Bytes().last(6), ElementsAreArray(ToBytes("pixels")));
    EXPECT_THAT(objects[1].data.Bytes().first(24), ElementsAreArray(ControlData("<chart/>", {})));
}

// The first XML is never closed, the second declares an entity in a DOCTYPE, and the third has the
// byte 0xFF, which can't occur in UTF-8. All three lose their XML part but keep their picture. The
// last control is sound and shows that one bad object doesn't affect the next.
TEST(ControlExport, AControlWhoseXmlIsIllFormedKeepsOnlyItsPicture)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    AddInline(block, kBarcode, ControlData("<code>"));
    AddInline(block, kChart, ControlData("<!DOCTYPE c [<!ENTITY e 'x'>]><c>&e;</c>"));
    AddInline(block, kChart, ControlData("<?xml version='1.0' encoding='UTF-8'?><c>\xFF</c>"));
    AddInline(block, kBarcode, ControlData("<code/>"));

    const XmlPackage package = Export(stream);

    // Controls without XML take no control number and their pictures count as plain images, so the
    // fourth object is still barcode0001.
    EXPECT_THAT(package.Names("customXML/"), ElementsAre("customXML/barcode0001.xml"));
    EXPECT_THAT(package.Names("word/media/"), ElementsAre("word/media/barcode0001.png", "word/media/image0001.png",
                                                          "word/media/image0002.png", "word/media/image0003.png"));
    const Xml document = package.Document();
    // All four keep the element that names their kind, but only the sound one has a relationship
    // id, and no relationship is left pointing to a missing XML part.
    EXPECT_THAT(document.Values("//qz19:Vorlix/@qz19:val"), ElementsAre("barcode", "chart", "chart", "barcode"));
    const std::vector<std::string> controlIds = document.Values("//qz19:Vorlix/@r:id");
    ASSERT_EQ(controlIds.size(), 1u);
    EXPECT_EQ(package.TargetOf(controlIds[0]), "customXML/barcode0001.xml");
    EXPECT_EQ(
        std::ranges::count_if(package.Relationships().Values("//*/@Target"),
                              [](const std::string& target) { return target.find("customXML") != std::string::npos; }),
        1);
    for (const std::string& id : document.Values("//a:blip/@r:embed"))
        EXPECT_TRUE(package.Has(package.TargetOf(id))) << id;

    const DecodedStream again = OutAndIn(stream);
    const auto& objects = again.blocks[0].objects;
    ASSERT_EQ(objects.size(), 4u);
    // Without its XML the barcode comes back as a plain picture with the same bytes.
    EXPECT_EQ(objects[0].head.kind, kPicture);
    EXPECT_THAT(objects[0].data.Bytes().last(6), ElementsAreArray(ToBytes("pixels")));
    EXPECT_EQ(objects[3].head.kind, kBarcode);
}

} // namespace
} // namespace zk::test
