// The theme part, and through its style lists the readers of colours, fills and lines and what is done with them.
#include "drawing/import/paint/color_reader.h"
#include "drawing/import/paint/fill_reader.h"
#include "drawing/import/paint/line_reader.h"
#include "drawing/import/paint/theme_reader.h"
#include "drawing/model/fill_operations.h"
#include "drawing/model/shape.h"
#include "drawing/model/theme.h"
#include "import/fonts/font_list.h"
#include "package/opc/package_reader.h"
#include "package/xml/sax_core.h"
#include "support/docx_builder.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

using namespace ooxml;

// The colour given as lastClr differs from the black of windowText on purpose, so that a test can
// tell which of them was used. There is no accent2, which serves as the absent colour.
const std::string kColorScheme = R"(<a:clrScheme name="x">
    <a:dk1><a:sysClr val="windowText" lastClr="123456"/></a:dk1><a:lt1><a:srgbClr val="FFFFEE"/></a:lt1>
    <a:accent1><a:srgbClr val="4F81BD"/></a:accent1></a:clrScheme>)";

/// As a document writes it, 0xRRGGBB.
std::optional<std::uint32_t> Rrggbb(std::optional<Color> color)
{
    // A Color has red in its lowest byte, so the ends are swapped to compare it with the usual
    // notation.
    return color ? std::optional(SwapRedAndBlue(*color)) : std::nullopt;
}

// Builds a whole document and reads its theme part with the real chain of readers: colours need
// the theme, fills need the colours and lines need the fills. The font list belongs to the caller
// because the theme holds indexes into it.
Theme ReadTheme(const std::string& elements, FontList& fonts, Conformance conformance = Conformance::kTransitional)
{
    const ByteBlock docx =
        Docx("<w:p/>", conformance).Theme("<a:themeElements>" + elements + "</a:themeElements>").Build();
    Budget budget;
    PackageReader package{budget};
    package.Open(docx);
    SaxCore sax;
    Theme theme;
    ColorReader colors(sax, theme);
    FillReader fills(sax, colors);
    LineReader lines(sax, fills);
    // Has to precede the reading, as theme fonts without a typeface refer to the default font.
    fonts.AddDefaultFont();
    ThemeReader(sax, package, fonts, theme, colors, fills, lines).LoadThemePart();
    return theme;
}

// The font list ends with this function, so the font indexes of the returned theme have nothing
// left to refer to; use the result for styles and colours.
Theme ReadStyles(const std::string& lists)
{
    FontList fonts;
    return ReadTheme(kColorScheme + "<a:fmtScheme>" + lists + "</a:fmtScheme>", fonts);
}

// Passes the fill through the theme as its first fill style and returns a copy, as the theme is a
// temporary. If the XML gives no style, at() throws.
EG_FillProperties ReadFill(const std::string& xml)
{
    return ReadStyles("<a:fillStyleLst>" + xml + "</a:fillStyleLst>").fillStyles.at(0);
}

CT_LineProperties ReadLine(const std::string& xml)
{
    return ReadStyles("<a:lnStyleLst>" + xml + "</a:lnStyleLst>").lineStyles.at(0);
}

// Reads the colour as that of a solid fill; std::get throws if the fill came out as another kind.
DrawingColor ReadColor(const std::string& xml)
{
    return std::get<CT_SolidColorFillProperties>(ReadFill("<a:solidFill>" + xml + "</a:solidFill>")).color;
}

std::string Srgb(const std::string& value, const std::string& transforms = {})
{
    return "<a:srgbClr val='" + value + "'>" + transforms + "</a:srgbClr>";
}

// Positions are in thousandths of a percent, so 100000 is the end of the gradient.
std::string Stop(int position, const std::string& color)
{
    return "<a:gs pos='" + std::to_string(position) + "'>" + color + "</a:gs>";
}

std::string Gradient(const std::string& stops)
{
    return "<a:gradFill><a:gsLst>" + stops + "</a:gsLst></a:gradFill>";
}

TEST(Theme, TintsAndShadesChangeOnlyTheLuminance)
{
    for (const Conformance conformance : {Conformance::kTransitional, Conformance::kStrict}) {
        FontList fonts;
        const Theme theme = ReadTheme(kColorScheme, fonts, conformance);
        const auto resolve = [&](const ThemeColorRef& ref) { return Rrggbb(theme.ResolveThemeColor(ref)); };
        using enum ThemeSlot;

        // A shade multiplies the luminance and a tint moves it towards white. Accent1 has a
        // luminance of about 0.525, and the tint 0x99, 0.6, gives 0.525 * 0.6 + 0.4 = 0.715. With
        // both given, the result is that of the tint alone: 0x33 is 0.2, and 0.525 * 0.2 + 0.8 =
        // 0.905.
        EXPECT_EQ(resolve({kAccent1, {}, {}}), 0x4F81BDu);
        EXPECT_EQ(resolve({kAccent1, 0xBF, {}}), 0x366091u);
        EXPECT_EQ(resolve({kAccent1, 0x7F, {}}), 0x243F61u);
        EXPECT_EQ(resolve({kAccent1, {}, 0x99}), 0x95B3D7u);
        EXPECT_EQ(resolve({kAccent1, 0x80, 0x33}), 0xDBE5F1u);
        // Text1 is windowText, so it starts from black and not from lastClr: the tint 0x80 leaves
        // a luminance of 1 - 128/255, which is 0x7F.
        EXPECT_EQ(resolve({kText1, {}, 0x80}), 0x7F7F7Fu);
        EXPECT_EQ(resolve({kAccent2, {}, 0x80}), std::nullopt);
        EXPECT_EQ(resolve({kNone, {}, {}}), std::nullopt);
        EXPECT_EQ(Rrggbb(theme.DefaultFillColor()), 0xFFFFEEu);
    }
}

TEST(Theme, FontsJoinTheFontListAndMissingOnesAreTheDefault)
{
    FontList fonts;
    // Added ahead of the default font, so that the default is not simply the first entry of the
    // list.
    fonts.FindOrAddFontByName(u"First");
    const Theme theme = ReadTheme(R"(<a:fontScheme><a:majorFont><a:latin typeface="Cambria" pitchFamily="18"/>
        <a:ea typeface="SimSun" charset="-122"/><a:cs typeface=""/></a:majorFont></a:fontScheme>)",
                                  fonts);
    const auto font = [&](ThemeFont slot) { return fonts[theme.FontIndex(slot)].font; };

    EXPECT_EQ(font(ThemeFont::kMajorHAnsi).Face(), u"Cambria");
    EXPECT_EQ(font(ThemeFont::kMajorAscii).pitchAndFamily, 18);
    // The charset is written as a signed byte: -122 + 256 = 134.
    EXPECT_EQ(font(ThemeFont::kMajorEastAsia).charset, 134);
    EXPECT_EQ(font(ThemeFont::kMajorBidi).Face(), u"Times New Roman");
    EXPECT_EQ(theme.FontIndex(ThemeFont::kMinorHAnsi), fonts.DefaultFont());
}

TEST(Theme, StylesAreNumberedFromOneAndBackgroundsFromAThousandAndOne)
{
    const Theme theme = ReadStyles("<a:fillStyleLst><a:noFill/></a:fillStyleLst><a:lnStyleLst><a:ln/></a:lnStyleLst>"
                                   "<a:bgFillStyleLst><a:noFill/><a:grpFill/></a:bgFillStyleLst>");

    EXPECT_EQ(theme.FindFillStyle(1), &theme.fillStyles.at(0));
    EXPECT_EQ(theme.FindFillStyle(1002), &theme.backgroundFillStyles.at(1));
    EXPECT_EQ(theme.FindLineStyle(1), &theme.lineStyles.at(0));
    // These numbers lie just outside the lists: 0 and 2 around the single style, 1000 and 1003
    // around the two backgrounds 1001 and 1002.
    for (const std::uint32_t idx : {0u, 2u, 1000u, 1003u})
        EXPECT_TRUE(!theme.FindFillStyle(idx) && !theme.FindLineStyle(idx)) << idx;
}

TEST(Theme, StylesCannotMultiplyTheWorkOfEveryShape)
{
    std::string stops, transforms, dashes;
    // The transforms grow with each turn, so stop i carries i + 1 of them and all stops from the
    // sixteenth on have at least 16. On reading, stops and dashes are cut to 64 and the transforms
    // of a colour to 16.
    for (int i = 0; i < 100; ++i) {
        transforms += "<a:inv/>";
        dashes += "<a:ds d='1' sp='1'/>";
        stops += Stop(i, "<a:schemeClr val='phClr'>" + transforms + "</a:schemeClr>");
    }
    const CT_LineProperties line = ReadLine("<a:ln><a:gradFill><a:gsLst>" + stops +
                                            "</a:gsLst></a:gradFill><a:custDash>" + dashes + "</a:custDash></a:ln>");

    const CT_GradientStopList& kept = *std::get<CT_GradientFillProperties>(line.fill).gsLst;
    EXPECT_EQ(kept.size(), 64u);
    EXPECT_EQ(kept.back().color.modifiers.size(), 16u);
    EXPECT_EQ(std::get<CT_DashStopList>(line.dash).size(), 64u);
}

TEST(DrawingColors, ElementsAndTransformsGiveTheirColours)
{
    // Preset names are matched with their case, and a component above 100000 counts as 0. Hues are
    // in 60000ths of a degree, so 7200000 is 120 degrees, green. A hue offset stops at the full
    // circle and does not wrap: cyan at 180 degrees plus 360 ends at 360, red. Modified channels
    // are held in range too, so the huge greenMod gives FF.
    const std::pair<std::string, std::optional<std::uint32_t>> cases[] = {
        {"<a:prstClr val='dkOrange'/>", 0xFF8C00},
        {"<a:prstClr val='DkOrange'/>", std::nullopt},
        {"<a:scrgbClr r='100%' b='50000' g='100001'/>", 0xFF0080},
        {"<a:hslClr hue='7200000' sat='100000' lum='50000'/>", 0x00FF00},
        {"<a:hslClr hue='0' sat='0' lum='0'/>", 0x000000},
        {"<a:schemeClr val='bg2'><a:lumMod val='50000'/><a:inv/></a:schemeClr>", std::nullopt},
        {"<a:schemeClr val='accent1'><a:lumMod val='60000'/><a:lumOff val='40000'/></a:schemeClr>", 0x95B3D7},
        {Srgb("000000", "<a:lumMod val='75000'/>"), 0x000000},
        {Srgb("FF0000", "<a:shade val='50000'/><a:gamma/><a:tint val='100001'/>"), 0x7F0000},
        {Srgb("FF0000", "<a:tint val='50000'/>"), 0xFF7F7F},
        {Srgb("FF0000", "<a:satMod val='0'/>"), 0x7F7F7F},
        {Srgb("00FFFF", "<a:hueOff val='21600000'/>"), 0xFF0000},
        {Srgb("808080", "<a:red val='0'/><a:greenMod val='2000000000'/><a:blueOff val='-10000'/>"), 0x00FF66},
        {Srgb("302010", "<a:comp/>"), 0x001020},
        {Srgb("302010", "<a:gray/><a:comp/><a:inv/>"), 0xDFDFDF},
    };
    for (const auto& [xml, expected] : cases)
        EXPECT_EQ(Rrggbb(ReadColor(xml).Rgb()), expected) << xml;

    // An alpha above 100000 is ignored and not lowered to the maximum.
    EXPECT_EQ(ReadColor(Srgb("000000", "<a:alpha val='150000'/>")).alpha, std::nullopt);
    // Transforms work in the order they are written: (100000 - 30000) * 50% = 35000. The other way
    // round it would be 20000.
    EXPECT_EQ(ReadColor(Srgb("000000", "<a:alphaOff val='-30000'/><a:alphaMod val='50%'/>")).alpha, 35000);
}

// A placeholder has no colour of its own, so its transforms are kept unapplied until the real
// colour is known. Applied to FF0000, the shade of 50000 halves the red to 7F.
TEST(DrawingColors, PlaceholderKeepsItsTransformsForTheColourThatReplacesIt)
{
    const DrawingColor placeholder = ReadColor("<a:schemeClr val='phClr'><a:shade val='50000'/></a:schemeClr>");
    DrawingColor color = ReadColor(Srgb("FF0000"));

    ApplyColorModifiers(color, placeholder.modifiers);

    EXPECT_EQ(placeholder.source, DrawingColor::Source::kPlaceholder);
    EXPECT_EQ(Rrggbb(color.Rgb()), 0x7F0000u);
}

TEST(Fills, EveryFillComesToOneColourAndOpacity)
{
    constexpr std::uint32_t kDefault = 0x123456;
    const std::string red = Srgb("FF0000");
    const std::string blue = Srgb("0000FF");
    // An opacity of 0x10000 is opaque. A gradient gives the mean weighted by the distance between
    // stops: in the sorted case red has 10% plus half of 20%, which is 20% or 0x33, and blue the
    // remaining 80% or 0xCC. In the last case the stop without a colour and the blue behind it
    // leave no trace in the result.
    const std::tuple<std::string, std::optional<std::uint32_t>, std::int32_t> cases[] = {
        {"<a:noFill/>", std::nullopt, 0x10000},
        {"<a:solidFill/>", kDefault, 0x10000},
        {"<a:pattFill><a:fgClr>" + red + "</a:fgClr></a:pattFill>", kDefault, 0x10000},
        {"<a:solidFill>" + Srgb("FF0000", "<a:alpha val='50000'/>") + "</a:solidFill>", 0xFF0000, 0x8000},
        {"<a:gradFill/>", 0x7F7F7F, 0x10000},
        {Gradient(Stop(0, red) + Stop(100000, Srgb("0000FF", "<a:alpha val='0'/>"))), 0x7F007F, 0x8000},
        // Sorted, the later of the stops at 30000 counts: red up to 10000, then half of 20000.
        {Gradient(Stop(30000, Srgb("00FF00")) + Stop(10000, red) + Stop(30000, blue)), 0x3300CC, 0x10000},
        {Gradient(Stop(0, red) + Stop(50000, red) + Stop(60000, "") + Stop(70000, blue)), 0xFF0000, 0x10000},
    };
    for (const auto& [xml, color, opacity] : cases) {
        SCOPED_TRACE(xml);
        EG_FillProperties fill = ReadFill(xml);
        CFIShape shape;
        // The default is swapped into the byte order of a Color, as the expected values are
        // written the other way round.
        shape.ApplyShapeFill(fill, SwapRedAndBlue(kDefault));
        EXPECT_EQ(shape.flags.Has(ShapeFlag::kHasFill), color.has_value());
        EXPECT_EQ(Rrggbb(shape.fillColor), color);
        EXPECT_EQ(shape.opacity, opacity);
    }
}

TEST(Fills, FillTakesFromItsStyleOnlyWhatItLeavesOpen)
{
    const EG_FillProperties style =
        ReadFill("<a:gradFill flip='xy' rotWithShape='0'><a:gsLst>" + Stop(5, Srgb("FF0000")) +
                 "</a:gsLst><a:path path='circle'><a:fillToRect l='10%'/></a:path></a:gradFill>");
    EG_FillProperties own = ReadFill("<a:gradFill rotWithShape='on'><a:path path='rect'/></a:gradFill>");
    EG_FillProperties other = ReadFill("<a:blipFill><a:blip r:embed='pic'/></a:blipFill>");

    // The merge goes into the nested parts: the gradient's own path stays rect, but the fillToRect
    // inside it, which it leaves open, comes from the style. A fill of another kind takes nothing
    // from the style and stays a picture fill.
    MergeFillProperties(own, style);
    MergeFillProperties(other, style);

    const auto& gradient = std::get<CT_GradientFillProperties>(own);
    const auto& shade = std::get<CT_PathShadeProperties>(gradient.shade);
    EXPECT_EQ(gradient.gsLst.value().at(0).pos, 5);
    EXPECT_EQ(gradient.flip, ST_TileFlipMode::kXy);
    EXPECT_EQ(gradient.rotWithShape, true);
    EXPECT_EQ(shade.path, ST_PathShadeType::kRect);
    EXPECT_EQ(shade.fillToRect.value().l, 10000);
    EXPECT_TRUE(std::holds_alternative<CT_BlipFillProperties>(other));
}

TEST(Lines, LineIsCompletedFromItsStyleAndThenFromTheDefaults)
{
    // The width is one above the largest allowed, 20116800, so it counts as not given and the
    // style's 12700 EMU apply: one point, or 20 twips.
    CT_LineProperties line = ReadLine(R"(<a:ln w="20116801" cap="rnd"><a:grpFill/><a:prstDash/><a:miter/>
        <a:headEnd type="oval" w="sm"/><a:tailEnd type="arrow"/></a:ln>)");
    MergeLineProperties(line, ReadLine(R"(<a:ln w="12700" cap="sq"><a:solidFill/><a:custDash><a:ds d="1" sp="2"/>
        </a:custDash><a:bevel/><a:headEnd type="oval" w="lg" len="lg"/><a:tailEnd type="oval" w="lg"/></a:ln>)"));
    CFIShape shape;

    // Fills the defaults into the line itself as well as setting the shape, which is why the
    // checks below can read both.
    shape.ApplyLineProperties(line, kBlack);

    EXPECT_TRUE(shape.flags.Has(ShapeFlag::kHasLine));
    EXPECT_EQ(shape.lineWidth, 20);
    EXPECT_EQ(line.cap, ST_LineCap::kRnd);
    EXPECT_EQ(line.cmpd, ST_CompoundLine::kSng);
    EXPECT_EQ(std::get<CT_DashStopList>(line.dash).at(0).sp, 2);
    // The join is the line's own miter and not the style's bevel, and its limit is the default.
    EXPECT_EQ(std::get<CT_LineJoinMiterProperties>(line.join).lim, 800000);
    EXPECT_EQ(line.headEnd.w, ST_LineEndSize::kSm);
    // Both head ends are ovals, so the length left open comes from the style. The tail ends differ
    // in type, so the style's large width is not taken and the default applies.
    EXPECT_EQ(line.headEnd.len, ST_LineEndSize::kLg);
    EXPECT_EQ(line.tailEnd.w, ST_LineEndSize::kMed);
}

TEST(Lines, LineWithoutAFillIsInvisible)
{
    CT_LineProperties line = ReadLine("<a:ln/>");
    CFIShape shape;

    shape.ApplyLineProperties(line, kBlack);

    EXPECT_FALSE(shape.flags.Has(ShapeFlag::kHasLine));
    EXPECT_EQ(line.w, 9525);
    EXPECT_EQ(std::get<CT_PresetLineDashProperties>(line.dash).val, ST_PresetLineDashVal::kSolid);
    // Width and dash are completed even for a line that is not drawn, but the cap stays open.
    EXPECT_EQ(line.cap, std::nullopt);
}

} // namespace
} // namespace zk::test
