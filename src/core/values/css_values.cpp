/*
 * Reads CSS lengths into twips and VML fractions into 16.16 numbers. A length is consumed from the
 * front: sign, decimal, exponent, and whatever remains must be the unit. Each step shortens the
 * same view, so their order matters. The unit selects a scale, which is applied in floating point
 * before the result is narrowed to 32 bits.
 */
#include "core/values/css_values.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/decimal.h"
#include "core/values/units.h"

#include <cmath>

namespace zk {
namespace {

constexpr auto kUnits = MakeVocabulary<CssUnit>({
    {u"%", CssUnit::kPercent},
    {u"cm", CssUnit::kCentimetre},
    {u"em", CssUnit::kPercent},
    {u"ex", CssUnit::kPercent},
    {u"in", CssUnit::kInch},
    {u"mm", CssUnit::kMillimetre},
    {u"pc", CssUnit::kPica},
    {u"pt", CssUnit::kPoint},
    {u"px", CssUnit::kPixel},
});

/// How a number of some unit becomes twips.
struct Scale {
    // The default factor of 0 makes a length of unknown unit come out as 0.
    double factor = 0;
    double divisor = 1;
    bool rounded = true;
};

Scale ScaleOf(CssUnit unit, std::int32_t dpi, std::int32_t percentBase)
{
    constexpr double kCentimetresPerInch = 2.54;
    constexpr double kPointsPerPica = 12;
    switch (unit) {
    case CssUnit::kNone: break;
    case CssUnit::kNumber: return {1};
    case CssUnit::kEmu: return {1, kEmuPerTwip};
    case CssUnit::kPercent: return {static_cast<double>(percentBase), 100};
    case CssUnit::kCentimetre: return {kTwipsPerInch, kCentimetresPerInch};
    case CssUnit::kMillimetre: return {kTwipsPerInch, 10 * kCentimetresPerInch};
    // Inches, picas and points drop the fraction instead of rounding: "0.99pt" is 19.8 twips and
    // gives 19.
    case CssUnit::kInch: return {.factor = kTwipsPerInch, .rounded = false};
    case CssUnit::kPica: return {.factor = kPointsPerPica * kTwipsPerPoint, .rounded = false};
    case CssUnit::kPoint: return {.factor = kTwipsPerPoint, .rounded = false};
    // Without a resolution the zero scale avoids a division by 0. At 96 dpi a pixel is 1440 / 96 =
    // 15 twips.
    case CssUnit::kPixel: return dpi == 0 ? Scale{} : Scale{kTwipsPerInch, static_cast<double>(dpi)};
    }
    return {};
}

/// Removes an exponent from the front of the text. An "e" without digits begins a unit, and stays.
std::int32_t TakeExponent(std::u16string_view& text)
{
    if (!StartsWithNoCase(text, u"e"))
        return 0;
    // `number` keeps the sign for the value, while `rest` moves on past the sign and the digits.
    const std::u16string_view number = text.substr(1);
    std::u16string_view rest = number;
    if (!SkipPrefix(rest, u"-"))
        SkipPrefix(rest, u"+");
    if (TakeDigits(rest).empty())
        return 0;
    // The caller's view moves only now, so "1em" still has its "em" while "1e2pt" is left with
    // "pt".
    text = rest;
    return ParseLeadingInt(number);
}

double ToDouble(const Decimal& number, std::int32_t exponent)
{
    double value = 0;
    for (const char16_t digit : number.wholeDigits)
        value = value * 10 + (digit - u'0');
    double place = 1;
    for (const char16_t digit : number.fractionDigits) {
        place /= 10;
        value += place * (digit - u'0');
    }
    return exponent == 0 ? value : value * std::pow(10.0, exponent);
}

} // namespace

std::int32_t ParseCssLength(std::u16string_view text, std::int32_t dpi, std::int32_t percentBase, CssUnit bareUnit)
{
    // The sign is held apart until the end, as the digits of "-0.5" alone cannot carry it.
    const bool negative = SkipPrefix(text, u"-");
    if (!negative)
        SkipPrefix(text, u"+");
    const Decimal number = Decimal::Take(text);
    const double value = ToDouble(number, TakeExponent(text));

    const bool hasUnit = !text.empty() && bareUnit != CssUnit::kNumber;
    // The whole remainder must match in small letters: "12PT" or a trailing space gives 0.
    const Scale scale = ScaleOf(hasUnit ? kUnits.Find(text).value_or(CssUnit::kNone) : bareUnit, dpi, percentBase);

    // "4.35pt" is exactly 87 twips; the allowance keeps binary fractions from making it 86.
    constexpr double kAllowance = 1 + 1e-12;
    // The allowance is a factor, so it moves negative values away from zero as well and leaves 0
    // alone.
    const double twips = (negative ? -value : value) * scale.factor / scale.divisor * kAllowance;
    return scale.rounded ? Round<std::int32_t>(twips) : Saturate<std::int32_t>(twips);
}

std::optional<std::int32_t> ParseVmlFixed(std::u16string_view text)
{
    text = TrimSpaces(text);
    const Decimal number = Decimal::Take(text);
    const std::int32_t whole = ParseLeadingInt(number.wholeDigits);
    // Must precede the test of `whole`, which would turn "32768f", a half, into a full one. Larger
    // counts are capped at one.
    if (number.IsWellFormed() && !number.hasPoint && text.starts_with(u'f'))
        return std::min(whole, kFixedOne);
    // Anything from 1 upwards is cut to one, so "1.5" gives `kFixedOne`.
    if (whole != 0)
        return kFixedOne;
    if (!number.IsWellFormed())
        return std::nullopt;
    return Saturate<std::int32_t>(number.Times(kFixedOne, Decimal::Rounding::kNearest).value_or(0));
}

} // namespace zk
