// The theme as the text of a document comes to use it.
#include "support/import.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

constexpr const char* kTheme = R"(<a:themeElements>
    <a:clrScheme><a:lt1><a:srgbClr val="112233"/></a:lt1><a:accent1><a:srgbClr val="4F81BD"/></a:accent1></a:clrScheme>
    <a:fontScheme><a:minorFont><a:latin typeface="Calibri"/></a:minorFont></a:fontScheme></a:themeElements>)";

// The colours are given as "auto" plus a theme colour, so a run shows a real colour only if the
// theme reference is followed.
const std::string kBody =
    ParagraphXml(RunXml("shaded", "<w:color w:val='auto' w:themeColor='accent1' w:themeShade='BF'/>") +
                 RunXml("mapped", "<w:color w:val='auto' w:themeColor='background1'/>") +
                 RunXml("font", "<w:rFonts w:asciiTheme='minorHAnsi'/>"));

TEST(ThemeImport, RunsTakeTheThemesColoursAndFontsAsTheSettingsMapThem)
{
    // The mapping sends background1 to accent1, so "mapped" must get 4F81BD and not the 112233 of
    // lt1. The shade BF scales the luminance of accent1 by 191/255, about 0.75, which gives
    // 366091.
    const auto stream = Import(Docx(kBody).Theme(kTheme).Settings("<w:clrSchemeMapping w:bg1='accent1'/>"));

    EXPECT_EQ(stream.RunWith(u"shaded").textColor, MakeColor(0x36, 0x60, 0x91));
    EXPECT_EQ(stream.RunWith(u"mapped").textColor, MakeColor(0x4F, 0x81, 0xBD));
    EXPECT_EQ(stream.RunWith(u"font").format.Face(), u"Calibri");
}

TEST(ThemeImport, WithoutAThemeRunsGetTheAutomaticColourAndTheDefaultFont)
{
    // With no theme to look in, the references lead nowhere and the defaults apply.
    const auto stream = ImportBody(kBody);

    EXPECT_EQ(stream.RunWith(u"shaded").textColor, kHostAutoColor);
    EXPECT_EQ(stream.RunWith(u"font").format.Face(), u"Times New Roman");
}

} // namespace
} // namespace zk::test
