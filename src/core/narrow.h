// The one place where a wide number becomes a narrow one: saturated, or checked.
#pragma once

#include "core/errors.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace zk {

/// The value, or the limit of `To` that is nearest to it.
template <std::integral To, std::integral From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<To>(value);
}

/// The value without its fraction, or the nearest limit of `To`; 0 for NaN.
template <std::integral To>
constexpr To Saturate(double value)
{
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<To>(value);
    return value < 0 ? Limits::min() : To{};
}

/// The value as it is; raises `code` when `To` cannot hold it.
template <std::integral To, std::integral From>
constexpr To Narrow(From value, ErrorCode code = ErrInternal)
{
    if (!std::in_range<To>(value))
        ThrowError(code);
    return static_cast<To>(value);
}

/// The number behind an enumerator.
template <class Enum>
constexpr std::underlying_type_t<Enum> ToUnderlying(Enum value)
{
    return static_cast<std::underlying_type_t<Enum>>(value);
}

} // namespace zk
