// Floating drawings and text boxes, and the records that they become.
#include "support/drawings.h"
#include "support/import.h"
#include "support/pictures.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

/// The text is 8000 twips wide.
constexpr const char* kPage = "<w:sectPr><w:pgSz w:w='10000' w:h='12000'/>"
                              "<w:pgMar w:left='1000' w:right='1000' w:top='1000' w:bottom='1000'/></w:sectPr>";

DecodedStream ImportDrawings(const std::string& drawings)
{
    // Letters stand on both sides of the drawings, so a test can see whether a drawing left a
    // character in the text.
    return Import(Docx(Between(drawings) + kPage).Image("image", "a.png", Png({}, {0})));
}

std::string Horizontal(const std::string& reference, const std::string& content)
{
    return "<wp:positionH relativeFrom='" + reference + "'>" + content + "</wp:positionH>";
}

std::string At(int x, int y)
{
    // Takes twips and writes EMUs, measured from column and paragraph, so no page margin has to be
    // taken off the result.
    return Horizontal("column", "<wp:posOffset>" + Emu(x) + "</wp:posOffset>") +
           "<wp:positionV relativeFrom='paragraph'><wp:posOffset>" + Emu(y) + "</wp:posOffset></wp:positionV>";
}

struct Placed {
    ObjectKind kind;
    int x, y, width, height;

    bool operator==(const Placed&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Placed& p)
    {
        // Lets a failed comparison print the numbers instead of raw bytes.
        return out << ToUnderlying(p.kind) << " at " << p.x << ", " << p.y << ": " << p.width << " by " << p.height;
    }
};

std::vector<Placed> PlacedIn(const DecodedStream& stream)
{
    std::vector<Placed> placed;
    for (const AnchoredObject& object : stream.blocks.at(0).anchoredObjects)
        placed.push_back({object.head.kind, object.head.x, object.head.y, object.head.width, object.head.height});
    return placed;
}

TEST(AnchoredDrawing, PositionFollowsItsReferenceAndAlignment)
{
    // With a text width of 8000 and a picture 2000 wide, right alignment gives 6000 and centring
    // 3000. Offsets from the page lose the left margin, 1500 - 1000 = 500. An explicit offset
    // beats an alignment: 6350 EMU are 10 twips. Percentages count in thousandths, so 25000 is a
    // quarter of 8000.
    const std::pair<std::string, int> cases[] = {
        {At(-2, 0), -1},
        {Horizontal("page", "<wp:posOffset>" + Emu(1500) + "</wp:posOffset>"), 500},
        {Horizontal("margin", "<wp:align>right</wp:align>"), 6000},
        {Horizontal("margin", "<wp:align>center</wp:align>"), 3000},
        {Horizontal("margin", "<wp:align>right</wp:align><wp:posOffset>6350</wp:posOffset>"), 10},
        {Horizontal("margin", "<wp14:pctPosHOffset>25000</wp14:pctPosHOffset>"), 2000},
        {"<wp:simplePos x='1270000' y='0'/>" + At(7, 0), 7},
    };
    for (const auto& [frame, x] : cases)
        EXPECT_EQ(PlacedIn(ImportDrawings(AnchoredDrawing(PictureXml(), frame))).at(0).x, x) << frame;

    // Takes the last case by its index, so a case added before it would shift this. The simple
    // position counts just when the attribute turns it on: 1270000 EMU are 2000 twips from the
    // page edge, or 1000 from the margin.
    const auto simple = ImportDrawings(AnchoredDrawing(PictureXml(), cases[6].first, "simplePos='1' distL='0'"));
    EXPECT_EQ(PlacedIn(simple).at(0).x, 1000);
}

TEST(AnchoredDrawing, WrapElementGivesTheWrappingAndOverrulesDistances)
{
    const struct {
        std::string element;
        ObjectWrap wrap;
        std::array<int, 4> distances;
    } cases[] = {
        {"<wp:wrapNone/>", ObjectWrap::kNone, {180, 10, 20, 0}},
        {"<wp:wrapSquare distL='0' distB='635'/>", ObjectWrap::kSquare, {0, 10, 20, 1}},
        {"<wp:wrapTight distR='635' distT='0'><wp:wrapPolygon/></wp:wrapTight>", ObjectWrap::kSquare, {180, 10, 1, 0}},
        {"<wp:wrapTopAndBottom distT='635' distL='0'/>", ObjectWrap::kTopAndBottom, {180, 1, 20, 0}},
    };
    for (const auto& each : cases) {
        const auto stream = ImportDrawings(AnchoredDrawing(ShapeXml(""), each.element, "distT='6350' distR='12700'"));
        const AnchoredObjectHead& head = stream.blocks.at(0).anchoredObjects.at(0).head;
        const WrapDistances& d = head.distances;
        EXPECT_EQ(head.wrap, each.wrap) << each.element;
        // The extra parentheses keep the macro from splitting the braces at their commas.
        EXPECT_EQ((std::array<int, 4>{d.left, d.top, d.right, d.bottom}), each.distances) << each.element;
        EXPECT_EQ(stream.text, u"ab\n");
    }
}

TEST(AnchoredDrawing, HeightsAndBehindDocGiveTheStackingOrder)
{
    // The first height exceeds a signed 32-bit integer and must not turn negative, which would
    // move the picture behind the text.
    const auto stream = ImportDrawings(AnchoredDrawing(PictureXml(), "", "relativeHeight='4000000000'") +
                                       AnchoredDrawing(PictureXml(), "", "relativeHeight='5' behindDoc='false'") +
                                       AnchoredDrawing(PictureXml(), "", "relativeHeight='9' behindDoc='on'"));

    const auto& objects = stream.blocks.at(0).anchoredObjects;
    EXPECT_GT(objects.at(0).head.zOrder, objects.at(1).head.zOrder);
    EXPECT_GE(objects.at(1).head.zOrder, 0);
    EXPECT_LT(objects.at(2).head.zOrder, 0);
}

TEST(AnchoredDrawing, StaysInTheSectionThatItsOtherwiseEmptyParagraphEnds)
{
    const std::string drawing = "<w:r>" + AnchoredDrawing(ShapeXml(""), "") + "</w:r>";
    const std::string sectionBreak = "<w:sectPr/>";
    const auto stream =
        ImportBody(TextParagraph("a") + ParagraphXml(drawing, sectionBreak) + ParagraphXml(drawing + RunXml("b")) +
                   ParagraphXml("", sectionBreak) + TextParagraph("c") + kPage);

    const HostBlock& block = stream.blocks.at(0);
    EXPECT_THAT(TextsOf(block, block.sectionSpans), ElementsAre(u"a\n\n", u"b\n", u"c\n"));
}

TEST(AnchoredDrawing, MembersOfAGroupLieWhereAllItsTransformsPutThem)
{
    // Each group maps its child space, given by the second pair, onto its own rectangle, given by
    // the first.
    const auto space = [](const std::string& xfrm) {
        return "<wpg:grpSpPr><a:xfrm>" + xfrm + "</a:xfrm></wpg:grpSpPr>";
    };
    const std::string inner = "<wpg:grpSp>" +
                              space(OffsetAndExtent(600, 0, 400, 400) + OffsetAndExtent(0, 0, 200, 200, true)) +
                              TextBoxXml("boxed", Xfrm(10, 20, 190, 180)) + "</wpg:grpSp>";
    const auto stream = ImportDrawings(AnchoredDrawing(
        "<wpg:wgp>" + space(OffsetAndExtent(70, 70, 2000, 1000) + OffsetAndExtent(100, 0, 1000, 1000, true)) +
            PictureXml("r:embed='image'", Xfrm(100, 0, 50, 50)) + inner + ShapeXml(Xfrm(200, 300, 10, 10)) +
            "</wpg:wgp>",
        At(1000, 500)));

    // The outer group doubles x and starts at child x 100; its own offset of 70 is not added, as
    // the anchor places it. The text box lies at 600 + 10 * 2 = 620 in the outer space, then (620
    // - 100) * 2 = 1040. Adding the anchor's 1000 and taking off 180, the left distance used when
    // none is set, gives 1860. Its width is 190 * 2 * 2 = 760.
    EXPECT_THAT(PlacedIn(stream), ElementsAre(Placed{ObjectKind::kPicture, 820, 500, 100, 50},
                                              Placed{ObjectKind::kTextFrame, 1860, 540, 760, 360},
                                              Placed{ObjectKind::kDrawing, 1020, 800, 20, 10}));
    EXPECT_EQ(DecodeStream(stream.blocks.at(0).anchoredObjects.at(1).data.Bytes()).text, u"boxed");
}

TEST(AnchoredDrawing, PicturesOfACanvasFloatWithIt)
{
    const std::string canvas =
        "<wpc:wpc>" + ShapeXml(Xfrm(0, 0, 5, 5)) + PictureXml("r:embed='image'", Xfrm(300, 40, 50, 60)) + "</wpc:wpc>";
    const auto stream = ImportDrawings(AnchoredDrawing(canvas, At(1000, 500), "distL='0' behindDoc='1'"));

    // The canvas becomes one drawing with its shape inside, and the picture becomes an object of
    // its own. The anchor's zero distance does not reach the picture: 1000 + 300 - 180 = 1120.
    EXPECT_THAT(PlacedIn(stream), ElementsAre(Placed{ObjectKind::kDrawing, 1000, 500, 2000, 1000},
                                              Placed{ObjectKind::kPicture, 1120, 540, 50, 60}));
    // The picture must follow the canvas behind the text as well.
    EXPECT_LT(stream.blocks.at(0).anchoredObjects.at(1).head.zOrder, 0);
}

TEST(TextBox, InlineOneBecomesAFrameWithItsOwnStory)
{
    const auto stream = ImportDrawings(InlineDrawing(
        TextBoxXml("boxed", "<a:solidFill><a:srgbClr val='102030'/></a:solidFill>", "<wps:bodyPr lIns='6350'/>")));

    EXPECT_EQ(stream.text, u"a\1b\n");
    const InlineObject& frame = stream.blocks.at(0).objects.at(0);
    EXPECT_EQ(frame.head.kind, ObjectKind::kTextFrame);
    // The frame's data is a complete stream, so the same decoder reads it.
    const auto story = DecodeStream(frame.data.Bytes());
    EXPECT_EQ(story.text, u"boxed");
    ByteBlock bytes;
    ByteWriter(bytes).Write(story.docData.page);
    // Checks the stored layout rather than the fields: the margins start at byte 12 and the colour
    // follows them.
    ByteReader page(ByteSpan(bytes).subspan(12));
    // 6350 EMU make the left margin 10 twips. The other sides take DrawingML's default insets,
    // 91440 EMU or 144 twips at the right and 45720 EMU or 72 twips at top and bottom.
    EXPECT_THAT((page.Read<std::array<std::uint16_t, 4>>()), ElementsAre(10, 72, 144, 72));
    // The fill 102030 is stored with red in the lowest byte, which reverses the digits pairwise.
    EXPECT_EQ(page.Read<U32>(), 0x302010u);
}

} // namespace
} // namespace zk::test
