// The value in the record of a page number or a page count.
#pragma once

#include "core/stream/format_records.h"

#include <cstdint>

namespace zk {

inline constexpr int kPageStyleShift = 16;

constexpr std::uint32_t MakePageFieldValue(HostListKind style, std::uint16_t firstNumber)
{
    return static_cast<std::uint32_t>(style) << kPageStyleShift | firstNumber;
}

constexpr HostListKind PageFieldStyle(std::uint32_t value)
{
    return static_cast<HostListKind>(value >> kPageStyleShift);
}

} // namespace zk
