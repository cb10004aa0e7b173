/*
 * Turns list labels of paragraphs into a numbering part and checks the definitions, instances and
 * level markup that come out. Most tests build a host stream in memory: Number and Bullet make a
 * paragraph format, and ExportItems gives each format a paragraph of its own and exports the
 * stream. The last test starts from a docx instead and sends it through import and export.
 */
#include "support/export.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

// Levels count from 1 here and from 0 in the output, so Number(1) is written as w:ilvl 0. The
// indents come out as w:left 720 and w:hanging 360, and a list that begins with such an item
// starts at 4.
HostParagraphFormat Number(std::uint16_t level, Flags<HostListFlag> flags = {}, char16_t after = u'.')
{
    HostParagraphFormat format;
    format.leftIndent = 720;
    format.firstLineIndent = -360;
    format.label = {.kind = HostListKind::kDecimal,
                    .level = level,
                    .suffix = HostListSuffix::kTab,
                    .flags = flags,
                    .number = 4,
                    .charAfter = after};
    return format;
}

// Keeps the indents, level and suffix of Number, so two bullets of one level differ in nothing but
// their character.
HostParagraphFormat Bullet(std::uint16_t level, std::uint8_t character)
{
    HostParagraphFormat format = Number(level);
    format.label.kind = HostListKind::kBullet;
    format.label.ansiBullet = character;
    return format;
}

// Needs at least one format: for none, size() - 1 would wrap round to a huge length. Three formats
// give two line breaks and thus three paragraphs, and paragraph i refers to its format by i + 1.
XmlPackage ExportItems(const std::vector<HostParagraphFormat>& formats)
{
    StreamBuilder stream;
    stream.AddStyle(u"Normal");
    HostBlock& block = stream.AddBlock(std::u16string(formats.size() - 1, u'\n'));
    block.paragraphFormats = formats;
    for (std::size_t i = 0; i < formats.size(); ++i)
        block.paragraphs[i].format = Narrow<std::uint16_t>(i + 1);
    return Export(stream);
}

TEST(Numbering, ItemsShareANumWhileTheirListGoesOn)
{
    HostParagraphFormat letters = Number(1), unknown = Number(1);
    letters.label.kind = HostListKind::kLowerLetter;
    unknown.label.kind = static_cast<HostListKind>(8);
    const struct {
        const char* what;
        std::vector<HostParagraphFormat> items;
        // One digit for each item that has a list, in the order of the text: "122" means that the
        // second item began a new w:num and the third went on with it.
        std::string nums;
        // Can be lower than the number of nums: "1212" is two nums over one w:abstractNum, as only
        // the closing character differs.
        std::size_t definitions;
    } cases[] = {
        {"one list", {Number(1), Number(2), Number(1)}, "111", 1},
        {"a restart", {Number(1), Number(1, HostListFlag::kRestart), Number(1)}, "122", 2},
        {"another kind of number", {Number(1), letters}, "12", 2},
        {"another look", {Number(1), Number(1, {}, u')'), Number(1), Number(1, {}, u')')}, "1212", 1},
        {"a skipped level", {Number(1), Number(3), Number(2)}, "112", 2},
        {"bullets", {Bullet(1, 0xA7), Bullet(2, 0xA8), Bullet(1, 0xA8), Bullet(1, 0xA7)}, "1121", 2},
        {"labels that are none", {Number(1), unknown, Number(10)}, "1", 1},
    };
    for (const auto& c : cases) {
        const XmlPackage package = ExportItems(c.items);
        std::string nums = package.Document().Text("//w:numId/@w:val");
        // An id of 0 means no list and must leave no digit. This works on digits and not on ids,
        // so a case has to stay below ten nums.
        std::erase(nums, '0');
        EXPECT_EQ(nums, c.nums) << c.what;
        EXPECT_EQ(package.Part("word/numbering.xml").Count("//w:abstractNum"), c.definitions) << c.what;
    }
}

TEST(Numbering, ALevelIsWrittenInTheOrderOfTheSchema)
{
    EXPECT_EQ(ExportItems({Number(1)}).Part("word/numbering.xml").Markup("//w:abstractNum/*"),
              "<w:multiLevelType w:val='singleLevel'/><w:lvl w:ilvl='0'><w:start w:val='4'/>"
              "<w:numFmt w:val='decimal'/><w:suff w:val='tab'/><w:lvlText w:val='%1.'/>"
              "<w:pPr><w:tabs><w:tab w:val='num' w:pos='720'/></w:tabs><w:ind w:left='720' w:hanging='360'/></w:pPr>"
              "<w:rPr><w:rFonts w:hint='default' w:ascii='Arial' w:hAnsi='Arial' w:eastAsia='Arial' w:cs='Arial'/>"
              "<w:b w:val='off'/><w:i w:val='off'/><w:strike w:val='off'/><w:color w:val='auto'/>"
              "<w:position w:val='0'/><w:sz w:val='20'/><w:u w:val='none'/>"
              "<w:shd w:val='clear' w:color='auto' w:fill='auto'/></w:rPr></w:lvl>");
    // A format without a label must not bring in an empty numbering part.
    EXPECT_FALSE(ExportItems({HostParagraphFormat()}).Has("word/numbering.xml"));
}

TEST(Numbering, ALabelsSizeIsRoundedAndDefaultsToTwelvePoints)
{
    // The font height of 200 in this case would give 20 by itself, so the expected 21 shows that
    // bulletSize goes before the font.
    HostParagraphFormat bullet = Bullet(1, 0);
    bullet.label.bulletSize = 205;
    // Heights are in twentieths of a point and w:sz in half points: 205 / 10 = 20.5 is rounded up
    // to 21, and 204 gives 20. The sign of the height plays no part.
    const struct {
        HostParagraphFormat item;
        std::int16_t height;
        std::string size;
    } cases[] = {{Number(1), -205, "21"}, {Number(1), -204, "20"}, {Number(1), 0, "24"}, {bullet, -200, "21"}};
    for (const auto& c : cases) {
        StreamBuilder stream;
        stream.AddStyle(u"Normal");
        HostBlock& block = stream.AddBlock(u"");
        block.paragraphFormats = {c.item};
        block.fonts.front().height = c.height;
        EXPECT_EQ(Export(stream).Part("word/numbering.xml").Value("//w:lvl/w:rPr/w:sz/@w:val"), c.size) << c.height;
    }
}

// The two items of level 1 count 4 and 5. The restart at level 2 makes a second definition, whose
// first level has to start at 5, or the numbers below it would show 4 in front again.
TEST(Numbering, ARestartedOutlineLevelKeepsTheCountOfThoseAboveIt)
{
    const Flags outline = HostListFlag::kOutline;

    const Xml numbering = ExportItems({Number(1, outline), Number(1, outline),
                                       Number(2, outline | HostListFlag::kRestart), Number(2, outline, u')')})
                              .Part("word/numbering.xml");

    EXPECT_EQ(numbering.Value("//w:abstractNum[2]/w:lvl[1]/w:start/@w:val"), "5");
    // No item stands at level 3, yet its text is filled in with the pattern of the outline.
    EXPECT_EQ(numbering.Value("//w:abstractNum[2]/w:lvl[3]/w:lvlText/@w:val"), "%1.%2.%3.");
    // Another closing character is only another look, so the third num overrides the one level
    // that differs.
    EXPECT_EQ(numbering.Value("//w:num[3]/w:lvlOverride[@w:ilvl='1']/w:lvl/w:lvlText/@w:val"), "%1.%2)");
}

TEST(Numbering, NumberedStylesAndNamedBulletFontsSurviveARoundTrip)
{
    const auto style = [](const std::string& id, const std::string& num) {
        return "<w:style w:type='paragraph' w:styleId='" + id + "'><w:name w:val='" + id +
               "'/><w:pPr><w:numPr><w:numId w:val='" + num + "'/></w:numPr></w:pPr></w:style>";
    };
    const auto list = [](const std::string& id, const std::string& level) {
        return "<w:abstractNum w:abstractNumId='" + id + "'><w:lvl w:ilvl='0'>" + level +
               "</w:lvl></w:abstractNum><w:num w:numId='" + id + "'><w:abstractNumId w:val='" + id + "'/></w:num>";
    };

    const Xml numbering =
        RoundTrip(Docx()
                      .Styles("<w:style w:type='paragraph' w:default='1' w:styleId='Normal'/>" + style("Step", "1") +
                              style("Tick", "2"))
                      .Numbering(list("1", "<w:start w:val='3'/><w:lvlText w:val='Step %1'/>") +
                                 list("2", "<w:numFmt w:val='bullet'/><w:lvlText w:val='&#xF0FC;'/>"
                                           "<w:rPr><w:rFonts w:ascii='Wingdings' w:hAnsi='Wingdings'/></w:rPr>")))
            .Part("word/numbering.xml");

    EXPECT_THAT(numbering.Values("//w:pStyle/@w:val"), ElementsAre("Step", "Tick"));
    EXPECT_THAT(numbering.Values("//w:lvlText/@w:val"), ElementsAre("Step %1", "\uF0FC"));
    // The first list asks for a start of 3 and the second for none. Both come out with 1, as no
    // paragraph of the text has used them.
    EXPECT_THAT(numbering.Values("//w:start/@w:val"), ElementsAre("1", "1")) << "a style counts nothing";
    EXPECT_EQ(numbering.Value("//w:abstractNum[2]//w:rFonts/@w:ascii"), "Wingdings");
}

} // namespace
} // namespace zk::test
