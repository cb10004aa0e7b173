/*
 * Feeds drawing XML through the exporter and checks what comes out with XPath queries. Small
 * helpers put together the stored XML, which a stream builder attaches to an anchored or inline
 * object; Export turns the stream into a package whose document part is then queried. Copied
 * shapes are looked for under mc:Choice, with their position and size on the surrounding drawing.
 * Some tests start from a finished document instead and send it through import and export
 * repeatedly, to show that nothing drifts. Tables of cases pair a stored fragment with the exact
 * markup, text or measurements expected of it.
 */
#include "drawing/export/object_streams.h"
#include "support/drawings.h"
#include "support/pictures.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts the fragment under a root that declares just the prefixes w, a and wp. Stored fragments
// therefore spell shapes, groups and canvases with wp, as in wp:wsp, while the queries look for
// the exported wps, wpg and wpc names. A fragment with another prefix would not be
// namespace-well-formed here.
std::string Stored(const std::string& shape)
{
    return "<w:document xmlns:w='http://purl.oclc.org/ooxml/wordprocessingml/main'"
           " xmlns:a='http://purl.oclc.org/ooxml/drawingml/main'"
           " xmlns:wp='http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing'>" +
           shape + "</w:document>";
}

// The second argument replaces the default wp:cNvSpPr rather than adding to it, so a caller that
// passes a wp:cNvPr has to bring its own wp:cNvSpPr or wp:cNvCnPr too.
std::string Shape(const std::string& properties, const std::string& nonVisual = "<wp:cNvSpPr/>")
{
    return "<wp:wsp>" + nonVisual + "<wp:spPr>" + properties + "</wp:spPr><wp:bodyPr/></wp:wsp>";
}

// The tests use the result both as input and as expected output, so its attributes have to be ones
// the exporter copies unchanged.
std::string Path(const std::string& commands)
{
    return "<a:custGeom><a:pathLst><a:path w='2' h='2'>" + commands + "</a:path></a:pathLst></a:custGeom>";
}

// Follows one shape out to the package and back. The offset moves from the shape to the anchor,
// the identity comes from the object that holds the shape, and the XML is still there after the
// import.
TEST(StoredShapeExport, AShapeIsCopiedUnderItsObjectsNameAndComesBack)
{
    const std::string path = Path("<a:moveTo><a:pt x='0' y='1'/></a:moveTo><a:close/>");
    // Mixes what is kept with what is not: empty rot and cap values, the unknown attribute other,
    // a colour with a:tint beside a:alpha, and a dash named wavy. The id 77 and the empty name are
    // there to be replaced.
    const std::string shape = Shape("<a:xfrm rot='' flipH='1'><a:off x='1000' y='2000'/><a:ext cx='63500' cy='127000'/>"
                                    "</a:xfrm>" +
                                        path +
                                        "<a:grpFill/><a:ln w='9525' cap='' other='1'><a:solidFill>"
                                        "<a:srgbClr val='FF0000'><a:alpha val='50000'/><a:tint val='1'/></a:srgbClr>"
                                        "</a:solidFill><a:prstDash val='wavy'/></a:ln>",
                                    "<wp:cNvPr id='77' name='' descr=''/><wp:cNvSpPr/>");
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    // The XML stands between a byte order mark and a zero byte with further text behind it.
    // Neither may keep the shape from being read. The zero is appended as a char, because inside a
    // literal it would end the string early.
    AddAnchored(block, 1, u"Star", ObjectKind::kDrawing, ControlData("\uFEFF" + Stored(shape) + '\0' + "rest")).x = 10;
    // A neighbour in the same block that adds no position under mc:Choice: the list of offsets
    // checked below holds the two values of the first object and no more.
    AddAnchored(block, 1, u"Later");

    const XmlPackage package = Export(stream);

    const Xml document = package.Document();
    // The id 77 gives way to 1 and the empty name to the object's own, Star, while the empty descr
    // is kept.
    EXPECT_EQ(document.Markup("//mc:Choice[@Requires='wps']//wps:cNvPr"), "<wps:cNvPr descr='' id='1' name='Star'/>");
    // An empty rot becomes 0, but an empty cap is dropped. The unknown attribute and a:tint go,
    // a:alpha stays, and a:prstDash loses its value wavy yet remains as an element. The offset is
    // zero because the anchor now carries it; leaving 1000 and 2000 here as well would count them
    // twice.
    EXPECT_EQ(document.Markup("//wps:spPr/*"),
              "<a:xfrm rot='0' flipH='1'><a:off x='0' y='0'/><a:ext cx='63500' cy='127000'/></a:xfrm>" + path +
                  "<a:grpFill/><a:ln w='9525'><a:solidFill><a:srgbClr val='FF0000'><a:alpha val='50000'/></a:srgbClr>"
                  "</a:solidFill><a:prstDash/></a:ln>");
    // The object's 10 twips are 10 * 635 = 6350 EMU, and the shape's own 1000 brings that to 7350.
    // Vertically the object adds nothing, so the stored 2000 stands alone.
    EXPECT_THAT(document.Values("//mc:Choice//wp:posOffset"), ElementsAre("7350", "2000"));
    EXPECT_THAT(document.Values("//mc:Choice//wp:extent/@*"), ElementsAre("63500", "127000"));
    // The copy also refers to a picture of the object by relationship id, so the id has to be
    // resolved to a part name before it can be compared.
    EXPECT_EQ(package.TargetOf(document.Value("//wps:wsp//qz19:Vorlix[@qz23:val='drawing']/@qz23:pict")),
              "word/media/image0001.png");
    EXPECT_TRUE(package.Names("customXML/").empty());

    const DecodedStream again = OutAndIn(stream);
    // Refers into the decoded stream, which therefore has to stay alive until the last check. The
    // at call throws if the import yields no anchored object, instead of reading past the end.
    const AnchoredObject& object = again.blocks[0].anchoredObjects.at(0);
    const std::string data(object.data.Bytes().begin(), object.data.Bytes().end());
    EXPECT_EQ(object.head.kind, ObjectKind::kDrawing);
    // The input had single quotes. Finding the point with double quotes shows that the XML has
    // been written anew on the way, so a search for the input's spelling would fail.
    EXPECT_THAT(data, HasSubstr("<a:pt x=\"0\" y=\"1\"/>"));
    EXPECT_THAT(data, testing::EndsWith("pixels"));
}

// The numbers are taken in the order x, y, cx, cy. Those ahead of the first bad one count, and
// from there on the host's values are used. With x='1000' y='low' the position is 6350 + 1000 =
// 7350 and 0, and the extent stays 914400 by 457200 although cx and cy are readable. A missing
// a:off stops the reading at once, and a negative cx stops it like text does.
TEST(StoredShapeExport, ATransformIsReadUpToItsFirstNumberThatDoesNotParse)
{
    // Each object stands at 10 twips, 6350 EMU, and measures 914400 by 457200 EMU in the host.
    const struct {
        const char* transform;
        // Horizontal value first, with the object's 6350 EMU already added.
        std::vector<std::string> position;
        // Width, then height. The two can come from different sources: cx='5000' cy='tall' gives
        // the stored 5000 beside the host's 457200.
        std::vector<std::string> extent;
    } cases[] = {
        {"<a:off x='1000' y='low'/><a:ext cx='5000' cy='6000'/>", {"7350", "0"}, {"914400", "457200"}},
        {"<a:off x='' y='2000'/><a:ext cx='5000' cy='6000'/>", {"6350", "0"}, {"914400", "457200"}},
        {"<a:off x='1' y='2'/><a:ext cx='5000' cy='tall'/>", {"6351", "2"}, {"5000", "457200"}},
        {"<a:off x='1' y='2'/><a:ext cx='-5' cy='6000'/>", {"6351", "2"}, {"914400", "457200"}},
        {"<a:ext cx='5000' cy='6000'/>", {"6350", "0"}, {"914400", "457200"}},
        {"<a:off x='1' y='2'/><a:ext cx='5000' cy='6000'/>", {"6351", "2"}, {"5000", "6000"}},
    };
    for (const auto& [transform, position, extent] : cases) {
        StreamBuilder stream;
        // The conversion is needed because two character pointers cannot be joined with +.
        const std::string shape = Shape("<a:xfrm>" + std::string(transform) + "</a:xfrm>");
        AddAnchored(stream.AddBlock(u"a"), 1, u"Shape", ObjectKind::kDrawing, ControlData(Stored(shape))).x = 10;

        const Xml document = Export(stream).Document();

        EXPECT_EQ(document.Values("//mc:Choice//wp:posOffset"), position) << transform;
        EXPECT_EQ(document.Values("//mc:Choice//wp:extent/@*"), extent) << transform;
    }
}

// Members of a canvas are renumbered, and a connector's ends have to follow the new numbers or it
// would hang on the wrong shape. Here 40 becomes 2 and 41 becomes 3.
TEST(StoredShapeExport, TheMembersOfACanvasGetNewIdsWhichConnectorsFollow)
{
    // This transform has an offset but no extent. Since the box is a member and not the whole
    // drawing, its offset has to stay where it is.
    const std::string box = Shape("<a:xfrm><a:off x='5' y='6'/></a:xfrm>", "<wp:cNvPr id='40' name='Object'/>");
    // One end names the box, id 40, and the other names 42, which no member has.
    const std::string connector = Shape("", "<wp:cNvPr id='41' name='Line'/><wp:cNvCnPr><a:stCxn id='40' idx='1'/>"
                                            "<a:endCxn id='42' idx='2'/></wp:cNvCnPr>");
    // The connector sits two groups deep and the box directly in the canvas, so the renumbering
    // has to reach through nested groups. In the copy the outer wp:grpSp becomes a wpg:wgp and the
    // inner one a wpg:grpSp.
    const std::string canvas = "<wp:wpc><wp:whole><a:ln w='400'/></wp:whole>" + box + "<wp:grpSp><wp:grpSp>" +
                               connector + "</wp:grpSp></wp:grpSp></wp:wpc>";

    const Xml document = Export(StreamWith(ObjectKind::kDrawing, ControlData(Stored(canvas)))).Document();

    // The canvas has no transform to take a size from, so the host's size is used, and the
    // outline's width of 400 does not alter it.
    EXPECT_THAT(document.Values("//mc:Choice[@Requires='wpc']//wp:extent/@*"), ElementsAre("914400", "457200"));
    // The name Object comes out with a prefix, while Line is copied as it stands.
    EXPECT_THAT(document.Values("//wps:cNvPr/@*"), ElementsAre("2", "_qz_id_1_Object", "3", "Line"));
    // The start follows the box from 40 to 2. The end keeps 42, as there is no member to map it
    // to.
    EXPECT_THAT(document.Values("//wpc:wpc/wpg:wgp/wpg:grpSp//wps:cNvCnPr/*/@id"), ElementsAre("2", "42"));
    // A single a:off in the whole document, with its stored values: the member's offset was not
    // moved to the anchor.
    EXPECT_EQ(document.Markup("//a:off"), "<a:off x='5' y='6'/>");
}

// A group fill refers to the fill of the enclosing group. As the outer group is written along with
// its members, the references can stay references, and green has to appear once, on the outer
// group, instead of being copied down to the inner group and the shape.
TEST(StoredShapeExport, AMemberOfAGroupThatIsStoredWholeKeepsItsGroupFill)
{
    const std::string green = "<a:solidFill><a:srgbClr val='00B050'/></a:solidFill>";
    const std::string group = "<wp:wgp><wp:grpSpPr>" + green +
                              "</wp:grpSpPr><wp:grpSp><wp:grpSpPr><a:grpFill/>"
                              "</wp:grpSpPr>" +
                              Shape("<a:grpFill/>") + "</wp:grpSp></wp:wgp>";

    const Xml document = Export(StreamWith(ObjectKind::kDrawing, ControlData(Stored(group)))).Document();

    EXPECT_EQ(document.Markup("/w:document/w:body//wpg:wgp/wpg:grpSpPr/*"), green);
    EXPECT_EQ(document.Markup("//wpg:grpSp/wpg:grpSpPr/*"), "<a:grpFill/>");
    EXPECT_EQ(document.Markup("//wps:spPr/*"), "<a:grpFill/>");
}

/// A drawing's stored XML with the stories of its shapes behind it.
std::string WithTexts(const std::string& xml, const std::vector<ByteBlock>& stories)
{
    // The layout is the XML, a zero byte, and then for each story a head with its length followed
    // by its bytes. An empty story still gets a head, with length 0, and so holds its place: the
    // story after it goes to the second text box, not the first.
    ByteBlock data;
    ByteWriter out(data);
    // A string view does not cover the string's terminator, so the zero byte that ends the XML is
    // written separately.
    out.WriteArray(std::string_view(xml));
    out.Write(U8{});
    for (const ByteBlock& story : stories) {
        out.Write(ShapeTextHead{.length = Narrow<std::uint32_t>(story.size())});
        out.WriteBytes(story);
    }
    // Built from a pair of iterators, so zero bytes inside the data do not cut the string short.
    return {data.begin(), data.end()};
}

// Stories are handed out in document order to the shapes that have a wp:txbx, through groups too.
// With text, plain, text and the stories one and two, the plain shape uses none up and the third
// shape gets two. When the stories run out, or one cannot be read, the shape is written without
// text.
TEST(StoredShapeExport, AShapeWritesTheStoryOfItsPlaceForTextIntoItsTextBox)
{
    // The empty wp:txbx marks a shape as having a story; the text itself is not in the XML.
    const std::string text = Shape("", "<wp:cNvSpPr/><wp:txbx/>");
    const std::string plain = Shape("");
    const struct {
        std::string stored;
        std::vector<ByteBlock> stories;
        std::vector<std::string> texts; ///< Of the copy's text boxes, in order.
    } cases[] = {
        {Stored(text), {FrameData(u"Hello")}, {"Hello"}},
        {Stored("<wp:wpc>" + text + plain + text + "</wp:wpc>"),
         {FrameData(u"one"), FrameData(u"two")},
         {"one", "two"}},
        {Stored("<wp:wgp><wp:grpSp>" + plain + text + "</wp:grpSp></wp:wgp>"), {FrameData(u"deep")}, {"deep"}},
        // A shape without a story of its own is written without text.
        {Stored("<wp:wpc>" + text + text + "</wp:wpc>"), {{}, FrameData(u"two")}, {"two"}},
        {Stored("<wp:wpc>" + text + text + "</wp:wpc>"), {FrameData(u"one")}, {"one"}},
        {Stored(text), {ToBytes("not a story")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StreamBuilder stream;
        AddAnchored(stream.AddBlock(u"a"), 1, u"Shape", ObjectKind::kDrawing,
                    ControlData(WithTexts(c.stored, c.stories)));

        const Xml document = Export(stream).Document();

        EXPECT_EQ(document.Values("//wps:txbx/w:txbxContent/w:p//w:t"), c.texts);
    }

    // The text box stands where the schema has it, whatever the stored order.
    StreamBuilder stream;
    // Here wp:txbx is stored ahead of the properties, so a copy in stored order would put it
    // first.
    const std::string shape = "<wp:wsp><wp:txbx/><wp:cNvSpPr/><wp:spPr/><wp:bodyPr/></wp:wsp>";
    AddAnchored(stream.AddBlock(u"a"), 1, u"Shape", ObjectKind::kDrawing,
                ControlData(WithTexts(Stored(shape), {FrameData(u"Hello")})));
    EXPECT_THAT(Export(stream).Document().Names("//wps:wsp/*"),
                ElementsAre("wps:cNvSpPr", "wps:spPr", "wps:extLst", "wps:txbx", "wps:bodyPr"));
}

// Damaged data behind the XML may cost text but not the shape, and a story read before the damage
// is kept: one is still written when the head behind it promises 100 bytes that are not there.
TEST(StoredShapeExport, StoriesThatDoNotFitBehindAShapesXmlAreLeftOut)
{
    const std::string text = Shape("", "<wp:cNvSpPr/><wp:txbx/>");
    // The length is a parameter of its own, apart from the story's real size, so that a case can
    // promise more bytes than follow, such as 0xFFFFFFFF before a short story or 0x80000000 before
    // nothing.
    const auto head = [](std::uint32_t length, const ByteBlock& story, const ByteBlock& rest = {}) {
        ByteBlock data;
        ByteWriter out(data);
        out.Write(ShapeTextHead{.length = length});
        out.WriteBytes(story);
        out.WriteBytes(rest);
        return data;
    };
    // The head gives the right length for this one. The damage is inside the story, where bytes 2
    // and 3 are overwritten, so it is caught only when the story itself is read.
    ByteBlock manyBlocks = FrameData(u"many");
    manyBlocks[2] = 0xFF;
    manyBlocks[3] = 0xFF;
    // A story whose own drawing has a story: that one is not read.
    StreamBuilder nested;
    // The block's text starts with the character U+0001, which does not show up in the exported
    // text: the expected value is just outer.
    AddInline(nested.AddBlock(u"\u0001outer"), ObjectKind::kDrawing,
              ControlData(WithTexts(Stored(text), {FrameData(u"inner")})));
    // The first tail has two bytes, fewer than the 32-bit length in a head needs. The last one
    // builds the nested stream twice, once for its size and once for its bytes, and so relies on
    // both builds being equally long.
    const struct {
        ByteBlock tail; ///< Behind the XML and its zero byte.
        std::vector<std::string> texts;
    } cases[] = {
        {ByteBlock{0x05, 0x00}, {}},
        {head(0xFFFFFFFF, FrameData(u"cut")), {}},
        {head(0x80000000, {}), {}},
        {head(Narrow<std::uint32_t>(FrameData(u"one").size()), FrameData(u"one"), head(100, {})), {"one"}},
        {head(Narrow<std::uint32_t>(manyBlocks.size()), manyBlocks), {}},
        {head(14, FrameData(u"short")), {}},
        {head(Narrow<std::uint32_t>(nested.Build().size()), nested.Build()), {"outer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.texts));
        // The zero byte is added by hand because the tail has to follow it exactly as given, with
        // no head put in front by WithTexts.
        std::string data = Stored(text) + '\0';
        data.append(c.tail.begin(), c.tail.end());
        StreamBuilder stream;
        AddAnchored(stream.AddBlock(u"a"), 1, u"Shape", ObjectKind::kDrawing, ControlData(data));

        const Xml document = Export(stream).Document();

        EXPECT_EQ(document.Values("//wps:txbx/w:txbxContent/w:p//w:t"), c.texts);
    }
}

// Starts from a document, so the shapes are spelled with wps from the outset. Text, geometry, fill
// and size are compared after each of two trips; the second reads what the first wrote, which
// brings out a loss that a single trip would hide.
TEST(StoredShapeExport, AShapeWithTextKeepsItsTextFillAndSizeTripAfterTrip)
{
    const std::string shape =
        "<wps:wsp><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='1270000' cy='635000'/></a:xfrm>"
        "<a:prstGeom prst='roundRect'><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val='FFC000'/></a:solidFill>"
        "</wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>Added</w:t></w:r></w:p><w:p><w:r><w:t>text</w:t></w:r>"
        "</w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp>";
    // In the header, one stands by its paragraph and one on the page.
    const std::string onPage = "<wp:positionV relativeFrom='page'><wp:posOffset>0</wp:posOffset></wp:positionV>";
    const std::string header =
        ParagraphXml(RunXml("h") + "<w:r>" + AnchoredDrawing(shape, "") + AnchoredDrawing(shape, onPage) + "</w:r>");
    ByteBlock package = Docx(Between(AnchoredDrawing(shape, "") + InlineDrawing(shape)) +
                             "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                            .Header("h", header)
                            .Build();
    // Repeats the list end to end: Added and text for two shapes give Added, text, Added, text.
    // The queries return the values of a part's shapes in one flat list.
    const auto times = [](const std::vector<std::string>& values, std::size_t count) {
        std::vector<std::string> all;
        for (std::size_t index = 0; index < count; ++index)
            all.insert(all.end(), values.begin(), values.end());
        return all;
    };
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        package = RoundTripBytes(package);
        const XmlPackage result(package);
        const std::vector<std::string> headers = result.Names("word/header");
        // Has to stop the test on failure, because the next lines take the first header by index.
        ASSERT_EQ(headers.size(), 1u);
        // Body and header each hold two shapes: one anchored and one inline in the body, and two
        // anchored ones in the header.
        for (const auto& [part, shapes] : {std::pair(result.Document(), 2u), std::pair(result.Part(headers[0]), 2u)}) {
            EXPECT_EQ(part.Values("//wps:txbx//w:t"), times({"Added", "text"}, shapes));
            EXPECT_EQ(part.Values("//wps:spPr/a:prstGeom/@prst"), times({"roundRect"}, shapes));
            EXPECT_EQ(part.Values("//wps:spPr/a:solidFill/a:srgbClr/@val"), times({"FFC000"}, shapes));
            EXPECT_EQ(part.Values("//mc:Choice//wp:extent/@*"), times({"1270000", "635000"}, shapes));
        }
        // Compared without regard to order, so the test does not depend on which of the header's
        // two drawings is written first.
        EXPECT_THAT(result.Part(headers[0]).Values("//wp:positionV/@relativeFrom"),
                    testing::UnorderedElementsAre("paragraph", "page"));
    }
}

// A canvas with an outline is where a size could creep: if the line's width were added or taken
// off on one side of the trip only, the numbers would shift a little each time. The checks
// therefore compare exact values over several trips.
TEST(StoredShapeExport, ACanvasKeepsItsPlaceAndSizeTripAfterTrip)
{
    // The outline is 12700 EMU wide whether or not it is painted, so the two fills passed in test
    // a hidden and a visible line with the same measure.
    const auto canvas = [](const std::string& fill) {
        return "<wpc:wpc><wpc:whole><a:ln w='12700'>" + fill + "</a:ln></wpc:whole></wpc:wpc>";
    };
    const std::string red = "<a:solidFill><a:srgbClr val='FF0000'/></a:solidFill>";
    const std::string frame = "<wp:simplePos x='0' y='0'/><wp:positionH relativeFrom='column'><wp:posOffset>635000"
                              "</wp:posOffset></wp:positionH><wp:positionV relativeFrom='paragraph'><wp:posOffset>0"
                              "</wp:posOffset></wp:positionV>";
    // Two anchored canvases and one inline. Positions are therefore expected for two drawings, but
    // extents for three.
    const std::string drawings = AnchoredDrawing(canvas("<a:noFill/>"), frame) + AnchoredDrawing(canvas(red), frame) +
                                 InlineDrawing(canvas(red));
    // And one that the host made, at 10 twips and 1440 by 720 twips.
    StreamBuilder stream;
    // Twice as wide as the outlines above and visible, for the canvas that starts out as a host
    // object instead of as a document.
    const std::string outline = "<wp:whole><a:ln w='25400'>" + red + "</a:ln></wp:whole>";
    AddAnchored(stream.AddBlock(u"a"), 1, u"Canvas", ObjectKind::kDrawing,
                ControlData(Stored("<wp:wpc>" + outline + "</wp:wpc>")))
        .x = 10;

    // The first package is the document as built and the second is already an export, so both can
    // go through the same loop.
    ByteBlock packages[] = {Docx(Between(drawings)).Build(), RunExport(stream.Build()).package};
    // Round 0 checks the packages before any trip, which fixes the starting values; later rounds
    // must find the same ones. For the host's canvas they are 10 * 635 = 6350 for the position,
    // and 1440 * 635 = 914400 by 720 * 635 = 457200 for the size.
    for (int trip = 0; trip <= 3; ++trip) {
        const Xml read = XmlPackage(packages[0]).Document();
        const Xml made = XmlPackage(packages[1]).Document();
        EXPECT_THAT(read.Values("//wp:posOffset"), ElementsAre("635000", "0", "635000", "0")) << trip;
        EXPECT_THAT(read.Values("//wp:extent/@*"),
                    ElementsAre("1270000", "635000", "1270000", "635000", "1270000", "635000"))
            << trip;
        EXPECT_THAT(made.Values("//mc:Choice//wp:posOffset"), ElementsAre("6350", "0")) << trip;
        EXPECT_THAT(made.Values("//mc:Choice//wp:extent/@*"), ElementsAre("914400", "457200")) << trip;
        for (ByteBlock& package : packages)
            package = RoundTripBytes(package);
    }

    // Only a canvas has an outline of its own.
    const std::string shape = "<wp:wsp><wp:cNvSpPr/><wp:whole><a:ln w='914400'/></wp:whole><wp:bodyPr/></wp:wsp>";
    const Xml document = Export(StreamWith(ObjectKind::kDrawing, ControlData(Stored(shape)))).Document();
    EXPECT_THAT(document.Values("//mc:Choice//wp:extent/@*"), ElementsAre("914400", "457200"));
}

// A gradient needs at least two usable stops. In the case with an empty a:gs that stop is dropped,
// one remains, and the whole fill goes with it. A pattern has no such demand: it survives without
// its colours, and an empty a:pattFill is copied as it is.
TEST(StoredShapeExport, GradientsAndPatternsAreCopiedAsTheyStandUnlessIncomplete)
{
    const std::string stops =
        "<a:gsLst><a:gs pos='0'><a:srgbClr val='FF0000'/></a:gs>"
        "<a:gs pos='100000'><a:srgbClr val='0000FF'><a:alpha val='0'/></a:srgbClr></a:gs></a:gsLst>";
    const std::string linear =
        "<a:gradFill flip='x' rotWithShape='1'>" + stops +
        "<a:lin ang='5400000' scaled='0'/><a:tileRect l='-5000' t='0' r='0' b='7000'/></a:gradFill>";
    const std::string path = "<a:gradFill>" + stops +
                             "<a:path path='circle'><a:fillToRect l='50000' t='50000' r='50000' b='50000'/></a:path>"
                             "</a:gradFill>";
    const std::string pattern = "<a:pattFill prst='pct50'><a:fgClr><a:srgbClr val='00B050'/></a:fgClr>"
                                "<a:bgClr><a:srgbClr val='FFFFFF'/></a:bgClr></a:pattFill>";
    const struct {
        // The fill alone; the test places it in a shape as well as in a canvas background.
        std::string stored;
        std::string copied;
    } cases[] = {
        {linear, linear},
        {path, path},
        {pattern, pattern},
        {"<a:pattFill/>", "<a:pattFill/>"},
        {"<a:gradFill other='1'>" + stops + "<a:extLst/></a:gradFill>", "<a:gradFill>" + stops + "</a:gradFill>"},
        // What lacks what the schema demands is left out, and the shape keeps the rest.
        {"<a:gradFill><a:gsLst><a:gs pos='0'><a:srgbClr val='FF0000'/></a:gs></a:gsLst></a:gradFill>", ""},
        {"<a:gradFill><a:gsLst><a:gs/><a:gs pos='1'><a:srgbClr val='FF0000'/></a:gs></a:gsLst></a:gradFill>", ""},
        {"<a:pattFill prst='pct50'><a:fgClr/></a:pattFill>", "<a:pattFill prst='pct50'/>"},
    };
    // Stands behind the fill, so that when the fill is dropped the expected markup is this line
    // alone and not an empty result, which a lost shape would give as well.
    const std::string line = "<a:ln><a:noFill/></a:ln>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto exported = [](const std::string& shape) {
            return Export(StreamWith(ObjectKind::kDrawing, ControlData(Stored(shape)))).Document();
        };
        EXPECT_EQ(exported(Shape(c.stored + line)).Markup("//wps:spPr/*"), c.copied + line);
        // The background goes through the same cases, and there a dropped fill leaves wpc:bg with
        // no children.
        EXPECT_EQ(exported("<wp:wpc><wp:bg>" + c.stored + "</wp:bg></wp:wpc>").Markup("//wpc:bg/*"), c.copied);
    }
}

// Takes three filled shapes from a document through import and export. The gradient's theme colour
// comes back as a plain colour, the pattern comes back unchanged, and the picture fill is gone
// while the rest of its shape remains.
TEST(StoredShapeExport, FilledShapesComeBackWithTheirFillsAndAPictureFillWithNone)
{
    const std::string gradient = "<a:gradFill><a:gsLst><a:gs pos='0'><a:schemeClr val='accent1'/></a:gs>"
                                 "<a:gs pos='100000'><a:srgbClr val='FFFFFF'/></a:gs></a:gsLst><a:lin ang='0'/>"
                                 "</a:gradFill>";
    const std::string pattern = "<a:pattFill prst='pct50'><a:fgClr><a:srgbClr val='00B050'/></a:fgClr>"
                                "<a:bgClr><a:srgbClr val='FFFFFF'/></a:bgClr></a:pattFill>";
    const std::string picture =
        "<a:blipFill><a:blip r:embed='image'/><a:stretch><a:fillRect/></a:stretch></a:blipFill>";
    const std::string outline = "<a:ln w='12700'><a:solidFill><a:srgbClr val='000000'/></a:solidFill></a:ln>";
    // The shapes differ in their fill alone, so a missing name in the list of children points to
    // the fill.
    const auto shape = [&](const std::string& fill) {
        return InlineDrawing(
            ShapeXml(Xfrm(0, 0, 1440, 720) + "<a:prstGeom prst='rect'/>" + fill + outline, "<wps:bodyPr/>"));
    };
    // Defines accent1, the one theme colour the gradient uses. The expected 4472C4 comes from
    // here.
    const std::string theme = "<a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='4472C4'/></a:accent1>"
                              "</a:clrScheme></a:themeElements>";

    const Xml document = RoundTrip(Docx(Between(shape(gradient) + shape(pattern) + shape(picture)))
                                       .Theme(theme)
                                       .Image("image", "a.png", Png({}, {0})))
                             .Document();

    // Four children each for the gradient and the pattern, then three for the picture shape, whose
    // outline follows its geometry directly.
    EXPECT_THAT(document.Names("//mc:Choice//wps:spPr/*"),
                ElementsAre("a:xfrm", "a:prstGeom", "a:gradFill", "a:ln", "a:xfrm", "a:prstGeom", "a:pattFill", "a:ln",
                            "a:xfrm", "a:prstGeom", "a:ln"));
    // The stop that named accent1 now holds a:srgbClr, so the result no longer depends on the
    // theme.
    EXPECT_EQ(document.Markup("//a:gradFill"),
              "<a:gradFill><a:gsLst><a:gs pos='0'><a:srgbClr val='4472C4'/></a:gs>"
              "<a:gs pos='100000'><a:srgbClr val='FFFFFF'/></a:gs></a:gsLst><a:lin ang='0'/></a:gradFill>");
    EXPECT_EQ(document.Markup("//a:pattFill"), pattern);
}

// Covers order and presence at once. An empty wp:wsp gains the children the schema requires,
// stored children are moved to their schema position, and where wp:cNvSpPr is followed by
// wp:cNvCnPr, which exclude each other, the first is kept.
TEST(StoredShapeExport, ChildrenAreThoseOfTheSchemaInItsOrder)
{
    const struct {
        std::string stored;
        std::vector<std::string> children;
    } cases[] = {
        {"<wp:wsp/>", {"wps:cNvSpPr", "wps:spPr", "wps:extLst", "wps:bodyPr"}},
        {"<wp:wsp><wp:bodyPr/><wp:cNvSpPr/><wp:cNvCnPr/><wp:cNvPr id='1' name=''/></wp:wsp>",
         {"wps:cNvPr", "wps:cNvSpPr", "wps:spPr", "wps:extLst", "wps:bodyPr"}},
        {"<wp:wgp><wp:wsp/><wp:grpSpPr/></wp:wgp>", {"wpg:cNvGrpSpPr", "wpg:grpSpPr", "wps:wsp", "wpg:extLst"}},
        {"<wp:wpc><wp:wsp/><wp:whole/><wp:bg/></wp:wpc>", {"wpc:bg", "wpc:whole", "wps:wsp", "wpc:extLst"}},
    };
    for (const auto& c : cases) {
        const Xml document = Export(StreamWith(ObjectKind::kDrawing, ControlData(Stored(c.stored)))).Document();
        // The path names no element below a:graphicData, so the same query serves a shape, a group
        // and a canvas.
        EXPECT_EQ(document.Names("//a:graphicData/*/*"), c.children);
        // The extension list belongs to the outermost element alone; shapes inside a group or
        // canvas must not carry one.
        EXPECT_FALSE(document.Has("//a:graphicData/*/wps:wsp/wps:extLst")) << c.stored;
    }
}

// What is dropped should be as small as possible. A bad optional attribute goes alone: a:pattFill
// with prst='bogus' keeps its colours. An element without something it requires goes as a whole,
// like a:prstGeom with an empty prst, and its neighbours stay. Surplus elements go too: of
// a:solidFill followed by a:gradFill, the first is kept.
TEST(StoredShapeExport, WhatTheSchemaDoesNotTakeIsLeftOutAndTheShapeKeepsTheRest)
{
    const std::string red = "<a:srgbClr val='FF0000'/>";
    // The position is free text so that cases can pass bad ones. Stops at 250000, 0 and 5% leave
    // two and the gradient lives; stops at abc and 0 leave one and it is dropped.
    const auto stop = [&](const std::string& pos) { return "<a:gs pos='" + pos + "'>" + red + "</a:gs>"; };
    const std::string stops = "<a:gsLst>" + stop("0") + stop("100000") + "</a:gsLst>";
    const std::string solid = "<a:solidFill>" + red + "</a:solidFill>";
    // Foreground first, as the copy has it. One case stores the background first and still expects
    // this string.
    const std::string colors = "<a:fgClr>" + red + "</a:fgClr><a:bgClr>" + red + "</a:bgClr>";
    const std::string line = "<a:ln w='12700'/>";
    const std::string geometry = "<a:prstGeom prst='rect'/>";
    const std::string transform = "<a:xfrm><a:off x='0' y='0'/><a:ext cx='5' cy='6'/></a:xfrm>";
    // What is left of a transform whose a:ext is bad. For cx='5' cy='-1' the copy loses the whole
    // a:ext, yet the drawing's extent still takes the 5, giving 5 by 457200.
    const std::string offset = "<a:xfrm><a:off x='0' y='0'/></a:xfrm>";
    // At 914400 EMU to the inch this is 9223372036853373600, which just fits a signed 64-bit
    // number; adding the object's 3175000 would overflow it. The value is therefore expected to be
    // refused, leaving position and extent to the host. A lone shape then gets a zero offset in
    // its copy, a canvas member none.
    const std::string far = "<a:xfrm><a:off x='10086802315019in' y='0'/><a:ext cx='5' cy='6'/></a:xfrm>";
    // Each object stands at 5000 twips, 3175000 EMU, and measures 914400 by 457200 EMU in the host.
    const std::vector<std::string> host = {"914400", "457200"};
    // In schema order these come last in a line. A case stores them first and expects them behind
    // the fill, the dash and the join.
    const std::string ends = "<a:headEnd type='arrow'/><a:tailEnd type='oval'/>";
    // A connection site needs exactly this one child and an angle: with two points the second is
    // dropped, and without a point or an angle the site itself is.
    const std::string point = "<a:pos x='0' y='0'/>";
    // Inside a group a shape's transform is not moved to the anchor, so a case can see how offsets
    // are copied: 1in and -1.5cm stay as written, while an offset with 2.in is left out and the
    // transform ends up empty.
    const auto member = [](const std::string& shape) { return "<wp:wgp>" + shape + "</wp:wgp>"; };
    const struct {
        std::string stored;
        // Values that are accepted keep their spelling, so 5% is not turned into 5000, nor
        // idx='0005' into 5. Signs matter: idx='+5' and id='-0' are refused, and the connection
        // with them.
        std::string copied;
        // The host's size, unless the drawing is a single shape whose a:off and then a:ext could
        // be read.
        std::vector<std::string> extent;
        // Rows that end after the extent use this default and compare a shape's properties. The
        // later rows name another element, such as wps:bodyPr or wpc:bg, and then the expected
        // markup includes that element itself.
        std::string path = "//mc:Choice//wps:spPr/*";
    } cases[] = {
        {Shape("<a:gradFill><a:gsLst>" + stop("abc") + stop("0") + "</a:gsLst></a:gradFill>" + line), line, host},
        {Shape("<a:gradFill><a:gsLst>" + stop("250000") + stop("0") + stop("5%") + "</a:gsLst></a:gradFill>"),
         "<a:gradFill><a:gsLst>" + stop("0") + stop("5%") + "</a:gsLst></a:gradFill>", host},
        {Shape("<a:gradFill><a:gsLst>" + stop("0") +
               "<a:gs pos='1'><a:srgbClr val='12345'/></a:gs></a:gsLst>"
               "</a:gradFill>"),
         "", host},
        {Shape("<a:gradFill><a:lin ang='0'/>" + stops + "</a:gradFill>"),
         "<a:gradFill>" + stops + "<a:lin ang='0'/></a:gradFill>", host},
        {Shape("<a:gradFill>" + stops + "<a:path/><a:lin/></a:gradFill>"),
         "<a:gradFill>" + stops + "<a:path/></a:gradFill>", host},
        {Shape("<a:pattFill prst='bogus'>" + colors + "</a:pattFill>"), "<a:pattFill>" + colors + "</a:pattFill>",
         host},
        {Shape("<a:pattFill><a:bgClr>" + red + "</a:bgClr><a:fgClr>" + red + "</a:fgClr></a:pattFill>"),
         "<a:pattFill>" + colors + "</a:pattFill>", host},
        {Shape("<a:pattFill prst='pct50'><a:fgClr/></a:pattFill>"), "<a:pattFill prst='pct50'/>", host},
        {Shape(solid + "<a:gradFill>" + stops + "</a:gradFill>"), solid, host},
        {Shape("<a:noFill/>" + solid), "<a:noFill/>", host},
        {Shape(line + solid), solid + line, host},
        {Shape(geometry + transform), transform + geometry, {"5", "6"}},
        {Shape("<a:xfrm><a:off x='0' y='0'/><a:ext cx='abc' cy='6'/></a:xfrm>"), offset, host},
        {Shape("<a:xfrm><a:off x='0' y='0'/><a:ext cx='5' cy='-1'/></a:xfrm>"), offset, {"5", "457200"}},
        {Shape("<a:solidFill><a:srgbClr val='12345'/></a:solidFill>"), "<a:solidFill/>", host},
        {Shape("<a:ln w='99999999999' cap='round'><a:solidFill><a:srgbClr val='00FF00'><a:alpha val='101%'/>"
               "</a:srgbClr></a:solidFill><a:miter/><a:round/></a:ln>"),
         "<a:ln><a:solidFill><a:srgbClr val='00FF00'/></a:solidFill><a:miter/></a:ln>", host},
        {Shape("<a:xfrm rot='half' flipH=''><a:off x='abc' y='0'/></a:xfrm>"), offset, host},
        {Shape("<a:prstGeom prst=''/>" + line), line, host},
        {Shape("<a:prstGeom prst='bogus'/>"), "", host},
        {Shape("<a:custGeom><a:rect l='0' t='0' r='r' b='b'/></a:custGeom>"), "", host},
        {Shape(Path("<a:cubicBezTo/><a:moveTo><a:pt x='0' y='1'/><a:pt x='2' y='3'/></a:moveTo>")),
         Path("<a:moveTo><a:pt x='0' y='1'/></a:moveTo>"), host},
        // A coordinate beyond the range of a drawing does not read, and what comes after it is not read either.
        {Shape(far), "<a:xfrm><a:off x='0' y='0'/><a:ext cx='5' cy='6'/></a:xfrm>", host},
        {"<wp:wpc>" + Shape(far) + "</wp:wpc>", "<a:xfrm><a:ext cx='5' cy='6'/></a:xfrm>", host},
        {"<wp:wsp><wp:cNvSpPr/><wp:spPr>" + offset +
             "</wp:spPr><wp:whole><a:ln w='20116800'/></wp:whole>"
             "<wp:bodyPr/></wp:wsp>",
         offset, host},
        // Colours, fills and lines.
        {Shape("<a:solidFill><a:hslClr hue='21600000' sat='0' lum='0'/>" + red + "</a:solidFill>"), solid, host},
        {Shape("<a:solidFill><a:scrgbClr r='1.5' g='0' b='0'/><a:hslClr hue='0' sat='5%' lum='-1'>"
               "<a:alpha val='100001'/><a:alpha val='99.5%'/></a:hslClr></a:solidFill>"),
         "<a:solidFill><a:hslClr hue='0' sat='5%' lum='-1'><a:alpha val='99.5%'/></a:hslClr></a:solidFill>", host},
        {Shape("<a:gradFill flip='z' rotWithShape='yes'><a:tileRect l='5%' t='x'/><a:path path='oval'>"
               "<a:fillToRect l='-1'/></a:path><a:lin ang='21600000'/>" +
               stops + "</a:gradFill>"),
         "<a:gradFill>" + stops + "<a:path><a:fillToRect l='-1'/></a:path><a:tileRect l='5%'/></a:gradFill>", host},
        {Shape("<a:gradFill><a:gsLst>" + stop("1") + "<a:gs pos='2'>" + red + "<a:hslClr hue='0' sat='0' lum='0'/>" +
               "</a:gs></a:gsLst></a:gradFill>"),
         "<a:gradFill><a:gsLst>" + stop("1") + stop("2") + "</a:gsLst></a:gradFill>", host},
        {Shape("<a:ln w='-1' cap='rnd' cmpd='bogus' algn='in'>" + ends +
               "<a:round/><a:bevel/><a:custDash><a:ds d='1%' sp='-1'/><a:ds d='5' sp='7%'/></a:custDash>"
               "<a:prstDash val='dash'/><a:gradFill>" +
               stops + "</a:gradFill><a:noFill/></a:ln>"),
         "<a:ln cap='rnd' algn='in'><a:noFill/><a:custDash><a:ds d='5' sp='7%'/></a:custDash><a:round/>" + ends +
             "</a:ln>",
         host},
        {Shape("<a:ln><a:tailEnd type='bogus' w='huge' len='sm'/><a:headEnd/><a:headEnd type='none'/>"
               "<a:miter lim='-5%'/></a:ln>"),
         "<a:ln><a:miter/><a:headEnd/><a:tailEnd len='sm'/></a:ln>", host},
        {Shape("<a:ln/><a:ln w='5'/><a:blipFill/><a:pattFill prst='pct5'/>"), "<a:pattFill prst='pct5'/><a:ln/>", host},
        // Transforms and geometry.
        {Shape("<a:xfrm rot='1.5' flipH='yes' flipV='false'><a:ext cx='7' cy='8'/><a:off x='0' y='0'/>"
               "<a:ext cx='9' cy='9'/></a:xfrm><a:xfrm rot='5'/>"),
         "<a:xfrm flipV='false'><a:off x='0' y='0'/><a:ext cx='7' cy='8'/></a:xfrm>",
         {"7", "8"}},
        {member(Shape("<a:xfrm rot='-5'><a:off x='1in' y='-1.5cm'/></a:xfrm>") +
                Shape("<a:xfrm><a:off x='1' y='2.in'/></a:xfrm>")),
         "<a:xfrm rot='-5'><a:off x='1in' y='-1.5cm'/></a:xfrm><a:xfrm/>", host},
        {Shape("<a:custGeom><a:pathLst/></a:custGeom>" + geometry), "<a:custGeom><a:pathLst/></a:custGeom>", host},
        {Shape("<a:custGeom/><a:prstGeom prst='ellipse'><a:avLst><a:gd name='adj' fmla='val 0'/><a:gd name='a'/>"
               "</a:avLst><a:avLst/></a:prstGeom>"),
         "<a:prstGeom prst='ellipse'><a:avLst><a:gd name='adj' fmla='val 0'/></a:avLst></a:prstGeom>", host},
        {Shape("<a:custGeom><a:pathLst><a:path w='-1' h='2' fill='bogus' stroke='nope' extrusionOk='0'>"
               "<a:quadBezTo><a:pt x='0' y='0'/><a:pt x='1' y='1'/><a:pt x='2' y='2'/></a:quadBezTo>"
               "<a:cubicBezTo><a:pt x='0' y='0'/><a:pt x='1' y='1'/></a:cubicBezTo><a:lnTo/>"
               "<a:arcTo wR='1' hR='1' stAng='0'/><a:arcTo wR='w' hR='h' stAng='0' swAng='cd4'/><a:close/>"
               "</a:path></a:pathLst><a:rect l='0' t='0' r='r' b='b'/><a:cxnLst><a:cxn>" +
               point + "</a:cxn><a:cxn ang='cd4'/><a:cxn ang='0'>" + point + point +
               "</a:cxn></a:cxnLst><a:ahLst><a:ahXY gdRefX='adj' minX='0' maxX=''/><a:ahPolar gdRefR='adj'>" + point +
               "</a:ahPolar></a:ahLst><a:gdLst><a:gd name='g' fmla='val 1'/></a:gdLst></a:custGeom>"),
         "<a:custGeom><a:gdLst><a:gd name='g' fmla='val 1'/></a:gdLst><a:ahLst><a:ahPolar gdRefR='adj'>" + point +
             "</a:ahPolar></a:ahLst><a:cxnLst><a:cxn ang='0'>" + point +
             "</a:cxn></a:cxnLst><a:rect l='0' t='0' r='r' b='b'/><a:pathLst><a:path h='2' extrusionOk='0'>"
             "<a:quadBezTo><a:pt x='0' y='0'/><a:pt x='1' y='1'/></a:quadBezTo>"
             "<a:arcTo wR='w' hR='h' stAng='0' swAng='cd4'/><a:close/></a:path></a:pathLst></a:custGeom>",
         host},
        // Non-visual properties, text bodies, groups and canvases.
        {Shape("", "<wp:cNvPr id='1' name='n' hidden='maybe' descr='d'/><wp:cNvSpPr/>"),
         "<wps:cNvPr descr='d' id='1' name='Shape'/>", host, "//mc:Choice//wps:cNvPr"},
        {Shape("", "<wp:cNvCnPr><a:endCxn id='1' idx='-1'/><a:stCxn id='x' idx='0'/>"
                   "<a:cxnSpLocks noGrp='yes' noMove='1' noTextEdit='1'/></wp:cNvCnPr>"),
         "<wps:cNvCnPr><a:cxnSpLocks noMove='1'/></wps:cNvCnPr>", host, "//mc:Choice//wps:cNvCnPr"},
        {Shape("", "<wp:cNvCnPr><a:stCxn id='-0' idx='1'/><a:stCxn id='40' idx='+5'/><a:endCxn id='7' idx='0005'/>"
                   "</wp:cNvCnPr>"),
         "<wps:cNvCnPr><a:endCxn id='7' idx='0005'/></wps:cNvCnPr>", host, "//mc:Choice//wps:cNvCnPr"},
        {"<wp:wsp><wp:cNvSpPr txBox='1'><a:spLocks noGrp='yes' noMove='0' noUngrp='1'/></wp:cNvSpPr></wp:wsp>",
         "<wps:cNvSpPr><a:spLocks noMove='0'/></wps:cNvSpPr>", host, "//mc:Choice//wps:cNvSpPr"},
        {"<wp:wsp><wp:bodyPr numCol='0' spcCol='-1' lIns='1.5in' tIns='1e3' rot='90.0' anchor='middle' upright='on' "
         "vert='eaVert' wrap='square'><a:spAutoFit/><a:noAutofit/></wp:bodyPr></wp:wsp>",
         "<wps:bodyPr lIns='1.5in' vert='eaVert' wrap='square'><a:spAutoFit/></wps:bodyPr>", host,
         "//mc:Choice//wps:bodyPr"},
        {"<wp:wgp><wp:grpSpPr bwMode='bogus'><a:noFill/><a:xfrm><a:chExt cx='1' cy='1'/><a:chOff x='a' y='0'/>"
         "</a:xfrm></wp:grpSpPr></wp:wgp>",
         "<wpg:grpSpPr><a:xfrm><a:chExt cx='1' cy='1'/></a:xfrm><a:noFill/></wpg:grpSpPr>", host,
         "//mc:Choice//wpg:grpSpPr"},
        {member("<wp:cNvGrpSpPr><a:grpSpLocks noUngrp='1' noTextEdit='1'/></wp:cNvGrpSpPr><wp:grpSp>" +
                Shape("", "<wp:cNvPr name='no id'/><wp:cNvSpPr/>") + "</wp:grpSp>"),
         "<wpg:grpSp><wpg:cNvGrpSpPr/><wpg:grpSpPr/><wps:wsp><wps:cNvSpPr/><wps:spPr/><wps:bodyPr/></wps:wsp>"
         "</wpg:grpSp>",
         host, "//mc:Choice//wpg:grpSp"},
        {"<wp:wpc><wp:wsp/><wp:whole><a:ln w='9525'/></wp:whole><wp:whole/><wp:bg><a:pattFill prst='no'/>"
         "<a:gradFill/><a:solidFill/></wp:bg><wp:wgp/></wp:wpc>",
         "<wpc:bg><a:pattFill/></wpc:bg>", host, "//mc:Choice//wpc:bg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StreamBuilder stream;
        // 5000 * 635 = 3175000 EMU, the horizontal position checked below.
        AddAnchored(stream.AddBlock(u"a"), 1, u"Shape", ObjectKind::kDrawing, ControlData(Stored(c.stored))).x = 5000;

        const Xml document = Export(stream).Document();

        EXPECT_EQ(document.Markup(c.path), c.copied);
        // The same for each row: the offsets of lone shapes are zero or unreadable, and those of
        // group and canvas members do not move the drawing.
        EXPECT_THAT(document.Values("//mc:Choice//wp:posOffset"), ElementsAre("3175000", "0"));
        EXPECT_EQ(document.Values("//mc:Choice//wp:extent/@*"), c.extent);
    }
}

// When nothing can be copied, the object is still written, as a picture and without any mc:Choice.
// The cases are XML that does not parse, a document with no shape, an element that is not a shape,
// group or canvas, and groups nested 5000 deep.
TEST(StoredShapeExport, AShapeThatIsNotSoundIsWrittenAsItsPicture)
{
    std::string nested;
    // The tags are the outer loop, so 5000 opening tags are followed by 5000 closing ones. The
    // result is well-formed, which leaves the depth, not the syntax, as what sets it apart.
    for (const char* tag : {"<wp:grpSp>", "</wp:grpSp>"}) {
        for (int level = 0; level < 5000; ++level)
            nested += tag;
    }
    const std::string cases[] = {
        "<broken",
        Stored(""),
        Stored("<wp:inline/>"),
        Stored("<wp:wgp>" + nested + "</wp:wgp>"),
    };
    for (const std::string& xml : cases) {
        const Xml document = Export(StreamWith(ObjectKind::kDrawing, ControlData(xml))).Document();
        // The difference of the two addresses is the case's index. It works because the loop
        // variable is a reference into the array; with a copy the subtraction would be
        // meaningless.
        EXPECT_FALSE(document.Has("//mc:Choice")) << &xml - cases;
        // The kind is still recorded as drawing, but without the picture reference that
        // accompanies a copied shape, since here the picture is what is written.
        EXPECT_EQ(document.Markup("//pic:cNvPicPr//qz19:Vorlix"), "<qz19:Vorlix qz23:val='drawing'/>") << &xml - cases;
    }
}

} // namespace
} // namespace zk::test
