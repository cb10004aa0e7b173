/*
 * Reads lengths, percentages and angles from attribute text. Where a type allows both forms, the
 * bare whole number is tried first, then the one with a unit or a percent sign. Lengths with a
 * unit are worked out in EMU, and converted from there to twips or half-points. Failures travel as
 * empty optionals up to a final range check, which also narrows the result.
 */
#include "core/values/measures.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/decimal.h"
#include "core/values/units.h"

namespace zk {
namespace {

using Wide = std::optional<std::int64_t>;

constexpr std::size_t kUnitLength = 2;
// "pc" and "pi" are both 12 points: 12 times 12700 is 152400.
constexpr auto kEmuPerUnit = MakeVocabulary<std::int32_t>(
    {{u"cm", 360000}, {u"in", kEmuPerInch}, {u"mm", 36000}, {u"pc", 152400}, {u"pi", 152400}, {u"pt", kEmuPerPoint}});

constexpr std::int32_t kMaxLineWidth = 20116800;

// The default limits are those of 32 bits, so the cast loses nothing; a call for a wider type
// passes its own limits.
template <class T = std::int32_t>
std::optional<T> Within(Wide value, std::int64_t min = INT32_MIN, std::int64_t max = INT32_MAX)
{
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return static_cast<T>(*value);
}

Wide WithSign(bool negative, Wide magnitude)
{
    return magnitude && negative ? -*magnitude : magnitude;
}

Wide ParseSignedMeasure(std::u16string_view text, std::int32_t bareEmu = 0)
{
    const bool negative = SkipPrefix(text, u"-");
    // The sign goes on after rounding, so a negative length is the exact mirror of the positive
    // one.
    return WithSign(negative, ParseUniversalMeasure(text, bareEmu));
}

std::optional<std::int32_t> ParseMeasureToTwips(std::u16string_view text, std::int32_t bareEmu = 0)
{
    const Wide emu = ParseSignedMeasure(text, bareEmu);
    return emu ? Within(MulDiv64(*emu, 1, kEmuPerTwip)) : std::nullopt;
}

} // namespace

std::optional<std::int64_t> ParseUniversalMeasure(std::u16string_view text, std::int32_t bareEmu)
{
    SkipPrefix(text, u"+");
    const Decimal number = Decimal::Take(text);
    if (!number.IsWellFormed())
        return std::nullopt;
    // Fewer than two characters behind the number count as no unit. A bare number is rounded down:
    // 1.5 at 635 EMU each gives 952, not 953.
    if (text.size() < kUnitLength)
        return bareEmu == 0 ? std::nullopt : number.Times(bareEmu, Decimal::Rounding::kDown);
    const auto emuPerUnit = kEmuPerUnit.Find(text.substr(0, kUnitLength));
    return emuPerUnit ? number.Times(*emuPerUnit, Decimal::Rounding::kNearest) : std::nullopt;
}

std::optional<std::int32_t> ParseTwipsMeasure(std::u16string_view text)
{
    // The sign is refused before the number is read, so "-0" fails as well.
    return text.starts_with(u'-') ? std::nullopt : ParseSignedTwipsMeasure(text);
}

std::optional<std::int32_t> ParseSignedTwipsMeasure(std::u16string_view text)
{
    // A whole number that does not fit 32 bits fails here and is not tried as a length.
    if (const Wide twips = ParseInt64(text))
        return Within(twips);
    // The factor for bare numbers lets a fraction such as "12.5" through without a unit.
    return ParseMeasureToTwips(text, kEmuPerTwip);
}

std::optional<std::int32_t> ParseHpsMeasure(std::u16string_view text)
{
    return text.starts_with(u'-') ? std::nullopt : ParseSignedHpsMeasure(text);
}

std::optional<std::int32_t> ParseSignedHpsMeasure(std::u16string_view text)
{
    if (const Wide halfPoints = ParseInt64(text))
        return Within(halfPoints);
    // No factor for bare numbers here, so a fraction needs its unit: "10.5pt" is 133350 EMU, 210
    // twips and so 21 half-points.
    const auto twips = ParseMeasureToTwips(text);
    return twips ? std::optional(*twips / kTwipsPerHalfPoint) : std::nullopt;
}

std::optional<std::int64_t> ParseCoordinate(std::u16string_view text)
{
    // A length with a unit must also fit, so that sums of coordinates stay far from the limits of 64 bits.
    const Wide emu = ParseInt64(text);
    return Within<std::int64_t>(emu ? emu : ParseSignedMeasure(text), kMinCoordinate, kMaxCoordinate);
}

std::optional<std::int64_t> ParsePositiveCoordinate(std::u16string_view text)
{
    // Takes a bare number only; the 32-bit variant below also accepts a unit, since it goes
    // through ParseCoordinate.
    return Within<std::int64_t>(ParseInt64(text), 0, kMaxCoordinate);
}

std::optional<std::int32_t> ParseCoordinate32(std::u16string_view text)
{
    return Within(ParseCoordinate(text));
}

std::optional<std::int32_t> ParsePositiveCoordinate32(std::u16string_view text)
{
    return Within(ParseCoordinate(text), 0);
}

std::optional<std::int32_t> ParseLineWidth(std::u16string_view text)
{
    return Within(ParseCoordinate(text), 0, kMaxLineWidth);
}

std::optional<std::int32_t> ParsePercentOnly(std::u16string_view text)
{
    const bool negative = SkipPrefix(text, u"-");
    const Decimal number = Decimal::Take(text);
    // Digits are needed on both sides of a point: "12.5%" gives 12500, while ".5%" and "5.%" fail.
    if (number.wholeDigits.empty() || !number.IsWellFormed() || !text.starts_with(u'%'))
        return std::nullopt;
    return Within(WithSign(negative, number.Times(kOnePercent, Decimal::Rounding::kNearest)));
}

std::optional<std::int32_t> ParsePercentage(std::u16string_view text)
{
    // "50000" and "50%" both give 50000.
    const auto thousandths = ParseInt32(text);
    return thousandths ? thousandths : ParsePercentOnly(text);
}

std::optional<std::int32_t> ParseFixedPercentage(std::u16string_view text)
{
    return Within(ParsePercentage(text), -kHundredPercent, kHundredPercent);
}

std::optional<std::int32_t> ParsePositivePercentage(std::u16string_view text)
{
    return Within(ParsePercentage(text), 0);
}

std::optional<std::int32_t> ParsePositiveFixedPercentage(std::u16string_view text)
{
    return Within(ParsePercentage(text), 0, kHundredPercent);
}

std::optional<std::int32_t> ParsePositiveFixedAngle(std::u16string_view text)
{
    return Within(ParseInt64(text), 0, kFullTurn);
}

std::optional<Measurement> ParseNumberOrPercent(std::u16string_view text)
{
    if (const auto number = ParseInt32(text))
        return Measurement{*number, Measurement::Kind::kNumber};
    if (const auto percent = ParsePercentOnly(text))
        return Measurement{*percent, Measurement::Kind::kPercent};
    return std::nullopt;
}

std::optional<Measurement> ParseMeasurementOrPercent(std::u16string_view text)
{
    // A percentage that is out of range must not be read as a length instead.
    if (const auto measurement = ParseNumberOrPercent(text); measurement || text.ends_with(u'%'))
        return measurement;
    // Whole numbers have already left as kNumber, so a bare number that gets here has a point:
    // "12" is a number, "12.5" is 12 twips.
    if (const auto twips = ParseMeasureToTwips(text, kEmuPerTwip))
        return Measurement{*twips, Measurement::Kind::kTwips};
    return std::nullopt;
}

} // namespace zk
