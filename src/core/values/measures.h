// Parsers for the lengths, percentages and angles of WordprocessingML and DrawingML, one for each simple type.
// Each takes a whole number in the type's own unit, or the form with a unit ("2.54cm") or a percent sign.
// A value outside the type's range does not parse.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

/// A number without "-" and its unit (cm, in, mm, pc, pi, pt), in EMU. Without a unit it counts `bareEmu` EMU each,
/// or fails when that is 0.
std::optional<std::int64_t> ParseUniversalMeasure(std::u16string_view text, std::int32_t bareEmu = 0);

/// In twips.
std::optional<std::int32_t> ParseTwipsMeasure(std::u16string_view text);
std::optional<std::int32_t> ParseSignedTwipsMeasure(std::u16string_view text);

/// In half-points.
std::optional<std::int32_t> ParseHpsMeasure(std::u16string_view text);
std::optional<std::int32_t> ParseSignedHpsMeasure(std::u16string_view text);

/// In EMU.
std::optional<std::int64_t> ParseCoordinate(std::u16string_view text);
std::optional<std::int64_t> ParsePositiveCoordinate(std::u16string_view text);
std::optional<std::int32_t> ParseCoordinate32(std::u16string_view text);
std::optional<std::int32_t> ParsePositiveCoordinate32(std::u16string_view text);
std::optional<std::int32_t> ParseLineWidth(std::u16string_view text);

/// In thousandths of a percent.
std::optional<std::int32_t> ParsePercentage(std::u16string_view text);
std::optional<std::int32_t> ParseFixedPercentage(std::u16string_view text);
std::optional<std::int32_t> ParsePositivePercentage(std::u16string_view text);
std::optional<std::int32_t> ParsePositiveFixedPercentage(std::u16string_view text);

/// Only the form with a percent sign, in thousandths of a percent.
std::optional<std::int32_t> ParsePercentOnly(std::u16string_view text);

/// In 60000ths of a degree, up to a full turn.
std::optional<std::int32_t> ParsePositiveFixedAngle(std::u16string_view text);

/// A value whose text tells what it measures.
struct Measurement {
    enum class Kind {
        kNumber, ///< A bare whole number; another attribute gives its unit.
        kTwips,
        kPercent, ///< In thousandths of a percent.
    };

    std::int32_t value = 0;
    Kind kind = Kind::kNumber;

    bool operator==(const Measurement&) const = default;
};

std::optional<Measurement> ParseNumberOrPercent(std::u16string_view text);
std::optional<Measurement> ParseMeasurementOrPercent(std::u16string_view text);

} // namespace zk
