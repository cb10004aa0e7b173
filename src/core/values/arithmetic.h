// Scaling of whole numbers with rounding and without overflow.
#pragma once

#include "core/narrow.h"

#include <cstdint>

namespace zk {

/// The whole number that is nearest, halves away from zero, or the nearest limit of `To`.
template <std::integral To>
constexpr To Round(double value)
{
    return Saturate<To>(value < 0 ? value - 0.5 : value + 0.5);
}

/// a * b / c, halves away from zero, saturated; 0 when c is 0.
constexpr std::int64_t MulDiv64(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0)
        return 0;
    const auto isSmall = [](std::int64_t factor) { return factor > INT32_MIN && factor <= INT32_MAX; };
    if (!isSmall(a) || !isSmall(b))
        return Round<std::int64_t>(static_cast<double>(a) * static_cast<double>(b) / static_cast<double>(c));
    const std::int64_t product = a * b;
    const std::int64_t half = c < 0 ? -(c / 2) : c / 2;
    return (product < 0 ? product - half : product + half) / c;
}

/// The same, saturated to 32 bits.
constexpr std::int32_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return Saturate<std::int32_t>(MulDiv64(a, b, c));
}

} // namespace zk
