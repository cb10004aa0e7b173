/*
 * Imports a single run with the given properties and checks its font record, baseline offset and
 * colours. RunWith does the import and always supplies the same small theme, so the colour cases
 * can name theme colours without building a package of their own. The last test builds a whole
 * paragraph instead, because the format of the paragraph mark is not part of a run.
 */
#include "support/import.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

DecodedRun RunWith(std::string_view properties)
{
    // The theme defines accent2 alone, so that accent1 can serve as a theme colour that is not
    // found.
    const auto theme = "<a:themeElements><a:clrScheme name='c'><a:accent2><a:srgbClr val='0000FF'/></a:accent2>"
                       "</a:clrScheme></a:themeElements>";
    return Import(Docx(ParagraphXml(RunXml("x", properties))).Theme(theme)).runs.at(0);
}

TEST(RunFormat, TheFontRecordCarriesSizeAndEmphasis)
{
    struct Case {
        const char* properties;
        std::array<int, 5> heightWeightItalicUnderlineStrike;
    };
    // Heights are negative twips: 12pt gives -240, and the default is 10 points. The
    // complex-script properties bCs, iCs and szCs count only together with w:cs, which in turn
    // makes the run ignore b and sz. A size that is no number is ignored, while a huge one stops
    // at -32768. An unknown underline still draws a single line.
    const Case cases[] = {
        {"", {-200, 400, 0, 0, 0}},
        {"<w:b/><w:i w:val='perhaps'/><w:strike/><w:sz w:val='12pt'/><w:u w:val='thick'/>", {-240, 700, 1, 1, 1}},
        {"<w:b w:val='0'/><w:bCs/><w:dstrike/><w:szCs w:val='40'/><w:u w:val='double'/>", {-200, 400, 0, 2, 1}},
        {"<w:cs/><w:b/><w:iCs/><w:sz w:val='30'/><w:szCs w:val='40'/><w:u w:val='words'/>", {-400, 400, 1, 5, 0}},
        {"<w:sz w:val='large'/><w:u w:val='squiggly'/>", {-200, 400, 0, 1, 0}},
        {"<w:sz w:val='2000000000'/><w:u w:val='wave'/>", {-32768, 400, 0, 0, 0}},
    };
    for (const auto& [properties, expected] : cases) {
        const HostFont font = RunWith(properties).format;
        EXPECT_EQ((std::array<int, 5>{font.height, font.weight, font.italic, font.underline.ToWord(), font.strikeOut}),
                  expected)
            << properties;
    }
}

TEST(RunFormat, PositionAndVerticalAlignmentAddUp)
{
    // Positions are half points, so 6 gives 60 twips. Superscript adds a quarter of the font
    // height, 60 + 240 / 4 = 120, and subscript takes one away, -200 / 4 = -50. The sum is held
    // within 960 either way. An unreadable position leaves the earlier one alone, but one without
    // a value resets it to 0.
    const std::pair<const char*, int> cases[] = {
        {"<w:position w:val='6'/>", 60},
        {"<w:position w:val='6'/><w:sz w:val='24'/><w:vertAlign w:val='superscript'/>", 120},
        {"<w:vertAlign w:val='subscript'/>", -50},
        {"<w:position w:val='200'/>", 960},
        {"<w:position w:val='-2000000000'/>", -960},
        {"<w:position w:val='6'/><w:position w:val='high'/>", 60},
        {"<w:position w:val='6'/><w:position/>", 0},
    };
    for (const auto& [properties, offset] : cases)
        EXPECT_EQ(RunWith(properties).baselineOffset, offset) << properties;
}

TEST(RunFormat, ColoursComeFromTheRunTheThemeOrTheContrast)
{
    // Colours are stored blue first. An explicit text colour beats the theme, while "auto" lets
    // the theme decide; for a fill the theme goes first. Automatic text turns white on dark
    // shading, with the limit between the greys 0x3C and 0x3D. A highlight replaces the shading
    // and leaves the text automatic, however dark it is; "none" lets the shading through.
    const std::tuple<const char*, Color, Color> cases[] = {
        {"", kHostAutoColor, kHostNoColor},
        {"<w:color w:val='112233' w:themeColor='accent2'/>", 0x332211, kHostNoColor},
        {"<w:color w:val='auto' w:themeColor='accent2'/>", 0xFF0000, kHostNoColor},
        {"<w:color w:val='auto' w:themeColor='accent1'/>", kHostAutoColor, kHostNoColor},
        {"<w:shd w:val='clear' w:fill='FFFFFF' w:themeFill='accent2' w:themeFillShade='00'/>", kWhite, kBlack},
        {"<w:shd w:val='clear' w:fill='3C3C3C'/>", kWhite, 0x3C3C3C},
        {"<w:shd w:val='clear' w:fill='3D3D3D'/>", kHostAutoColor, 0x3D3D3D},
        {"<w:highlight w:val='darkBlue'/><w:shd w:val='clear' w:fill='000000'/>", kHostAutoColor, 0x800000},
        {"<w:highlight w:val='none'/><w:shd w:val='clear' w:fill='FFFF00'/>", kHostAutoColor, 0x00FFFF},
    };
    for (const auto& [properties, text, background] : cases) {
        const DecodedRun run = RunWith(properties);
        EXPECT_EQ(run.textColor, text) << properties;
        EXPECT_EQ(run.backgroundColor, background) << properties;
    }
}

TEST(RunFormat, TheMarkHasItsOwnFormatWhichNoRunShares)
{
    // These run properties sit inside the paragraph properties and so describe the mark, which
    // decodes as the newline; the text before it must not turn bold.
    const auto stream = ImportBody(TextParagraph("x", "<w:rPr><w:b/></w:rPr>"));
    EXPECT_EQ(stream.RunWith(u"x").format.weight, kNormalWeight);
    EXPECT_EQ(stream.RunWith(u"\n").format.weight, kBoldWeight);
}

} // namespace
} // namespace zk::test
