// The page is 12240 by 15840 twips with margins of 1440; header and footer keep 720 from its edges.
#include "support/drawings.h"
#include "support/system.h"
#include "support/vml.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

using Point = std::pair<int, int>;

/// A floating picture of 2000 by 1000 twips without wrap distances.
std::string Floating(const std::string& style, const std::string& attributes = "", const std::string& children = "")
{
    // The given style comes last so that it can replace a value of the common style, as
    // "width:200pt" does for the object in a cell.
    return Pict(VmlPicture(kFloatingStyle + "mso-wrap-distance-left:0;" + style, attributes, children));
}

std::string Across(const std::string& reference, const std::string& alignment)
{
    return "mso-position-horizontal-relative:" + reference + ";mso-position-horizontal:" + alignment + ";";
}

std::string Down(const std::string& reference, const std::string& alignment)
{
    return "mso-position-vertical-relative:" + reference + ";mso-position-vertical:" + alignment + ";";
}

// Only the first block is looked at, and the heads come in the order in which the block holds its
// objects.
std::vector<AnchoredObjectHead> HeadsOf(const std::string& body)
{
    const auto stream = Import(WithImage(body));
    std::vector<AnchoredObjectHead> heads;
    for (const AnchoredObject& object : stream.blocks[0].anchoredObjects)
        heads.push_back(object.head);
    return heads;
}

// Offsets are in twips from the left margin, so the page's left edge is -1440 and its right edge
// 10800. The text between the margins is 9360 wide: centring 2000 in it gives 3680, and aligning
// right on the page gives 10800 - 2000 = 8800.
TEST(BlockPlacement, HorizontalOffsetCountsFromTheLeftMargin)
{
    const struct {
        std::string style;
        int x;
        // The flag is expected only for alignment to the text, where the paragraph's indents count
        // too: left gives 300, and right gives 9360 - 200 - 2000 = 7160.
        ObjectFlags side{};
    } cases[] = {
        {"left:5pt", 100},
        {Across("margin", "center"), 3680},
        {Across("margin", "outside"), 7360},
        {Across("page", "absolute") + "left:5pt", -1340},
        {Across("page", "right"), 8800},
        {"mso-position-horizontal-relative:page;mso-left-percent:500", 4680},
        {"mso-left-percent:250", 2340},
        {Across("char", "center"), 300},
        {Across("left-margin-area", "center"), -1720},
        {Across("inner-margin-area", "right"), -2000},
        {Across("outer-margin-area", "left"), 9360},
        {Across("right-margin-area", "right"), 8800},
        {Across("text", "left"), 300, ObjectFlag::kAlignLeft},
        {Across("text", "center"), 3480, ObjectFlag::kAlignCenter},
        {Across("text", "right"), 7160, ObjectFlag::kAlignRight},
    };
    // Percentages are in tenths: 500 of the page is 6120 - 1440 = 4680, and 250 without a
    // reference is a quarter of the text width, 2340.
    for (const auto& [style, x, side] : cases) {
        const auto head = HeadsOf(TextParagraph("one") +
                                  ParagraphXml(RunXml("a") + Floating(style), "<w:ind w:left='300' w:right='200'/>"))
                              .at(0);
        EXPECT_EQ(head.x, x) << style;
        EXPECT_EQ(head.flags, side) << style;
        // The anchor is the start of the paragraph, counted from 1: "one" and its end take
        // positions 1 to 4. The "a" before the picture does not move it.
        EXPECT_EQ(head.anchorPosition, 5);
    }
    // With no text before it, the picture is centred on the start of its paragraph, 0 - 2000 / 2.
    // Behind the "a" above it stays at the indent of 300 instead.
    EXPECT_EQ(HeadsOf(ParagraphXml(Floating(Across("char", "center")) + RunXml("a"))).at(0).x, -1000);
}

// The first object tied to the page is put at its paragraph, and the others of that paragraph keep
// their distance from it. The tops 2000 and 5000 give 0 and 3000; the bottom margin gives 14400 -
// 1000 - 2000 = 11400. The next paragraph starts again at 0.
TEST(BlockPlacement, ObjectsOnThePageKeepTheirDistanceWithinAParagraph)
{
    const auto at = [](const std::string& top) { return Floating(Down("page", "absolute") + "top:" + top); };
    const auto heads = HeadsOf(ParagraphXml(at("100pt") + at("250pt") + Floating(Down("margin", "bottom"))) +
                               ParagraphXml(at("300pt") + Floating("top:7pt")));
    std::vector<int> offsets;
    for (const auto& head : heads)
        offsets.push_back(head.y);
    // The last offset, 140, is the 7 points of an object that is tied to the paragraph, which its
    // neighbour on the page leaves alone.
    EXPECT_EQ(offsets, (std::vector{0, 3000, 11400, 0, 140}));
}

// Offsets count from the text of the cell, which begins 100 behind the cell's edge, so the cell
// reaches from -100 to 2900 and has 2800 for text.
TEST(BlockPlacement, ObjectInACellIsKeptInside)
{
    const auto place = [](const std::string& style, const std::string& wrap) {
        const auto head =
            HeadsOf("<w:tbl><w:tblPr><w:tblLayout w:type='fixed'/><w:tblCellMar><w:left w:w='100' w:type='dxa'/>"
                    "<w:right w:w='100' w:type='dxa'/></w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w='3000'/>"
                    "</w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/></w:tcPr>" +
                    ParagraphXml(Floating(style, "o:allowincell='t'", "<w10:wrap type='" + wrap + "'/>")) +
                    "</w:tc></w:tr></w:tbl><w:p/>")
                .at(0);
        return Point(head.x, head.y);
    };
    // Centred between the cell's margins: (2800 - 2000) / 2 = 400.
    EXPECT_EQ(place(Across("margin", "center") + Down("margin", "absolute") + "top:3pt", "square"), Point(400, 60));
    // An offset of 4000 would leave the cell. The picture is moved back until its right edge meets
    // the cell's, 2900 - 2000 = 900.
    EXPECT_EQ(place("left:200pt", "square"), Point(900, 0));
    // Without wrapping the offset is not limited.
    EXPECT_EQ(place("left:200pt", "none"), Point(4000, 0));
    // At 4000 the picture is wider than the cell, so it starts at the cell's left edge.
    EXPECT_EQ(place("width:200pt", "square"), Point(-100, 0));
}

// Objects behind the text count down from -1, the nearest first, and those in front count up from
// 1. One that text wraps around cannot lie behind it, so the one with z-index -5 gets 1, below all
// others in front.
TEST(BlockPlacement, StackingOrderHasThreeTiers)
{
    const std::string member = VmlPicture("width:10;height:10");
    const auto heads = HeadsOf(
        ParagraphXml(Floating("z-index:9") + Floating("z-index:-1") + Floating("z-index:-600000000") +
                     Floating("z-index:-5", "", "<w10:wrap type='square'/>")) +
        ParagraphXml(Pict("<v:group style='" + kFloatingStyle + "z-index:3'>" + member + member + "</v:group>") +
                     Floating("z-index:3")));
    std::vector<int> order;
    for (const auto& head : heads)
        order.push_back(head.zOrder);
    // Members of a group take consecutive numbers, here 2 and 3. The picture with the same z-index
    // of 3 comes later in the document and therefore lies above them.
    EXPECT_EQ(order, (std::vector{5, -1, -2, 1, 2, 3, 4}));
}

std::string InlineBox(const std::string& text)
{
    return Pict("<v:shape style='width:100pt;height:50pt'>" + VmlText(text) + "</v:shape>");
}

TEST(BlockPlacement, InlineTextBoxesGetCharactersThatMoveWhatFollows)
{
    const auto stream = Import(WithImage(ParagraphXml(RunXml("a") + InlineBox("one") + InlineBox("two") + RunXml("b")) +
                                         ParagraphXml(Floating("") + "<w:bookmarkStart w:id='1' w:name='m'/>" +
                                                      RunXml("c") + "<w:bookmarkEnd w:id='1'/>")));
    const HostBlock& block = stream.blocks[0];
    // Each inline box stands in the text as one character, U+0001, which shifts the positions of
    // everything behind it.
    EXPECT_EQ(stream.text, u"a\1\1b\nc\n");
    ASSERT_EQ(block.objects.size(), 2u);
    EXPECT_EQ(block.objects[0].head.kind, ObjectKind::kTextFrame);
    EXPECT_EQ(DecodeStream(block.objects[0].data.Bytes()).text, u"one");
    EXPECT_EQ(DecodeStream(block.objects[1].data.Bytes()).text, u"two");
    // The second paragraph begins behind five characters. The anchor counts from 1 and gives 6,
    // while the bookmark's start counts from 0 and gives 5.
    EXPECT_EQ(block.anchoredObjects.at(0).head.anchorPosition, 6);
    EXPECT_EQ(stream.docData.ranges.at(0).start, 5u);
}

// With a character for every box the paragraph would need 1600 + 63990 + 1 = 65591 positions.
// Boxes that get none become anchored objects, so the block is filled to its limit and no box is
// lost.
TEST(BlockPlacement, InlineTextBoxFloatsWhenItsBlockIsFull)
{
    std::string boxes;
    for (int count = 0; count < 1600; ++count)
        boxes += InlineBox("box");
    const auto stream = ImportBody(ParagraphXml(boxes + RunXml(std::string(63990, 'x'))));
    const HostBlock& block = stream.blocks[0];
    EXPECT_EQ(block.text.size() + 1, kMaxBlockPosition);
    EXPECT_EQ(block.objects.size() + block.anchoredObjects.size(), 1600u);
}

/// Answers the measuring messages, and notes them.
struct MeasuringHost {
    std::intptr_t Answer(std::uint32_t message, std::uintptr_t number, void* record)
    {
        // Refused messages are noted too, so the list shows what was asked and not what was
        // answered.
        messages.push_back(message);
        // Refusal comes before any record is written; the caller sees 0 and its record untouched.
        if (message == refused)
            return 0;
        if (message == QZ_MSG_GET_NEEDED_SIZE)
            *static_cast<QZ_Size*>(record) = needed;
        if (message == QZ_MSG_GET_MIN_MAX_INFO)
            static_cast<QZ_MinMaxInfo*>(record)->minTrackSize = {200, 0};
        if (message == QZ_MSG_MEASURE_TEXT) {
            // The number is the handle of a memory block with the encoded story. One character is
            // enough to tell which story was measured, but a story without text would throw here.
            measured += DecodeStream(GlobalMem::FromHandle(reinterpret_cast<QZ_Memory>(number)).Lock()).text.at(0);
            clientWidth = window.ClientSize().width;
            *static_cast<QZ_Rect*>(record) = extent;
        }
        return 1;
    }

    DecodedStream Import(const Docx& docx)
    {
        HostSettings settings = MakeSettings();
        settings.editorWindow = window.Handle();
        // The qualification is needed because this method hides the free function of the same
        // name.
        return test::Import(docx, settings);
    }

    QZ_Size needed{};
    QZ_Rect extent{};
    std::uint32_t refused = 0;

    std::vector<std::uint32_t> messages;
    std::u16string measured; ///< The first character of each text.
    int clientWidth = 0;
    // Declared last, the window is created after the members that its handler uses and destroyed
    // before them. The handler holds the address of this object, which must therefore stay in
    // place.
    TestWindow window{[this](auto... arguments) { return Answer(arguments...); }};
};

/// A text box without line or insets whose text has 3000 by 2000 twips.
std::string Box(const std::string& fit)
{
    // The extent is in EMU, 635 to a twip: 1905000 / 635 = 3000 and 1270000 / 635 = 2000.
    return "<w:r>" +
           AnchoredDrawing(
               TextBoxXml("text", "", "<wps:bodyPr lIns='0' tIns='0' rIns='0' bIns='0'>" + fit + "</wps:bodyPr>"),
               "<wp:extent cx='1905000' cy='1270000'/>") +
           "</w:r>";
}

Point FrameSize(MeasuringHost& host, const std::string& run)
{
    const auto head = host.Import(Docx(ParagraphXml(run))).blocks[0].anchoredObjects.at(0).head;
    return {head.width, head.height};
}

TEST(TextBoxFitting, BoxGrowsToWhatItsTextNeeds)
{
    MeasuringHost host;
    host.needed = {2999, 3000};
    // One twip is added to what the text needs. The height becomes 3000 + 1, and the width 2999 +
    // 1, which the box already has.
    EXPECT_EQ(FrameSize(host, Box("") + Box("")), Point(3000, 3001));
    // The first message comes once for both boxes, the other two once for each box.
    EXPECT_EQ(host.messages, (std::vector<std::uint32_t>{0x491, 0x659, 0x774, 0x659, 0x774}));

    host.refused = QZ_MSG_GET_NEEDED_SIZE;
    EXPECT_EQ(FrameSize(host, Box("")), Point(3001, 2000));
    host.refused = QZ_MSG_LOAD_TEXT;
    // When the host does not take the text, the box keeps its own size.
    EXPECT_EQ(FrameSize(host, Box("")), Point(3000, 2000));
}

TEST(TextBoxFitting, AutomaticHeightIsMeasuredAtTheWidthOfTheBox)
{
    MeasuringHost host;
    const int widthBefore = host.window.ClientSize().width;
    host.needed = {100, 3000};
    host.extent = {0, 0, 50, 3000};
    // The width stays at 3000 although the text would do with less; only the height follows the
    // text.
    EXPECT_EQ(FrameSize(host, Box("<a:spAutoFit/>")), Point(3000, 3001));
    EXPECT_EQ(host.messages, (std::vector<std::uint32_t>{0x491, 0x659, 0x774, 0x515, 0x514, 0x515}));
    EXPECT_EQ(host.measured, u"t");
    EXPECT_EQ(host.clientWidth, 201);

    host.extent.bottom = 500;
    // Such a box may also shrink: 500 + 1 is less than its own 2000.
    EXPECT_EQ(FrameSize(host, Box("<a:spAutoFit/>")), Point(3000, 501));
    host.refused = QZ_MSG_SET_LAYOUT_WIDTH;
    // Without a layout width the measured extent of 500 is not used, and the height comes from the
    // needed size, 3000 + 1.
    EXPECT_EQ(FrameSize(host, Box("<a:spAutoFit/>")), Point(3000, 3001));
    // Measuring changes the width of the window, which must be as before afterwards, even when a
    // message was refused.
    EXPECT_EQ(host.window.ClientSize().width, widthBefore);
}

TEST(TextBoxFitting, BoxWithoutRoomTakesTheExtentOfItsText)
{
    MeasuringHost host;
    host.extent = {0, 0, 700, 300};
    const std::string narrow =
        Pict("<v:rect stroked='f' style='position:absolute;width:5pt;height:50pt'>" + VmlText("text") + "</v:rect>");
    // The box is 100 wide, less than its insets of 144 on each side, so its own size is given up.
    // The text's extent, one twip larger each way, and the insets of 2 * 144 and 2 * 72 make the
    // new size.
    EXPECT_EQ(FrameSize(host, narrow), Point(701 + 288, 301 + 144));
}

Docx WithStories(const std::string& header, const std::string& footer, const std::string& type = "default")
{
    Docx docx = WithImage(TextParagraph("body") + "<w:sectPr><w:headerReference w:type='" + type +
                          "' r:id='h'/><w:footerReference w:type='" + type + "' r:id='f'/></w:sectPr>");
    // The stories begin with different letters so that the measuring host can note which one it
    // got. Each is a part with its own relationships, so the image must be related to both again.
    docx.Settings("<w:evenAndOddHeaders/>")
        .Header("h", ParagraphXml(RunXml("H") + header))
        .Footer("f", ParagraphXml(RunXml("F") + footer))
        .Relate("image", "image", "media/image.png", "word/h.xml")
        .Relate("image", "image", "media/image.png", "word/f.xml");
    return docx;
}

// An offset in the header counts from its top, 720 below the page's edge, so 50 points on the page
// give 1000 - 720 = 280. Positions on the page need no measuring. Those on the body do, as a high
// header or footer pushes the body in.
TEST(PagePlacement, HeaderObjectsMeasureOnlyWhatTheyDependOn)
{
    const struct {
        std::string style;
        Point odd;
        Point even;
        std::u16string measured{};
    } cases[] = {
        {Across("page", "absolute") + Down("page", "absolute") + "left:5pt;top:50pt", {-1340, 280}, {-1340, 280}},
        {Across("margin", "inside") + Down("page", "outside"), {0, 14120}, {7360, -720}},
        {Across("inner-margin-area", "left") + Down("margin", "top"), {-1440, 2000}, {9360, 2000}, u"H"},
        {Across("left-margin-area", "inside") + Down("margin", "bottom"), {-2000, 11400}, {-1440, 11400}, u"F"},
        {Across("text", "center") + Down("margin", "center"), {3680, 6700}, {3680, 6700}, u"HF"},
        {Across("char", "right") + Down("top-margin-area", "bottom"), {-2000, 1000}, {-2000, 1000}, u"H"},
        {"mso-left-percent:500;" + Down("bottom-margin-area", "top"), {4680, 12400}, {4680, 12400}, u"F"},
    };
    for (const auto& [style, odd, even, measured] : cases) {
        for (const bool isEven : {false, true}) {
            MeasuringHost host;
            // At 2000 the header ends at 2720, below the margin of 1440, and the footer begins at
            // 15840 - 2720 = 13120. Centring in the body between them gives 7920 - 500 - 720 =
            // 6700 and depends on both stories, hence "HF".
            host.extent.bottom = 2000;
            const auto stream = host.Import(WithStories(Floating(style), "", isEven ? "even" : "default"));
            // The story is found under the slot of its page kind. On even pages inside and outside
            // change places: "margin inside" is 0 on an odd page and 9360 - 2000 = 7360 on an even
            // one.
            const auto slot = isEven ? HeaderFooterSlot::kEvenHeader : HeaderFooterSlot::kHeader;
            const PageObjectHead head = stream.sections.at(0).slots[slot].objects.at(0).head;
            EXPECT_EQ(Point(head.x, head.y), isEven ? even : odd) << style;
            EXPECT_EQ(host.measured, measured) << style;
        }
    }
}

TEST(PagePlacement, FooterObjectOnThePageIsNotMovedByItsNeighbours)
{
    MeasuringHost host;
    host.extent.bottom = 2000;
    const auto stream =
        host.Import(WithStories("", Floating(Down("page", "bottom")) + Floating(Down("margin", "bottom"))));
    const auto& objects = stream.sections.at(0).slots[HeaderFooterSlot::kFooter].objects;
    // The page ends 720 below the line from which this offset counts, and the picture is 1000
    // high.
    EXPECT_EQ(objects.at(0).head.y, 720 - 1000);
    EXPECT_EQ(objects.at(1).head.y, -1000);
}

TEST(PagePlacement, ShareOfTheBodyCountsOnceBothStoriesAreMeasured)
{
    const std::string half = Floating(Down("page", "top") + "mso-height-percent:500;mso-height-relative:margin");
    const auto stream = Import(WithStories(half, half));
    const auto& slots = stream.sections.at(0).slots;
    // The header comes first, when the footer has no height yet, so its picture keeps 1000. The
    // footer's picture then gets half of the body, 12960 / 2 = 6480.
    EXPECT_EQ(slots[HeaderFooterSlot::kHeader].objects.at(0).head.height, 1000);
    EXPECT_EQ(slots[HeaderFooterSlot::kFooter].objects.at(0).head.height, 6480);
}

TEST(PagePlacement, FooterGroupIsScaledAndMovedAsAWhole)
{
    const auto stream = Import(WithStories(
        Floating("top:1pt"),
        Pict("<v:group coordsize='10,10' style='" + kFloatingStyle + Across("page", "left") + Down("page", "bottom") +
             "mso-width-percent:1000'>" + VmlPicture("left:5;top:5;width:5;height:5", "id='Member'") + "</v:group>")));
    const PageObject& member = stream.sections.at(0).slots[HeaderFooterSlot::kFooter].objects.at(0);
    // The group becomes as wide as the page, 12240, and its member begins in the middle of it.
    // From the group's top at 720 - 1000 = -280 the member lies another 500 down, which gives 220.
    EXPECT_EQ(Point(member.head.x, member.head.y), Point(6120 - 1440, 220));
    EXPECT_EQ(Point(member.head.width, member.head.height), Point(6120, 500));
    EXPECT_EQ(member.Name(), u"Member");

    // An object that is tied to its paragraph stays in the story's block.
    EXPECT_EQ(stream.Story(0, HeaderFooterSlot::kHeader).blocks.at(0).anchoredObjects.at(0).head.y, 20);
}

} // namespace
} // namespace zk::test
