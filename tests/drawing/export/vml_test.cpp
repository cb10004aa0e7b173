/*
 * Builds decoded streams with text frames, page backgrounds and OLE objects, exports them and
 * queries the resulting package by XPath. A test fills a StreamBuilder, passes it to Export or a
 * round trip, and compares VML styles, part bytes or the order of elements. Lengths in the records
 * are twips, 20 to the point, while some VML attributes take EMUs, 635 to the twip. Objects that
 * are given no size here come out 1440 by 720 twips, and the expected sizes build on that.
 */
#include "core/pictures/metafile.h"
#include "drawing/export/object_streams.h"
#include "platform/compound_file.h"
#include "support/drawings.h"
#include "support/storages.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using enum ObjectKind;
using testing::ElementsAre;
using testing::HasSubstr;

/// `uncounted` is how many bytes of the data its length field leaves out: 4 from a host, 16 from an import.
ByteBlock OleData(ByteSpan storage, std::size_t uncounted = 4)
{
    ByteBlock data;
    ByteWriter out(data);
    const std::size_t size = sizeof(OleObjectHead) + storage.size() + sizeof(OleObjectTail);
    // The two lengths differ: `length` covers head, storage and tail less the uncounted bytes,
    // while `storageLength` covers the storage alone.
    out.Write(OleObjectHead{.length = Narrow<std::uint32_t>(size - uncounted),
                            .storageLength = Narrow<std::uint32_t>(storage.size())});
    out.WriteBytes(storage);
    out.Write(OleObjectTail{});
    return data;
}

TEST(TextFrameExport, AnAnchoredFrameLiesInsideItsBorder)
{
    StreamBuilder stream;
    // The border of 3 twips becomes 3 * 635 = 1905 EMU. Margins come out as left, top, right,
    // bottom, so 41 twips turn into 2.05pt. The colour has red in its lowest byte, hence #FF0000.
    const PageRecord page{.margins = {20, 41, 0, 100}, .pageColor = 0x0000FF, .borderWidth = 3};
    AnchoredObjectHead& head = AddAnchored(stream.AddBlock(u"a"), 1, u"Box", kTextFrame, FrameData(u"inside", page));
    // The expected margin-left of 6.1pt is 122 twips: 100 from here, 20 from the left distance and
    // 2 for half the border, rounded up. Those 2 twips alone give margin-top 0.1pt. The size loses
    // the whole border, so 1440 - 3 = 1437 twips is 71.85pt.
    head.x = 100;
    head.distances = {20, 0, -5, 0};
    head.wrap = ObjectWrap::kTopAndBottom;
    head.flags = ObjectFlag::kAlignRight;
    // The sign has to survive into z-index, because a negative value puts the shape behind the
    // text.
    head.zOrder = -1;
    // 51 of 255 is one fifth transparent, which leaves an opacity of 0.8.
    head.transparency = 51;

    const Xml document = Export(stream).Document();

    EXPECT_THAT(document.Markup("//w:pict/*"),
                testing::StartsWith("<v:shape id='Box' coordsize='21600,21600' o:spt='202' "
                                    "path='m,l,21600r21600,l21600,xe' fillcolor='#FF0000' strokeweight='1905' "
                                    "style='width:71.85pt;height:35.85pt;position:absolute;margin-left:6.1pt;"
                                    "margin-top:0.1pt;z-index:-251657217;mso-position-horizontal:right;"
                                    "mso-wrap-distance-right:0;mso-wrap-distance-left:12700;'><v:fill opacity='0.8'/>"
                                    "<v:stroke joinstyle='miter'/><v:path gradientshapeok='t' o:connecttype='rect'/>"
                                    "<v:textbox inset='1pt,2.05pt,0pt,5pt'><w:txbxContent>"));
    EXPECT_EQ(document.Text("//w:txbxContent//w:t"), "inside");
    EXPECT_EQ(document.Value("//v:shape/w10:wrap/@type"), "topAndBottom");
}

TEST(TextFrameExport, AnInlineFrameHoldsPicturesButNoFrames)
{
    StreamBuilder frame;
    // The border is wider than the frame is high. Width keeps 1440 - 1000 = 440 twips, or 22pt,
    // but 720 - 1000 would be negative, so the height stops at 0.
    frame.docData.page.borderWidth = 1000;
    HostBlock& text = frame.AddBlock(u"outer");
    AddInline(text, kTextFrame, FrameData(u"inner"));
    AddInline(text, kPicture, EmbeddedPicture(), u"Child");

    const Xml document = Export(StreamWith(kTextFrame, frame.Build())).Document();

    // The conditions in the path are checks too: without the anchor lock, or with a fill colour,
    // no shape matches and the style differs.
    EXPECT_EQ(document.Value("//v:shape[w10:anchorlock][not(@fillcolor)]/@style"),
              "width:22pt;height:0pt;mso-position-horizontal-relative:char;mso-position-vertical-relative:line;");
    // The text of the nested frame must be gone, whereas the picture beside it stays.
    EXPECT_EQ(document.Text("//w:txbxContent//w:t"), "outer");
    EXPECT_EQ(document.Value("//w:txbxContent//wp:docPr/@name"), "Child");
}

TEST(TextFrameExport, OnlyAFramesBulletsShareTheListOfAStyle)
{
    const std::string numbered = "<w:numPr><w:ilvl w:val='1'/><w:numId w:val='1'/></w:numPr>";
    const std::string item = "<w:p><w:pPr>" + numbered + "</w:pPr><w:r><w:t>item</w:t></w:r></w:p>";
    const std::string box = "<wps:wsp><wps:cNvSpPr txBox='1'/><wps:spPr>" + Xfrm(0, 0, 2000, 1000) +
                            "</wps:spPr><wps:txbx><w:txbxContent>" + item + "</w:txbxContent></wps:txbx></wps:wsp>";
    // Closes the level that the numbering part opens, so each use needs its own opening w:lvl in
    // front.
    const std::string bullet = "<w:numFmt w:val='bullet'/><w:lvlText w:val='-'/></w:lvl>";

    const XmlPackage package = RoundTrip(
        Docx(Between(InlineDrawing(box)) + item)
            .Styles("<w:style w:type='paragraph' w:default='1' w:styleId='Normal'/><w:style w:type='paragraph' "
                    "w:styleId='Dash'><w:name w:val='Dash'/><w:pPr><w:numPr><w:numId "
                    "w:val='1'/></w:numPr></w:pPr></w:style>")
            .Numbering("<w:abstractNum w:abstractNumId='1'><w:lvl w:ilvl='0'>" + bullet + "<w:lvl w:ilvl='1'>" +
                       bullet + "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='1'/></w:num>"));

    // Style, text box and body paragraph all start with list 1. The style and the box keep sharing
    // it, while the body paragraph, second after the one with the drawing, gets list 2.
    EXPECT_EQ(package.Part("word/styles.xml").Value("//w:style[@w:styleId='Dash']//w:numId/@w:val"), "1");
    EXPECT_EQ(package.Document().Value("//w:txbxContent//w:numId/@w:val"), "1");
    EXPECT_EQ(package.Document().Value("//w:body/w:p[2]//w:numId/@w:val"), "2");
}

TEST(TextFrameExport, ThePageBackgroundComesFirstAndIsBroughtOntoThePage)
{
    StreamBuilder stream;
    AddAnchored(stream.AddBlock(u"one\ntwo"), 1, u"Box", kTextFrame, FrameData(u"box"));
    PageObject background = MakePageObject(kPageBackground, FrameData(u"behind"));
    // Both values reach past the page: 30000 twips are 1500pt. The export brings them back to a
    // top of 28.35pt and a width of 432pt.
    background.head.y = 30000;
    background.head.width = 30000;
    // The first background is just 20 zero bytes and yields no shape, so the second one must be
    // used instead of giving up.
    stream.objects = {MakePageObject(kPageBackground, ByteBlock(20)), background};
    HostSettings settings = MakeExportSettings();
    settings.pageColor = 0x00FF00;

    const Xml document = Export(stream, &settings).Document();

    // The background's id starts with the name that the importer drops, as the inline drawing
    // tests show, so it does not return as an ordinary drawing.
    EXPECT_THAT(document.Values("//v:shape/@id"), ElementsAre("_qz_ignore", "Box"));
    EXPECT_EQ(document.Value("//v:shape[o:lock][@fillcolor='#00FF00'][@stroked='f']/@style"),
              "width:432pt;height:36pt;position:absolute;margin-left:0pt;margin-top:28.35pt;z-index:1;"
              "mso-wrap-distance-right:0;mso-wrap-distance-left:0;"
              "mso-position-horizontal-relative:page;mso-position-vertical-relative:page;");
    EXPECT_THAT(document.Value("//v:shape[@id='Box']/@style"), HasSubstr("z-index:2;"));
}

TEST(TextFrameExport, ThePageBackgroundNeedsNeitherASectionTableNorTextInTheFirstBlock)
{
    ByteBlock data = FrameData(u"behind");
    // Cuts the last two bytes, so that the frame's own stream ends early and must still decode.
    data.resize(data.size() - sizeof(U16));
    StreamBuilder stream;
    stream.AddBlock(u"");
    stream.AddBlock(u"text");
    stream.objects = {MakePageObject(kPageBackground, data)};

    EXPECT_EQ(Export(stream).Document().Text("//w:txbxContent//w:t"), "behind");
}

TEST(OleExport, AnObjectHasItsStorageAndItsCachedPicture)
{
    const ByteBlock storage = platform::AddPresentation(CompoundFile(), {SmallMetafile(), 2000, 1000}).value();
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a");
    // The scale affects the style but not the original size: 1440 twips at 50 percent are 720, or
    // 36pt, while dxaOrig stays 1440. This object uses the import's length and the next one the
    // host's, and both must be read.
    AddInline(block, kOle, OleData(storage, 16), u"Sheet").head.scaleX = 50;
    AddInline(block, kOle, OleData(ToBytes("no compound file")));

    const XmlPackage package = Export(stream);

    const Xml document = package.Document();
    EXPECT_EQ(document.Value("//w:object[@w:dxaOrig='1440']/v:shape[@id='Sheet'][@o:ole]/@style"),
              "width:36pt;height:36pt;");
    EXPECT_EQ(package.Bytes(package.TargetOf(document.Value("//o:OLEObject[@ShapeID='Sheet']/@r:id"))), storage);
    EXPECT_EQ(package.Bytes(package.TargetOf(document.Value("//v:imagedata/@r:id"))),
              platform::InspectStorage(storage)->metafile);
    EXPECT_EQ(package.Bytes("word/embeddings/OLEObject0002.bin"), ToBytes("no compound file"));
    // Without a readable storage there is no cached picture, so a placeholder of the object's size
    // is written. In hundredths of a millimetre, 1440 by 720 twips are 2540 by 1270.
    EXPECT_EQ(package.Bytes("word/media/OLEImage0002.wmf"), MakePlaceholderMetafile(2540, 1270));
}

TEST(OleExport, AnImportedObjectSurvivesASecondTrip)
{
    const ByteBlock first = RunExport(StreamWith(kOle, OleData(CompoundFile())).Build()).package;

    const XmlPackage second(RoundTripBytes(first));

    const std::string id = second.Document().Value("//o:OLEObject[@ShapeID='Object']/@r:id");
    // Reading the class id back shows that the bytes are still a valid storage after export,
    // import and another export.
    EXPECT_EQ(platform::InspectStorage(second.Bytes(second.TargetOf(id))).value().classId, kStorageClassId);
}

TEST(OleExport, EachPartDefinesTheShapeTypeOnce)
{
    HostBlock block = MakeBlock(u"a");
    AddInline(block, kOle, OleData(CompoundFile()));
    AddAnchored(block, 1, u"Floating", kOle, OleData(CompoundFile())).wrap = ObjectWrap::kSquare;
    StreamBuilder stream;
    // The same block goes into the body and the header, so each part holds one inline and one
    // floating object.
    stream.AddBlock(u"") = block;
    stream.SetStory(stream.AddSection(), HeaderFooterSlot::kHeader, block);

    const XmlPackage package = Export(stream);

    for (const Xml& part : {package.Document(), package.Part("word/header0001.xml")}) {
        // A shape type is visible just within its own part. It must therefore precede the first
        // shape in each part and not be repeated for the second.
        EXPECT_THAT(part.Names("//w:object/*"),
                    ElementsAre("v:shapetype", "v:shape", "o:OLEObject", "v:shape", "o:OLEObject"));
        // The floating shape is the one without o:ole, and it alone carries a wrap.
        EXPECT_THAT(part.Values("//v:shape[not(@o:ole)]/w10:wrap/@type"), ElementsAre("square"));
    }
}

TEST(OleExport, AnObjectOfAnotherClassBecomesAGreyBox)
{
    // The bytes have no valid object head, so nothing can be embedded and a box with a message
    // takes the object's place.
    const XmlPackage package = Export(StreamWith(kOle, ByteBlock(100, 'x')));

    EXPECT_EQ(package.Document().Markup("//v:shape[@fillcolor='#CCCCCC']/v:textbox"),
              "<v:textbox inset='5pt,5pt,5pt,5pt'><w:txbxContent><w:p><w:r><w:rPr><w:sz w:val='16'/></w:rPr>"
              "<w:t>Problem with OLE-object</w:t></w:r></w:p></w:txbxContent></v:textbox>");
    EXPECT_TRUE(package.Names("word/embeddings/").empty());
}

} // namespace
} // namespace zk::test
