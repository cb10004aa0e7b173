/*
 * Imports small documents and checks the host paragraph format that comes out: the flag word,
 * indents, spacing, borders, shading and tab stops. ParagraphWith wraps a piece of property XML in
 * a package, runs the import and hands back the first decoded paragraph. Tabs writes tab stops as
 * XML for it, and StopsOf turns the fixed array of stops back into a list. Tests that need a
 * header, columns or the strict vocabulary build their document themselves. Several tests are
 * tables in which unknown, clashing and outsized values stand beside ordinary ones.
 */
#include "support/import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum HostTabKind;

using Stop = std::pair<HostTabKind, int>;

/// On a page whose text is 9360 twips wide.
DecodedParagraph ParagraphWith(std::string_view properties, std::string_view settings = {})
{
    // The checked at(0) turns an import that yields no paragraph into an exception instead of a
    // read past the end.
    return Import(Docx(TextParagraph("x", properties)).Settings(settings)).paragraphs.at(0);
}

// Skips end marks rather than stopping at the first, so a stop stored behind one would still be
// listed and fail the comparison. The limit lets a test look at the leading stops without spelling
// out the default ones that fill the rest.
std::vector<Stop> StopsOf(const HostParagraphFormat& format, std::size_t limit = kHostTabStopCount)
{
    std::vector<Stop> stops;
    for (const HostTabStop& tab : format.tabs) {
        if (!tab.EndsList() && stops.size() < limit)
            stops.emplace_back(tab.kind, tab.position);
    }
    return stops;
}

// Keeps the given order and any duplicates, as sorting and merging is what the import is tested
// for.
std::string Tabs(const std::vector<std::pair<std::string, int>>& stops)
{
    std::string xml = "<w:tabs>";
    for (const auto& [kind, position] : stops)
        xml += "<w:tab w:val='" + kind + "' w:pos='" + std::to_string(position) + "'/>";
    return xml + "</w:tabs>";
}

TEST(ParagraphFormat, AlignmentAndFlagsMakeOneWord)
{
    // The top two bits hold the alignment: 0x8000 centre, 0x4000 right, 0xC000 distributed. 0x0020
    // is set unless widow control is switched off, and an on/off value that is not understood
    // ("perhaps") counts as on. An unknown alignment does not keep the earlier one: "sideways"
    // after "center" falls back to 0x0020. Bidi adds 0x0100 and swaps the sides, so that its
    // default is 0x4000 and "right" clears that bit again.
    const std::pair<const char*, int> cases[] = {
        {"", 0x0020},
        {"<w:keepNext/><w:keepLines w:val='perhaps'/><w:pageBreakBefore/><w:widowControl w:val='off'/>", 0x0019},
        {"<w:jc w:val='center'/>", 0x8020},
        {"<w:jc w:val='end'/>", 0x4020},
        {"<w:jc w:val='distribute'/>", 0xC020},
        {"<w:jc w:val='lowKashida'/>", 0xC220},
        {"<w:jc w:val='center'/><w:jc w:val='sideways'/>", 0x0020},
        {"<w:bidi/>", 0x4120},
        {"<w:bidi/><w:jc w:val='right'/>", 0x0120},
    };
    for (const auto& [properties, flags] : cases)
        EXPECT_EQ(ParagraphWith(properties).flags.ToWord(), flags) << properties;
}

TEST(ParagraphFormat, IndentsStayOnThePageAndInTheirFields)
{
    // A hanging indent beats a first-line indent in either attribute order. It is cut to the left
    // indent, so that the first line does not start off the page: 300 with 720 hanging gives -300.
    // Negative values become 0, and large ones stop at 32767 instead of wrapping; cut to 16 bits,
    // 65536 would have become 0.
    const std::pair<std::string, std::array<int, 3>> cases[] = {
        {"w:left='1in' w:right='200' w:firstLine='360'", {1440, 200, 360}},
        {"w:start='900' w:hanging='720' w:firstLine='360'", {900, 0, -720}},
        {"w:start='900' w:firstLine='360' w:hanging='720'", {900, 0, -720}},
        {"w:left='300' w:hanging='720'", {300, 0, -300}},
        {"w:left='-200' w:end='-1' w:hanging='720'", {0, 0, 0}},
        {"w:left='900' w:hanging='-720'", {900, 0, 0}},
        {"w:left='70000' w:right='65536' w:firstLine='40000'", {32767, 32767, 32767}},
    };
    for (const auto& [attributes, indents] : cases) {
        const auto format = ParagraphWith("<w:ind " + attributes + "/>");
        EXPECT_EQ((std::array<int, 3>{format.leftIndent, format.rightIndent, format.firstLineIndent}), indents)
            << attributes;
    }
}

TEST(ParagraphFormat, TheStrictVocabularyHasNoLeftIndent)
{
    // The strict vocabulary names this side "start", so "left" is ignored while "end" still
    // counts.
    const auto stream = Import(Docx(TextParagraph("x", "<w:ind w:left='500' w:end='300'/>"), Conformance::kStrict));
    EXPECT_EQ(stream.paragraphs[0].leftIndent, 0);
    EXPECT_EQ(stream.paragraphs[0].rightIndent, 300);
}

TEST(ParagraphFormat, LineSpacingIsAPercentageOrTwips)
{
    // Without the 0x8000 bit the value is a percentage of a 240 line: 276 / 240 gives 115. With
    // it, the low 15 bits are twips. An unknown rule is read as the percentage, and "at least 0"
    // as plain 100. A negative line means an exact height. The caps 0x7FFF and 0xFFFF keep a huge
    // number from spilling into or out of the mark bit, even for the smallest 32-bit value, whose
    // negation does not fit its type.
    const std::tuple<std::string, int, bool> cases[] = {
        {"w:line='276'", 115, false},
        {"w:line='360' w:lineRule='odd'", 150, false},
        {"w:line='300' w:lineRule='atLeast'", 0x8000 | 300, false},
        {"w:line='0' w:lineRule='atLeast'", 100, false},
        {"w:line='240' w:lineRule='exact'", 0x8000 | 240, true},
        {"w:line='-240'", 0x8000 | 240, true},
        {"w:line='2000000000'", 0x7FFF, false},
        {"w:line='-2147483648'", 0xFFFF, true},
    };
    for (const auto& [attributes, spacing, exact] : cases) {
        const auto format = ParagraphWith("<w:spacing " + attributes + "/>");
        EXPECT_EQ(format.lineSpacing, spacing) << attributes;
        EXPECT_EQ(format.flags.Has(HostParagraphFlag::kExactLineHeight), exact) << attributes;
    }
}

TEST(ParagraphFormat, AutomaticSpacingIsNoneUnlessTheSettingsObject)
{
    // Automatic spacing overrides the stated 100 with 0 until the compatibility setting turns it
    // off; then the 100 counts again. The 99999 is cut to what a signed 16-bit field holds.
    const auto spacing = "<w:spacing w:before='100' w:beforeAutospacing='1' w:after='99999'/>";
    EXPECT_EQ(ParagraphWith(spacing).spaceBefore, 0);
    EXPECT_EQ(ParagraphWith(spacing).spaceAfter, 32767);
    EXPECT_EQ(ParagraphWith(spacing, "<w:compat><w:doNotUseHTMLParagraphAutoSpacing/></w:compat>").spaceBefore, 100);
}

TEST(ParagraphFormat, TheFirstDrawnSideGivesTheBorderItsLine)
{
    // The top is not drawn despite its size, and the bottom goes before the left: its size of 4
    // eighths of a point gives 10 twips, where the left side's 24 would give 60. Its 3 points of
    // space become 60 twips, and its colour is stored with the bytes reversed, red lowest. In the
    // flags, 0x0001 is the left side, 0x0008 the bottom and 0x0040 the double line.
    const auto format = ParagraphWith("<w:pBdr><w:top w:val='nil' w:sz='48'/><w:left w:val='single' w:sz='24'/>"
                                      "<w:bottom w:val='double' w:sz='4' w:space='3' w:color='FF0080'/></w:pBdr>");
    EXPECT_EQ(format.borderFlags.ToWord(), 0x02C9);
    EXPECT_EQ(format.borderWidth, 10);
    EXPECT_EQ(format.borderDistance, 60);
    EXPECT_EQ(format.label.borderColor, 0x8000FFu);

    // One eighth of a point would be 2.5 twips, but the line comes out no thinner than 5. "end"
    // sets 0x0002, and the line between takes away 0x0080.
    const auto thin =
        ParagraphWith("<w:pBdr><w:end w:val='single' w:sz='1' w:color='auto'/><w:between w:val='single'/></w:pBdr>");
    EXPECT_EQ(thin.borderFlags.ToWord(), 0x0222);
    EXPECT_EQ(thin.borderWidth, 5);
    EXPECT_EQ(thin.label.borderColor, kHostAutoColor);
}

TEST(ParagraphFormat, OnlyALineBetweenDrawsOneBetweenParagraphs)
{
    // 0x0080 says that nothing is drawn between paragraphs. "none" sets it even when a size is
    // given, so the style decides and not the width.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"<w:between w:val='nil'/>", true},
        {"<w:between w:val='none' w:sz='4'/>", true},
        {"<w:between w:val='single' w:sz='4'/>", false},
    };
    for (const auto& [between, isNoneBetween] : cases) {
        const auto format = ParagraphWith(
            "<w:pBdr><w:top w:val='single' w:sz='4'/><w:bottom w:val='single' w:sz='4'/>" + between + "</w:pBdr>");
        EXPECT_EQ(format.borderFlags.ToWord(), isNoneBetween ? 0x02AC : 0x022C) << between;
    }
}

TEST(ParagraphFormat, AShadingBecomesOneColour)
{
    // Results are in blue-green-red order. A percentage mixes colour into fill: 20% black on white
    // leaves 255 * 0.8 = 204, or 0xCC. "pct12" stands for 12.5%: 31.875 parts of red and 223.125
    // of blue are cut to 0x1F and 0xDF. A stripe pattern falls back to its fill, but an unknown
    // pattern gives no colour at all.
    const std::pair<std::string, Color> cases[] = {
        {"w:val='clear' w:color='FF0000' w:fill='00FF00'", 0x00FF00},
        {"w:val='clear' w:fill='auto'", kHostNoColor},
        {"w:val='solid' w:color='FF0000' w:fill='00FF00'", 0x0000FF},
        {"w:val='pct20' w:color='auto' w:fill='auto'", 0xCCCCCC},
        {"w:val='pct12' w:color='FF0000' w:fill='0000FF'", 0xDF001F},
        {"w:val='horzStripe' w:color='FF0000' w:fill='0000FF'", 0xFF0000},
        {"w:val='tartan' w:fill='0000FF'", kHostNoColor},
    };
    for (const auto& [attributes, color] : cases)
        EXPECT_EQ(ParagraphWith("<w:shd " + attributes + "/>").label.shadingColor, color) << attributes;
}

TEST(ParagraphTabs, OwnStopsAreSortedAndFollowedByDefaultOnes)
{
    // The left indent adds a stop of its own at 360. The bar and the stop at 0 are dropped, the
    // later of two stops at 1000 wins, and "clear" removes the one at 1700.
    const auto format = ParagraphWith("<w:ind w:left='360'/>" + Tabs({{"decimal", 2140},
                                                                      {"bar", 500},
                                                                      {"left", 0},
                                                                      {"left", 1000},
                                                                      {"center", 1000},
                                                                      {"end", 1500},
                                                                      {"left", 1700},
                                                                      {"clear", 1700},
                                                                      {"left", 32767}}));
    // The default stop at 2160 is left out, as it would lie just 20 twips behind the decimal one.
    // The stop at 32767 does not hold back the defaults either.
    EXPECT_THAT(StopsOf(format, 6), ElementsAre(Pair(kLeft, 360), Pair(kCenter, 1000), Pair(kRight, 1500),
                                                Pair(kDecimal, 2140), Pair(kLeft, 2880), Pair(kLeft, 3600)));
    EXPECT_EQ(StopsOf(format).size(), kHostTabStopCount);

    // Right-to-left text mirrors the kinds: "start" becomes a right stop, and so do the defaults.
    EXPECT_THAT(StopsOf(ParagraphWith("<w:bidi/>" + Tabs({{"start", 100}, {"end", 200}})), 3),
                ElementsAre(Pair(kRight, 100), Pair(kLeft, 200), Pair(kRight, 720)));
}

TEST(ParagraphTabs, OfTooManyStopsTheFirstAreKept)
{
    std::vector<std::pair<std::string, int>> stops;
    // 300 stops in descending order, so that keeping the first in document order would give the
    // wrong ones. Sorted, and with the indent's 15 put in, they run 10, 15, 20, 30 and so on,
    // which makes the fourteenth 130.
    for (int position = 3000; position > 0; position -= 10)
        stops.emplace_back("center", position);
    const auto kept = StopsOf(ParagraphWith(Tabs(stops) + "<w:ind w:left='15'/>"));
    ASSERT_EQ(kept.size(), kHostTabStopCount);
    EXPECT_EQ(kept[1], Stop(kLeft, 15));
    EXPECT_EQ(kept.back(), Stop(kCenter, 130));
}

TEST(ParagraphTabs, ARightStopAtTheEdgeIsBoundToIt)
{
    // The right indent moves the edge to 9360 - 100 = 9260. The right stop lies 4 twips before it
    // and becomes a margin stop, whose position is 0. Nothing follows it: the stop at 9300 is past
    // the edge, and no defaults are added.
    const std::string tabs = Tabs({{"center", 4680}, {"right", 9256}, {"left", 9300}}) + "<w:ind w:right='100'/>";
    EXPECT_THAT(StopsOf(ParagraphWith(tabs)), ElementsAre(Pair(kCenter, 4680), Pair(kRightMargin, 0)));

    // With a gap of 720 a column is (9360 - 720) / 2 = 4320 wide. The stop is exactly at that
    // edge, yet it stays an ordinary one when there are several columns.
    const auto columns =
        ImportBody(TextParagraph("x", Tabs({{"right", 4320}})) + "<w:sectPr><w:cols w:num='2'/></w:sectPr>");
    EXPECT_THAT(StopsOf(columns.paragraphs[0], 1), ElementsAre(Pair(kRight, 4320)));
}

TEST(ParagraphTabs, AHeaderPullsItsFirstStopPastTheEdgeInside)
{
    // 9900 is past the text width of 9360 and moves to one twip inside it, still as a right stop.
    // The second stop keeps its place.
    const auto stream = Import(Docx("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='top'/></w:sectPr>")
                                   .Header("top", TextParagraph("x", Tabs({{"right", 9900}, {"left", 9950}}))));
    EXPECT_THAT(StopsOf(stream.Story(0, HeaderFooterSlot::kHeader).paragraphs.at(0), 2),
                ElementsAre(Pair(kRight, 9359), Pair(kLeft, 9950)));
}

TEST(ParagraphTabs, TheSettingsGovernTheStopsThatAreAdded)
{
    // The first line starts at 1500 - 700 = 800. Normally the indent itself is a stop; with
    // noTabHangInd the list begins with the first multiple of 720 past 800.
    const auto hanging = "<w:ind w:left='1500' w:hanging='700'/>";
    EXPECT_THAT(StopsOf(ParagraphWith(hanging), 2), ElementsAre(Pair(kLeft, 1500), Pair(kLeft, 2160)));
    EXPECT_THAT(StopsOf(ParagraphWith(hanging, "<w:compat><w:noTabHangInd/></w:compat>"), 2),
                ElementsAre(Pair(kLeft, 1440), Pair(kLeft, 2160)));
    // An interval of 0 adds no default stops, and the import must not loop on it.
    EXPECT_THAT(StopsOf(ParagraphWith(hanging, "<w:defaultTabStop w:val='0'/>")), ElementsAre(Pair(kLeft, 1500)));
    // The next multiple, 48000, does not fit a signed 16-bit position, so the list ends early.
    EXPECT_THAT(StopsOf(ParagraphWith("", "<w:defaultTabStop w:val='16000'/>")),
                ElementsAre(Pair(kLeft, 16000), Pair(kLeft, 32000)));
}

} // namespace
} // namespace zk::test
