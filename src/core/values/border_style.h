// The styles of a border (ST_Border).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

/// A style's position among the sorted names. The values without an enumerator are the art borders.
enum class BorderStyle : std::int16_t {
    kDashDotStroked = 51,
    kDashSmallGap = 52,
    kDashed = 53,
    kDotDash = 58,
    kDotDotDash = 59,
    kDotted = 60,
    kDouble = 61,
    kDoubleWave = 64,
    kInset = 96,
    kNil = 108,
    kNone = 109,
    kOutset = 111,
    kSingle = 143,
    kThick = 156,
    kThickThinLargeGap = 157,
    kThickThinMediumGap = 158,
    kThickThinSmallGap = 159,
    kThinThickLargeGap = 160,
    kThinThickMediumGap = 161,
    kThinThickSmallGap = 162,
    kThinThickThinLargeGap = 163,
    kThinThickThinMediumGap = 164,
    kThinThickThinSmallGap = 165,
    kThreeDEmboss = 166,
    kThreeDEngrave = 167,
    kTriple = 183,
    kWave = 187,
};

std::optional<BorderStyle> ParseBorderStyle(std::u16string_view name);

/// False for nil, none and the art borders, whose widths count points instead of eighths of a point.
bool IsLineBorderStyle(BorderStyle style);

} // namespace zk
