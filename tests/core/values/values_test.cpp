/*
 * Checks the parsers and formatters for single document values: measures, percentages, CSS
 * lengths, colours, switches, border styles, languages and dates. Most parsers run through one
 * table-driven helper that brings their results to a common optional 64-bit type, so a refusal and
 * a number can stand in the same table. Many refused inputs are chosen because careless 32-bit or
 * 64-bit arithmetic would wrap them to a plausible number. Expected values also fix how each
 * function rounds, which is not the same everywhere.
 */
#include "core/text/utf8.h"
#include "core/values/border_style.h"
#include "core/values/color.h"
#include "core/values/css_values.h"
#include "core/values/date_time.h"
#include "core/values/language.h"
#include "core/values/measures.h"
#include "core/values/on_off.h"
#include "core/values/units.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

constexpr std::nullopt_t kRefused = std::nullopt;

struct Case {
    std::u16string_view text;
    std::optional<std::int64_t> value;
};

// Converting the result lets parsers of different integer types, optional or not, share the table.
// A parser that returns a plain number can never match kRefused, so its failures are listed by the
// number it gives instead.
template <class Parser>
void ExpectParses(Parser parse, std::initializer_list<Case> cases)
{
    for (const auto& [text, value] : cases)
        EXPECT_EQ(std::optional<std::int64_t>(parse(text)), value) << ToUtf8(text);
}

TEST(Arithmetic, RoundsHalvesAwayFromZeroAndSaturates)
{
    EXPECT_EQ(MulDiv64(7, 1, 2), 4);
    EXPECT_EQ(MulDiv64(-7, 1, 2), -4);
    EXPECT_EQ(MulDiv64(7, 1, -2), -4);
    // A zero divisor gives 0 instead of a division fault.
    EXPECT_EQ(MulDiv64(5, 3, 0), 0);
    // The product is 2^62, and divided by -2^63 it is exactly -0.5, which rounds away from zero to
    // -1.
    EXPECT_EQ(MulDiv64(INT32_MIN, INT32_MIN, INT64_MIN), -1);
    // The product needs about 126 bits, so it must be held in more than 64 before the quotient is
    // clamped.
    EXPECT_EQ(MulDiv64(INT64_MAX, INT64_MAX, -1), INT64_MIN);
    EXPECT_EQ(MulDiv(INT32_MAX, 2, 1), INT32_MAX);
    // A twip is 635 EMU, so 317 and 318 lie on either side of half a twip. Negative input is not
    // rounded symmetrically: -953 is about -1.5008 twips and still gives -1.
    EXPECT_EQ(EmuToTwips(317), 0);
    EXPECT_EQ(EmuToTwips(318), 1);
    EXPECT_EQ(EmuToTwips(-953), -1);
}

TEST(Measures, TwipsAndHalfPoints)
{
    // A bare number is already in twips, and fractions are rounded. The long fraction must not
    // overflow while its digits are gathered. 4294967297 is 2^32 + 1 and would wrap to 1, and
    // 9999999in exceeds 32 bits once multiplied by 1440.
    ExpectParses(ParseTwipsMeasure, {{u"1440", 1440},
                                     {u"1in", 1440},
                                     {u"2.54cm", 1440},
                                     {u".5in", 720},
                                     {u"1pi", 240},
                                     {u"719.6", 720},
                                     {u"0.50000000000000000000000001in", 720},
                                     {u"-1in", kRefused},
                                     {u"1.in", kRefused},
                                     {u"1px", kRefused},
                                     {u"", kRefused},
                                     {u"4294967297", kRefused},
                                     {u"9999999in", kRefused},
                                     {u"99999999999999999999cm", kRefused}});
    ExpectParses(ParseSignedTwipsMeasure,
                 {{u"-1in", -1440}, {u"-20", -20}, {u"--1pt", kRefused}, {u"4294967297", kRefused}});
    // Bare numbers count half-points and must be whole, unlike twips above; a point is two of
    // them.
    ExpectParses(ParseHpsMeasure, {{u"24", 24}, {u"12pt", 24}, {u"10.5", kRefused}, {u"-2", kRefused}});
    // -1.75pt is -3.5 half-points and comes out as -3, not as the -4 that rounding away from zero
    // would give.
    ExpectParses(ParseSignedHpsMeasure, {{u"-3", -3}, {u"-1.75pt", -3}});
}

TEST(Measures, Coordinates)
{
    // The first number is the largest one accepted. The limit also holds after units are
    // converted, at 914400 EMU to the inch: 10086802315019in is 9223372036853373600 EMU, just
    // short of INT64_MAX, so the range check has to catch it rather than an overflow.
    ExpectParses(ParseCoordinate, {{u"27273042316900", 27273042316900},
                                   {u"27273042316901", kRefused},
                                   {u"-29826161in", -27273041618400},
                                   {u"-99999999in", kRefused},
                                   {u"10086802315019in", kRefused},
                                   {u"1.5", kRefused}});
    // 9999in is 9143085600 EMU, which the wider coordinate could hold but 32 bits cannot.
    ExpectParses(ParseCoordinate32, {{u"-1mm", -36000}, {u"2147483648", kRefused}, {u"9999in", kRefused}});
    // This parser takes no units, so even a positive length with one is refused.
    ExpectParses(ParsePositiveCoordinate, {{u"0", 0}, {u"-1", kRefused}, {u"1in", kRefused}});
    ExpectParses(ParseLineWidth, {{u"1pt", 12700}, {u"20116801", kRefused}});
}

TEST(Measures, Percentages)
{
    // Results are thousandths of a percent, and a bare number is already in that scale. -12.3456%
    // is -12345.6 and rounds to -12346. 4294968% would be 4294968000, which wraps to 704 in 32
    // bits.
    ExpectParses(ParsePercentage, {{u"50%", 50000},
                                   {u"50000", 50000},
                                   {u"-12.3456%", -12346},
                                   {u"50 %", kRefused},
                                   {u"33.33333333333333333%", 33333},
                                   {u".5%", kRefused},
                                   {u"4294968%", kRefused}});
    ExpectParses(ParsePercentOnly, {{u"50000", kRefused}});
    ExpectParses(ParseFixedPercentage, {{u"-100%", -100000}, {u"100001", kRefused}});

    using Kind = Measurement::Kind;
    // The kind records how the text was written, since the number alone does not tell 5000 from a
    // percentage or a length.
    EXPECT_EQ(ParseMeasurementOrPercent(u"5000"), (Measurement{5000, Kind::kNumber}));
    EXPECT_EQ(ParseMeasurementOrPercent(u"50%"), (Measurement{50000, Kind::kPercent}));
    EXPECT_EQ(ParseMeasurementOrPercent(u"-1in"), (Measurement{-1440, Kind::kTwips}));
    EXPECT_FALSE(ParseMeasurementOrPercent(u"9999999%"));
}

TEST(CssValues, Lengths)
{
    // Returns a parser bound to one meaning for bare numbers. With 96 pixels to the inch, 96px is
    // 1440 twips; percentages refer to 720, so 50% is 360.
    const auto withBareUnit = [](CssUnit unit) {
        return [=](auto text) { return ParseCssLength(text, 96, 720, unit); };
    };
    // Unusable text gives 0 here, not a refusal. Rounding depends on the unit: 0.99pt is 19.8
    // twips and gives 19, but 1cm is about 566.9 and gives 567. A huge exponent saturates, unless
    // the digits before it are zero.
    ExpectParses(withBareUnit(CssUnit::kNone), {{u"1in", 1440},
                                                {u"-4.35pt", -87},
                                                {u"0.99pt", 19},
                                                {u"1cm", 567},
                                                {u"+10mm", 567},
                                                {u"96px", 1440},
                                                {u"50%", 360},
                                                {u"2em", 14},
                                                {u"1e2pt", 2000},
                                                {u"5E-1pc", 120},
                                                {u"12", 0},
                                                {u"12yd", 0},
                                                {u"pt", 0},
                                                {u"1e99999in", INT32_MAX},
                                                {u"0e99999in", 0},
                                                {u"-99999999999pt", INT32_MIN}});
    // The bare unit applies to numbers without one of their own: 12700 EMU are 20 twips, and so is
    // 1pt.
    ExpectParses(withBareUnit(CssUnit::kEmu), {{u"12700", 20}, {u"1pt", 20}});
    // In this mode the written unit has no effect, and 2.5 is rounded to 3.
    ExpectParses(withBareUnit(CssUnit::kNumber), {{u"2.5in", 3}});
}

TEST(CssValues, Fractions)
{
    // The result is a fraction in 65536ths, limited to 1 (0x10000). With the suffix "f" the number
    // already counts those parts, so 32768f is one half. A decimal point needs a digit after it.
    ExpectParses(ParseVmlFixed, {{u"32768f", 0x8000},
                                 {u"99999999999f", 0x10000},
                                 {u" .5", 0x8000},
                                 {u"0.25", 0x4000},
                                 {u"0.250000000000000001", 0x4000},
                                 {u"2", 0x10000},
                                 {u"0", 0},
                                 {u"0.", kRefused},
                                 {u" ", kRefused}});
}

TEST(Colors, Texts)
{
    // Colours keep red in the lowest byte, so the text FF8001 becomes 0x0180FF. Three digits are
    // doubled one by one, "abc" to AA BB CC, and the last two of eight digits are ignored.
    ExpectParses(ParseHexColorOrAuto, {{u"FF8001", 0x0180FF},
                                       {u"#abc", 0xCCBBAA},
                                       {u"FF8001FF", 0x0180FF},
                                       {u"auto", kNoColor},
                                       {u"FF", kRefused},
                                       {u"FF80G1", kRefused}});
    // The bracketed index after a colour is ignored, but cannot stand alone. Names are
    // case-sensitive, and hexadecimal digits need their "#" here.
    ExpectParses(ParseColorValue, {{u"red", 0x0000FF},
                                   {u"white [3212]", kWhite},
                                   {u"#4f81bd [3204]", 0xBD814F},
                                   {u"#f00 [3]", 0x0000FF},
                                   {u"windowText", kBlack},
                                   {u"window", kWhite},
                                   {u"Red", kRefused},
                                   {u"FF0000", kRefused},
                                   {u"[3212]", kRefused}});
    EXPECT_EQ(FormatHexColor(0x0180FF), u"FF8001");
}

TEST(Colors, HueSaturationAndLuminance)
{
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(HslToRgb({0, 0, 0.5}), 0x7F7F7Fu);
    EXPECT_EQ(HslToRgb({0, 1, 0.5}), 0x0000FFu);
    const Hsl green = RgbToHsl(0x00FF00);
    EXPECT_DOUBLE_EQ(green.hue, 1.0 / 3);
    EXPECT_DOUBLE_EQ(green.saturation, 1);
    EXPECT_DOUBLE_EQ(green.luminance, 0.5);
    // The step is odd and larger than a byte, so it varies all three channels without visiting all
    // 16 million colours. The round trip through floating point must be exact; ASSERT stops at the
    // first mismatch instead of reporting thousands.
    for (Color color = 0; color <= kWhite; color += 997)
        ASSERT_EQ(HslToRgb(RgbToHsl(color)), color);
}

TEST(Words, OnOffAndBorderStyles)
{
    ExpectParses(ParseOnOff, {{u"true", 1}, {u"0", 0}, {u"on", kRefused}, {u"True", kRefused}});
    // The word form accepts "on" and "off" in addition to the values of the strict form.
    ExpectParses(ParseOnOffWord, {{u"on", 1}, {u"off", 0}, {u"false", 0}, {u"", kRefused}});
    EXPECT_EQ(NormalizeOnOffWord(u"off"), u"false");
    EXPECT_FALSE(NormalizeOnOffWord(u"yes"));

    // Calling value() also requires that the name is known, so the two refusals below concern the
    // kind of border and not its spelling.
    EXPECT_TRUE(IsLineBorderStyle(ParseBorderStyle(u"thinThickThinSmallGap").value()));
    EXPECT_FALSE(IsLineBorderStyle(ParseBorderStyle(u"apples").value()));
    EXPECT_FALSE(IsLineBorderStyle(ParseBorderStyle(u"nil").value()));
}

TEST(Languages, NamesAndIdsAreThoseOfWindows)
{
    const std::pair<std::u16string_view, LanguageId> kLanguages[] = {
        {u"en-US", 0x0409}, {u"de-CH", 0x0807}, {u"es-ES_tradnl", 0x040A}, {u"zh-CN", 0x0804},      {u"zh-TW", 0x0404},
        {u"es-ES", 0x0C0A}, {u"ar-SA", 0x0401}, {u"nb-NO", 0x0414},        {u"sr-Latn-RS", 0x241A}, {u"he-IL", 0x040D}};
    // Twice, as the answers for names are kept: more of them than are kept, so that the first ones were replaced.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [name, id] : kLanguages) {
            EXPECT_EQ(ParseLanguageId(name), id) << ToUtf8(name);
            EXPECT_EQ(LocaleNameFromLcid(id), name) << ToUtf8(name);
        }
    }
    // Four digits are read as hexadecimal, even "1033", while the shorter "127" is decimal. Names
    // ignore case, and a bare language stands for its default region.
    ExpectParses(ParseLanguageId, {{u"0407", 0x0407},
                                   {u"1033", 0x1033},
                                   {u"127", 127},
                                   {u"EN-us", 0x0409},
                                   {u"de", 0x0407},
                                   {u"x-none", kRefused},
                                   {u"0", kRefused},
                                   {u"", kRefused}});
    // The bits above the low 16 hold a sort order, which does not affect the name.
    EXPECT_EQ(LocaleNameFromLcid(0x10407), u"de-DE");
    EXPECT_FALSE(LocaleNameFromLcid(0x01FE));
}

TEST(DateTimes, AreKeptInUtcAndWrittenBackAsRead)
{
    // The second column is the instant in UTC. 01:15 at +02:00 falls on the day before, here a
    // leap day, and an offset of -00:30 carries the third case's successor into the next year.
    // Fractions of a second survive in the text but not in the UTC form.
    const std::pair<std::u16string_view, std::u16string_view> kCases[] = {
        {u"2012", u"2012-01-01T00:00:00"},
        {u"2012-02-29", u"2012-02-29T00:00:00"},
        {u"2012-03-01T01:15+02:00", u"2012-02-29T23:15:00"},
        {u"1999-12-31T23:59:58.1234567-00:30", u"2000-01-01T00:29:58"},
    };
    for (const auto& [text, utc] : kCases) {
        const W3cDateTime value = ParseW3cDateTimeDefaultUtc(text).value();
        EXPECT_EQ(FormatW3cDateTime(value), text);
        EXPECT_EQ(FormatW3cDateTimeNoZone(value), utc);
    }
    // Reading stops after the zone, and the kept text leaves out what follows.
    EXPECT_EQ(ParseW3cDateTime(u"2012-02-29T10:15Z trailing").value().text, u"2012-02-29T10:15Z");
    // The lenient parser adds the missing "Z" to the kept text, whereas the strict one below
    // refuses a time without a zone.
    EXPECT_EQ(ParseW3cDateTimeDefaultUtc(u"2012-02-29T10:15").value().text, u"2012-02-29T10:15Z");
    // Years before 1601 are refused after conversion to UTC: the last text names a time in 1601,
    // but its offset moves it back to 23:00 on the last day of 1600.
    for (const auto text :
         {u"", u"201", u"1600", u"2011-02-29", u"2012-13", u"2012-2-01", u"2012-02-29Z", u"2012-02-29T10:15",
          u"2012-02-29T24:00Z", u"2012-02-29T10:15:00.Z", u"1601-01-01T00:00+01:00"})
        EXPECT_FALSE(ParseW3cDateTime(text)) << ToUtf8(text);
}

} // namespace
} // namespace zk
