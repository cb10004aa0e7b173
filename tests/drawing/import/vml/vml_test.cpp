/*
 * Builds small Word documents around snippets of VML, imports them and checks the decoded stream
 * that comes out. ImportPict puts a snippet between the letters a and b, so the text shows where
 * each inline object landed, while floating shapes turn up among the anchored objects of the first
 * block. Text boxes become frames whose data is a stream of its own, which the tests decode a
 * second time. The OLE tests go through ImportObject, which adds an embedded part and a
 * relationship that the markup made by Ole refers to.
 */
#include "support/storages.h"
#include "support/vml.h"

#include <gtest/gtest.h>

#include <array>

namespace zk::test {
namespace {

// At 20 twips to the point this is 2000 by 1000 in the records. Having no position, it leaves a
// shape in the text, unlike kFloatingStyle.
const std::string kInlineStyle = "width:100pt;height:50pt";

// An inline object shows up as the character 1 between a and b; a floating or dropped one leaves
// plain "ab".
DecodedStream ImportPict(const std::string& content)
{
    return Import(WithImage(ParagraphXml(RunXml("a") + Pict(content) + RunXml("b"))));
}

using Rect = std::array<int, 4>;

// The stored position is that of the box including its wrap distances, so the left and top
// distances are added back to get the place of the shape itself. A record with x 1430 and a left
// distance of 10 stands at 1440.
Rect RectOf(const AnchoredObject& object)
{
    const AnchoredObjectHead& head = object.head;
    return {head.x + head.distances.left, head.y + head.distances.top, head.width, head.height};
}

TEST(Vml, ShapeWithoutPositionStandsInTheText)
{
    // Absolute position alone does not make a shape float: placed relative to the character and
    // the line, it still stands in the text.
    for (const std::string style : {"", "position:static;",
                                    "position:absolute;mso-position-horizontal-relative:char;"
                                    "mso-position-vertical-relative:line;"}) {
        const auto stream = ImportPict(VmlPicture(style + kInlineStyle, "id='_qz_id_7_Logo'"));
        const HostBlock& block = stream.blocks[0];
        EXPECT_EQ(stream.text, u"a\1b\n") << style;
        EXPECT_TRUE(block.anchoredObjects.empty());
        const InlineObject& picture = block.objects.at(0);
        EXPECT_EQ(picture.head.kind, ObjectKind::kPicture);
        EXPECT_EQ(picture.head.width, 2000);
        EXPECT_EQ(picture.head.height, 1000);
        // The generated prefix with its number is dropped from the id, and only the part after it
        // becomes the name.
        EXPECT_EQ(block.strings.GetAt(picture.entry.nameIndex), u"Logo");
        EXPECT_TRUE(std::ranges::equal(picture.data.Bytes().subspan(kEmbeddedPictureOffset), Png({}, {0})));
    }
}

TEST(Vml, InlinePictureLeavesTheOthersOfItsElementAlone)
{
    // Inline and floating are decided for each shape on its own, so the two inline pictures leave
    // two characters and the floating one leaves an anchored object.
    const auto stream = ImportPict(VmlPicture(kFloatingStyle) + VmlPicture(kInlineStyle) + VmlPicture(kInlineStyle));
    EXPECT_EQ(stream.text, u"a\1\1b\n");
    EXPECT_EQ(stream.blocks[0].anchoredObjects.size(), 1u);
}

TEST(Vml, FloatingPictureFillsTheAnchoredRecord)
{
    // The style is deliberately untidy. Blanks around a name, quotes and trailing text are
    // tolerated, and the later height:auto does not undo the 50pt before it. The left wrap
    // distance has no unit and comes out as 10 twips, which is 6350 EMU at 635 to the twip; the
    // right one is not given and becomes 180. An opacity of .5 is stored as transparency 128.
    const auto stream = ImportPict(VmlPicture(" position : absolute; margin-left:1in;top:\"1cm\" x;width:100pt;"
                                              "height:50pt;height:auto;mso-wrap-distance-left:6350;"
                                              "mso-wrap-distance-top:1pt;mso-wrap-distance-bottom:2pt",
                                              "id='P' opacity='.5'", "<w10:wrap type='topAndBottom'/>"));
    // clang-format off
    const ByteBlock head{0, 0, 0, 0,  0x00, 0x80,  2, 0,  1, 0,     // kind, wrap, anchor
                         0x96, 5, 0, 0,  0x23, 2, 0, 0,             // 1440 - 10, 567 - 20
                         0xD0, 7, 0, 0,  0xE8, 3, 0, 0,  100, 0, 100, 0,  0, 0,
                         10, 0, 20, 0, 180, 0, 40, 0,  0, 0, 0, 0,  // distances
                         1, 0,  1, 0, 0, 0,  128, 0};               // name, stacking, transparency
    // clang-format on
    EXPECT_FALSE(std::ranges::search(*stream.bytes, head).empty());
    // A floating picture leaves no character behind in the text.
    EXPECT_EQ(stream.text, u"ab\n");
}

TEST(Vml, UnusableShapesLeaveNothing)
{
    // Each entry fails for a reason of its own: a size without units, an empty left, a bullet, an
    // ignored id, a first image reference that leads nowhere although a second one would work, an
    // organisation chart, an image directly in a group, and a shape type, which is only a template
    // for other shapes.
    for (const std::string& content : {
             VmlPicture("width:100;height:50"),
             VmlPicture("width:100pt;left:;height:50pt"),
             VmlPicture(kInlineStyle, "o:bullet='t'"),
             VmlPicture(kInlineStyle, "id='_qz_ignore1'"),
             "<v:shape style='" + kInlineStyle + "'><v:imagedata r:id='none'/><v:imagedata r:id='image'/></v:shape>",
             "<v:group editas='orgchart' style='" + kFloatingStyle + "'>" + VmlPicture(kInlineStyle) + "</v:group>",
             "<v:group style='" + kFloatingStyle + "'><v:imagedata r:id='image'/></v:group>",
             std::string("<v:shapetype id='t' o:spt='202'><v:imagedata r:id='image'/><v:textbox/></v:shapetype>"),
         }) {
        const auto stream = ImportPict(content);
        EXPECT_EQ(stream.text, u"ab\n") << content;
        EXPECT_TRUE(stream.blocks[0].anchoredObjects.empty()) << content;
    }
}

TEST(Vml, LinkedPictureCarriesItsName)
{
    // The path can stand in the markup itself or behind a relationship. Both must give the same
    // name, so the file URL loses its scheme and gets backslashes.
    for (const char* source : {"o:href='C:\\p\\a.png'", "r:id='link'"}) {
        Docx docx(ParagraphXml(Pict("<v:shape style='" + kInlineStyle + "'><v:imagedata " + source + "/></v:shape>")));
        const auto stream = Import(docx.RelateExternal("link", "image", "file:///C:/p/a.png"));
        ByteReader in(stream.blocks[0].objects.at(0).data.Bytes());
        // The name follows the head directly and is linkLength bytes long, so the head has to be
        // read first.
        const ByteSpan name = in.Take(in.Read<PictureHead>().linkLength);
        EXPECT_TRUE(std::ranges::equal(name, ToBytes("C:\\p\\a.png"))) << source;
    }
}

TEST(Vml, GroupsMapTheirMembersOntoTheirBox)
{
    // The outer box is 4000 by 2000 twips at 200, 400, so one unit is 4 twips across and 2 down,
    // counted from the origin 100, 0. The first member starts at 200 + (600 - 100) * 4 = 2200. The
    // inner group covers 2000 by 1000 twips with 10 units each way, and its member at 0, 0 lies 5
    // units from the origin -5, -5, thus at 200 + 5 * 200 = 1200 and 400 + 5 * 100 = 900.
    const auto stream =
        ImportPict("<v:group style='position:absolute;left:10pt;top:20pt;width:200pt;height:100pt' "
                   "coordsize='1000,1000' coordorigin='100 0'>" +
                   VmlPicture("left:600;top:0;width:500;height:1000") +
                   "<v:image style='left:100;top:500;width:250;height:250'><v:imagedata r:id='image'/></v:image>"
                   "<v:group style='left:100;top:0;width:500;height:500' coordsize='10,10' coordorigin='-5,-5'>" +
                   VmlPicture("left:0;top:0;width:5;height:5") + "</v:group></v:group>");
    const auto& members = stream.blocks[0].anchoredObjects;
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(RectOf(members[0]), (Rect{2200, 400, 2000, 2000}));
    EXPECT_EQ(RectOf(members[1]), (Rect{200, 1400, 1000, 500}));
    EXPECT_EQ(RectOf(members[2]), (Rect{1200, 900, 1000, 500}));
}

// The picture inside the 200 groups is lost, but the import must still find its way out of them
// and take up the picture that follows. The coordsize of 0,0 offers no scale to map members with
// and must not stop the import either.
TEST(Vml, GroupsNestedTooDeepCostOnlyTheirContent)
{
    std::string open, close;
    for (int depth = 0; depth < 200; ++depth) {
        open += "<v:group style='" + kFloatingStyle + "' coordsize='0,0'>";
        close += "</v:group>";
    }
    const auto stream = ImportPict(open + VmlPicture(kInlineStyle) + close + VmlPicture(kInlineStyle));
    EXPECT_EQ(stream.text, u"a\1b\n");
    EXPECT_TRUE(stream.blocks[0].anchoredObjects.empty());
}

TEST(Vml, TextBoxBecomesAFrameWithItsOwnStream)
{
    // The rectangle has two text boxes, of which the first gives the text. The oval keeps its
    // fillcolor attribute, but its fill element switches the fill off.
    const auto stream =
        ImportPict("<v:rect fillcolor='#102030' strokeweight='1pt' style='" + kFloatingStyle + "'>" +
                   VmlText("one", "inset='0.1in,,0.2in'") + VmlText("second") + "</v:rect><v:textbox style='" +
                   kFloatingStyle + "' inset='1pt' insetmode='auto'><w:txbxContent/></v:textbox><v:oval style='" +
                   kFloatingStyle + "' stroked='f' fillcolor='red'><v:fill on='f'/>" + VmlText("three") + "</v:oval>");
    const auto& frames = stream.blocks[0].anchoredObjects;
    // Only the first and the last frame are examined, so the empty text box between them may or
    // may not give one.
    ASSERT_GE(frames.size(), 2u);

    EXPECT_EQ(frames[0].head.kind, ObjectKind::kTextFrame);
    // The outline is drawn half outside the shape, so a line of 20 twips widens the frame by 10 on
    // every side.
    EXPECT_EQ(RectOf(frames[0]), (Rect{-10, -10, 2020, 1020}));
    const auto first = DecodeStream(frames[0].data.Bytes());
    const PageRecord& page = first.docData.page;
    EXPECT_EQ(first.text, u"one");
    // Empty or absent insets take the defaults, here 72 at the top and bottom; 0.1in and 0.2in are
    // 144 and 288.
    EXPECT_EQ((Rect{page.margins.left, page.margins.top, page.margins.right, page.margins.bottom}),
              (Rect{144, 72, 288, 72}));
    // Colours are stored with red in the lowest byte, so #102030 turns round.
    EXPECT_EQ(page.pageColor, 0x302010u);
    EXPECT_EQ(page.borderWidth, 20);

    const auto last = DecodeStream(frames.back().data.Bytes());
    EXPECT_EQ(last.text, u"three");
    // Without a fill the page gets this special colour value instead of red, and the frame becomes
    // fully transparent.
    EXPECT_EQ(last.docData.page.pageColor, 0x80000000u);
    EXPECT_EQ(last.docData.page.borderWidth, 0);
    EXPECT_EQ(frames.back().head.transparency, 255);
}

TEST(Vml, TextBoxNeedsNoShape)
{
    // In the automatic inset mode the given inset of 1pt does not count, or the left margin would
    // be 20.
    const auto stream = ImportPict(VmlText("alone", "style='" + kFloatingStyle + "' inset='1pt' insetmode='auto'"));
    const auto frame = DecodeStream(stream.blocks[0].anchoredObjects.at(0).data.Bytes());
    EXPECT_EQ(frame.text, u"alone");
    EXPECT_EQ(frame.docData.page.margins.left, 0);
}

TEST(Vml, ShapeInheritsFromAnEarlierTypeButKeepsItsOwnAttributes)
{
    // The type and the shape sit in separate picture elements, so types have to outlast the
    // element that declares them. Of two types with the same id the first one counts: the border
    // is 40 twips from 2pt, not 180 from 9pt. The shape's own blue wins over the inherited red.
    const auto stream = Import(
        WithImage(ParagraphXml(Pict("<v:shapetype id='t' o:spt='202' fillcolor='red' strokeweight='2pt'/>"
                                    "<v:shapetype id='t' strokeweight='9pt'/>") +
                               Pict("<v:shape fillcolor='blue' type='#t' style='" + kFloatingStyle +
                                    "'><v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox></v:shape>"))));
    // Only its type makes the shape a frame, as it has no text.
    const PageRecord page = DecodeStream(stream.blocks[0].anchoredObjects.at(0).data.Bytes()).docData.page;
    EXPECT_EQ(page.borderWidth, 40);
    EXPECT_EQ(page.pageColor, 0xFF0000u);
}

// The content type matters as well as the bytes: the same storage declared as image/png leaves
// only a picture.
const char* const kOleType = "application/vnd.openxmlformats-officedocument.oleObject";

// Imports one object with a natural size of 1000 by 2000 twips and returns the first inline
// object. The whole stream goes out through the parameter, so it stays with the caller after the
// return. Storage, type and flags can each be spoilt separately.
InlineObject ImportObject(DecodedStream& stream, const std::string& content, ByteSpan storage = CompoundFile(),
                          const char* type = kOleType, std::uint32_t flags = kExchangeAll)
{
    Docx docx =
        WithImage("<w:p><w:r><w:object w:dxaOrig='1000' w:dyaOrig='2000'>" + content + "</w:object></w:r></w:p>");
    docx.Part("word/embeddings/o.bin", storage, type).Relate("ole", "oleObject", "embeddings/o.bin");
    stream = Import(docx, MakeSettings(flags));
    return stream.blocks[0].objects.at(0);
}

std::string Ole(const std::string& attributes = "ShapeID='s'")
{
    return "<o:OLEObject r:id='ole' " + attributes + "/>";
}

TEST(VmlOle, ObjectFindsItsShapeOnEitherSide)
{
    const std::string shape = VmlPicture(kInlineStyle, "id='s'");
    // The shape may come before or after the object that names it, so the two can be paired only
    // once both have been seen.
    for (const std::string& content : {shape + Ole(), Ole("ShapeID='s' Type='Embed' DrawAspect='Content'") + shape}) {
        DecodedStream stream;
        const InlineObject object = ImportObject(stream, content);
        EXPECT_EQ(object.head.kind, ObjectKind::kOle);
        // The natural size comes from the object element and the scale from the shape: 2000 of
        // 1000 is 200 percent, 1000 of 2000 is 50.
        EXPECT_EQ((Rect{object.head.width, object.head.height, object.head.scaleX, object.head.scaleY}),
                  (Rect{1000, 2000, 200, 50}));
        ByteReader in(object.data.Bytes());
        const ByteSpan storage = in.Take(in.Read<OleObjectHead>().storageLength);
        // Only the signature is compared, because the picture may have been written into the
        // storage as its presentation.
        EXPECT_TRUE(std::ranges::equal(storage.first(8), ByteSpan(CompoundFile()).first(8)));
        // After the storage only the tail may remain, so no separate picture follows it.
        EXPECT_EQ(in.Remaining(), sizeof(OleObjectTail));
    }
}

TEST(VmlOle, UnusableObjectLeavesItsPicture)
{
    const std::string shape = VmlPicture(kInlineStyle, "id='s'");
    DecodedStream stream;
    // A linked object, one shown as an icon, and one that names another shape or none all fall
    // back to the plain picture.
    for (const char* attributes : {"ShapeID='s' Type='Link'", "ShapeID='s' DrawAspect='Icon'", "ShapeID='other'", ""})
        EXPECT_EQ(ImportObject(stream, shape + Ole(attributes)).head.kind, ObjectKind::kPicture) << attributes;
    EXPECT_EQ(ImportObject(stream, shape + Ole(), ToBytes("no storage")).head.kind, ObjectKind::kPicture);
    EXPECT_EQ(ImportObject(stream, shape + Ole(), CompoundFile(), "image/png").head.kind, ObjectKind::kPicture);
    // The object is good here, but the import flags do not include what embedding needs.
    EXPECT_EQ(ImportObject(stream, shape + Ole(), CompoundFile(), kOleType, 0x10000).head.kind, ObjectKind::kPicture);
}

} // namespace
} // namespace zk::test
