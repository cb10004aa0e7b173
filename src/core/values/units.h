// The units of length, proportion and angle that documents and the host use.
#pragma once

#include "core/values/arithmetic.h"

#include <algorithm>
#include <cstdint>

namespace zk {

inline constexpr std::int32_t kTwipsPerInch = 1440;
inline constexpr std::int32_t kTwipsPerPoint = 20;
inline constexpr std::int32_t kTwipsPerHalfPoint = 10;
inline constexpr std::int32_t kPointsPerInch = 72;
inline constexpr std::int32_t kEmuPerTwip = 635;
inline constexpr std::int32_t kEmuPerPoint = 12700;
inline constexpr std::int32_t kEmuPerInch = 914400;
inline constexpr std::int32_t kHimetricPerInch = 2540; ///< Hundredths of a millimetre.

/// The range of a coordinate in DrawingML, in EMU.
inline constexpr std::int64_t kMinCoordinate = -27273042329600;
inline constexpr std::int64_t kMaxCoordinate = 27273042316900;

inline constexpr std::int32_t kOnePercent = 1000; ///< DrawingML counts thousandths of a percent.
inline constexpr std::int32_t kHundredPercent = 100 * kOnePercent;
inline constexpr std::int32_t kOneDegree = 60000;
inline constexpr std::int32_t kFullTurn = 360 * kOneDegree;
inline constexpr std::int32_t kFixedOne = 0x10000; ///< 1.0 as a 16.16 fraction.

constexpr std::int64_t LimitCoordinate(std::int64_t emu)
{
    return std::clamp(emu, kMinCoordinate, kMaxCoordinate);
}

/// Adds half a twip and truncates: a length goes to the nearest twip, a negative offset towards zero. Saturates.
constexpr std::int32_t EmuToTwips(std::int64_t emu)
{
    return Saturate<std::int32_t>((LimitCoordinate(emu) + kEmuPerTwip / 2) / kEmuPerTwip);
}
constexpr std::int64_t TwipsToEmu(std::int64_t twips)
{
    return twips * kEmuPerTwip;
}

constexpr std::int32_t TwipsToHimetric(std::int64_t twips)
{
    return MulDiv(twips, kHimetricPerInch, kTwipsPerInch);
}

constexpr std::int32_t PixelsToTwips(std::int64_t pixels, std::int32_t dpi)
{
    return MulDiv(pixels, kTwipsPerInch, dpi);
}
constexpr std::int32_t TwipsToPixels(std::int64_t twips, std::int32_t dpi)
{
    return MulDiv(twips, dpi, kTwipsPerInch);
}

} // namespace zk
