/*
 * Builds small documents from WordprocessingML strings, imports them and checks the list labels
 * that the decoded paragraphs carry. Level, Num and List write the numbering part, while Item
 * writes a body paragraph that refers to it; Docx joins the two and Import returns the decoded
 * stream. The parts are tied together by ids alone, so an item whose num or level does not exist
 * ends up without a label. The tests share only constant text, and each import counts from the
 * beginning.
 */
#include "support/import.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

// The values go unescaped between single quotes, so a text may hold a character reference such as
// &#xF0A8; but no apostrophe.
std::string Level(int index, const std::string& format, const std::string& text, const std::string& more = {})
{
    return "<w:lvl w:ilvl='" + std::to_string(index) + "'><w:numFmt w:val='" + format + "'/><w:lvlText w:val='" + text +
           "'/>" + more + "</w:lvl>";
}

// The id and the list are separate because several nums may use one list: nums 3 and 4 below both
// refer to list 1 and differ only in their overrides.
std::string Num(int id, int list, const std::string& overrides = {})
{
    return "<w:num w:numId='" + std::to_string(id) + "'><w:abstractNumId w:val='" + std::to_string(list) + "'/>" +
           overrides + "</w:num>";
}

/// A list and a num, both with this id.
std::string List(int id, const std::string& content)
{
    return "<w:abstractNum w:abstractNumId='" + std::to_string(id) + "'>" + content + "</w:abstractNum>" + Num(id, id);
}

// The further properties go behind the numbering inside the same paragraph properties, which lets
// an item override what its level sets.
std::string Item(int num, int level, const std::string& text = "item", const std::string& properties = {})
{
    return TextParagraph(text, "<w:numPr><w:ilvl w:val='" + std::to_string(level) + "'/><w:numId w:val='" +
                                   std::to_string(num) + "'/></w:numPr>" + properties);
}

/// For each label its number, after "r" where it restarts and "c" where it continues.
std::vector<std::string> Numbers(const DecodedStory& story)
{
    std::vector<std::string> numbers;
    for (const DecodedParagraph& paragraph : story.paragraphs) {
        const HostListAttributes& label = paragraph.label;
        // Paragraphs without a label add no entry, so an index in the result is the paragraph's
        // index only where every paragraph has one.
        if (label.kind != HostListKind::kNone)
            numbers.push_back(std::string(label.flags.Has(HostListFlag::kRestart) ? "r" : "") +
                              (label.flags.Has(HostListFlag::kContinue) ? "c" : "") + std::to_string(label.number));
    }
    return numbers;
}

const std::string kThreeLevels = Level(0, "decimal", "%1.") + Level(1, "decimal", "%2.") + Level(2, "decimal", "%3.");

TEST(ListLabels, CountAsTheListSays)
{
    const std::string startAt5 = "<w:lvlOverride w:ilvl='0'><w:startOverride w:val='5'/></w:lvlOverride>";
    const std::string subStartAt5 = "<w:lvlOverride w:ilvl='1'><w:startOverride w:val='5'/></w:lvlOverride>";
    // In list 5 the second level never restarts, and list 6 begins at 4000, a number that Roman
    // numerals cannot show here.
    const std::string numbering =
        List(1, kThreeLevels) + List(2, kThreeLevels) + Num(3, 1, startAt5) + Num(4, 1, subStartAt5) +
        List(5, Level(0, "decimal", "%1") + Level(1, "decimal", "%2", "<w:lvlRestart w:val='0'/>")) +
        List(6, Level(0, "upperRoman", "%1", "<w:start w:val='4000'/>"));
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> items;
        // An item carries the number with which its run began, not its own: three items in a row
        // are 1, 2 and 3 but give "c1" three times. Returning to list 1 after list 2 needs a new
        // run, hence "r2".
        std::vector<std::string> numbers;
    } cases[] = {
        {"a run carries its first number", {{1, 0}, {1, 0}, {1, 0}}, {"c1", "c1", "c1"}},
        {"another list interrupts", {{1, 0}, {2, 0}, {1, 0}}, {"c1", "r1", "r2"}},
        {"a start override holds once", {{1, 0}, {3, 0}, {3, 0}}, {"c1", "r5", "c5"}},
        {"and where the level restarts anyway", {{1, 1}, {1, 0}, {4, 1}}, {"c1", "c2", "r5"}},
        {"a higher item restarts", {{1, 0}, {1, 1}, {1, 1}, {1, 0}, {1, 1}}, {"c1", "c1", "c1", "c1", "r1"}},
        {"unless the level never does", {{5, 0}, {5, 1}, {5, 0}, {5, 1}}, {"c1", "c1", "c1", "c2"}},
        {"a skipped level counts as used", {{1, 0}, {1, 2}, {1, 1}}, {"c1", "c1", "c2"}},
        {"Roman numbers end below 4000", {{6, 0}}, {"c1"}},
        {"no such num or level", {{0, 0}, {9, 0}, {1, 9}, {1, -1}}, {}},
    };
    for (const auto& [what, items, numbers] : cases) {
        std::string body;
        // In the case of the skipped level, the item on level 2 uses up number 1 of level 1, so
        // the next item there gets 2. For the same reason {1, 1} before {1, 0} makes the latter
        // "c2".
        for (const auto& [num, level] : items)
            body += Item(num, level);
        EXPECT_EQ(Numbers(Import(Docx(body).Numbering(numbering))), numbers) << what;
    }
}

TEST(ListLabels, AreStoredWithTheirKindLevelAndSuffix)
{
    const auto stream =
        Import(Docx(Item(1, 1))
                   .Numbering(List(1, Level(1, "lowerRoman", "(%2)", "<w:start w:val='3'/><w:suff w:val='space'/>"))));

    // The level is stored counting from 1, so w:ilvl 1 becomes 2, and the suffix is the space, 32.
    // Each bracket is a single character and stands in the record itself, low byte first, which
    // needs no entry among the strings.
    EXPECT_THAT(BytesOf(stream.paragraphs[0].label).first(24),
                ElementsAre(7, 0, 2, 0, 32, 0x06, 0, 3, 0, '(', 0, ')', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

// Only what surrounds the level's own number is kept. The parent's number is left to the outline
// flag, which is set where the text starts with "%1", and anything from a further placeholder on
// is cut: "%1.%2.%3" keeps just the dot behind %2.
TEST(ListLabels, KeepTheTextsAroundTheirOwnNumber)
{
    const struct {
        std::string parent, level;
        bool afterParent;
        std::u16string before, after;
    } cases[] = {
        {"%1.", "Chapter %2 of:", true, u"Chapter ", u" of:"},
        {"%1.", "%1.%2.%3", true, u"", u"."},
        {"%1.", "%1-%2", true, u"-", u""},
        {"%1", "%1.x.%2)%1", true, u".x.", u")"},
        {"%1", "%1.%2", false, u"", u""},
    };
    for (const auto& c : cases) {
        const auto stream =
            Import(Docx((c.afterParent ? Item(1, 0) : "") + Item(1, 1, "child"))
                       .Numbering(List(1, Level(0, "decimal", c.parent) + Level(1, "decimal", c.level))));
        const HostListAttributes& label = stream.ParagraphWith(u"child").label;
        // A single character is kept in the label and a longer text among the block's strings.
        // Joining both lets a case state its text without saying where it is stored; a character
        // of 0 adds nothing.
        const auto text = [&](char16_t single, std::uint16_t id) {
            return std::u16string(single != 0, single) + std::u16string(stream.blocks[0].strings.GetAt(id));
        };
        EXPECT_EQ(text(label.charBefore, label.textBeforeId), c.before) << c.level;
        EXPECT_EQ(text(label.charAfter, label.textAfterId), c.after) << c.level;
        EXPECT_EQ(label.flags.Has(HostListFlag::kOutline), c.level.starts_with("%1")) << c.level;
    }
}

TEST(ListLabels, ABulletTakesTheLevelsFontWhileTheTextKeepsItsOwn)
{
    const std::string look = "<w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr>"
                             "<w:rPr><w:rFonts w:ascii='Symbol' w:hAnsi='Symbol'/><w:sz w:val='30'/></w:rPr>";

    const auto stream = Import(
        Docx(Item(1, 0, "item", "<w:ind w:left='1000'/>")).Numbering(List(1, Level(0, "bullet", "&#xF0A8;", look))));

    const DecodedParagraph& item = stream.paragraphs[0];
    EXPECT_EQ(item.label.kind, HostListKind::kBullet);
    // Symbol fonts have their characters at U+F000 and up, so U+F0A8 becomes the font's own code
    // 0xA8.
    EXPECT_EQ(item.label.bullet, u'\xA8');
    EXPECT_EQ(item.label.ansiBullet, 0xA8);
    // The size of 30 half-points is 15 points, or 300 twips.
    EXPECT_EQ(item.label.bulletSize, 300);
    EXPECT_EQ(stream.blocks[0].strings.GetAt(item.label.bulletFontId), u"Symbol");
    // The two indents are merged one by one: the left one comes from the paragraph and replaces
    // the level's 720, while the hanging 360 still comes from the level.
    EXPECT_EQ(item.leftIndent, 1000);
    EXPECT_EQ(item.firstLineIndent, -360);
    // The text keeps 10 points, so the level's run format reaches the bullet alone.
    EXPECT_EQ(stream.RunWith(u"item").format.height, -200);
}

TEST(ListLabels, LegalNumberingMakesNumbersDecimalAndLeavesBulletsAlone)
{
    const std::string legal = "<w:isLgl/>";
    const auto stream =
        Import(Docx(Item(1, 0) + Item(1, 1))
                   .Numbering(List(1, Level(0, "upperRoman", "%1.", legal) + Level(1, "bullet", "-", legal))));

    EXPECT_EQ(stream.paragraphs[0].label.kind, HostListKind::kDecimal);
    EXPECT_EQ(stream.paragraphs[1].label.kind, HostListKind::kBullet);
    EXPECT_EQ(stream.paragraphs[1].label.bullet, u'-');
    EXPECT_EQ(stream.text, u"item\nitem\n");
}

TEST(ListLabels, ALevelThatShowsNothingLeavesItsTextAndSuffix)
{
    const auto stream = Import(Docx(Item(1, 0, "a") + Item(1, 1, "b") + Item(1, 2, "c"))
                                   .Numbering(List(1, Level(0, "none", "Step %1:") + Level(1, "bullet", "") +
                                                          Level(2, "none", std::string(70000, 'x') + "%3"))));

    // A level of kind "none" writes its text and a tab into the paragraph, without the number and
    // what follows it. The empty bullet leaves only its tab. The third text is cut before its
    // placeholder and becomes a label, so nothing is added to "c".
    EXPECT_EQ(stream.text, u"Step \ta\n\tb\nc\n") << "an endless label is cut, and is then a bullet";
}

TEST(ListLabels, AListWithoutLevelsTakesThoseOfItsTemplateAndAFooterCountsAfresh)
{
    const std::string shared = "<w:tmpl w:val='0A1B2C3D'/>";
    const std::string section = "<w:sectPr><w:footerReference w:type='default' r:id='footer'/></w:sectPr>";

    // List 1 has no levels of its own and finds them in list 2 through the common template id. The
    // counts stay apart all the same, so the third item is 2 in list 1.
    const auto stream = Import(Docx(Item(1, 0) + Item(2, 0) + Item(1, 0) + section)
                                   .Numbering(List(1, shared) + List(2, shared + Level(0, "upperLetter", "%1")))
                                   .Footer("footer", Item(1, 0)));

    EXPECT_EQ(stream.paragraphs[0].label.kind, HostListKind::kUpperLetter);
    EXPECT_THAT(Numbers(stream), ElementsAre("c1", "r1", "r2"));
    EXPECT_THAT(Numbers(stream.Story(0, HeaderFooterSlot::kFooter)), ElementsAre("c1"));
}

} // namespace
} // namespace zk::test
