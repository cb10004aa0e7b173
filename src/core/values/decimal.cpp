/*
 * Splits a decimal number into views of the caller's text and scales it with whole-number
 * arithmetic alone.
 */
#include "core/values/decimal.h"

#include "core/text/ascii.h"
#include "core/text/numbers.h"

namespace zk {
namespace {

/// Further digits are ignored; with these, a fraction times the largest factor still fits 64 bits.
constexpr std::size_t kMaxFractionDigits = 12;

} // namespace

Decimal Decimal::Take(std::u16string_view& text)
{
    Decimal number{.wholeDigits = TakeDigits(text)};
    number.hasPoint = SkipPrefix(text, u".");
    if (number.hasPoint)
        number.fractionDigits = TakeDigits(text);
    return number;
}

std::optional<std::int64_t> Decimal::Times(std::int32_t factor, Rounding rounding) const
{
    const std::optional<std::int64_t> whole = wholeDigits.empty() ? 0 : ParseInt64(wholeDigits);
    // Leaves room for the fraction, which adds at most one more factor, so the sum below cannot
    // overflow.
    if (!whole || *whole >= INT64_MAX / factor)
        return std::nullopt;

    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    for (const char16_t digit : fractionDigits.substr(0, kMaxFractionDigits)) {
        numerator = numerator * 10 + (digit - u'0');
        denominator *= 10;
    }
    // Half the denominator turns truncation into rounding: 0.5 times 635 is 317 rounded down and
    // 318 to the nearest.
    const std::int64_t bias = rounding == Rounding::kNearest ? denominator / 2 : 0;
    return *whole * factor + (numerator * factor + bias) / denominator;
}

} // namespace zk
