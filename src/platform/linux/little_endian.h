// Little-endian numbers in the Windows formats that this back end reads and writes by itself.
#pragma once

#include "platform/bytes.h"

#include <algorithm>

namespace zk::platform {

/// At most `size` bytes from `offset` on; fewer where the bytes end.
inline ByteSpan Slice(ByteSpan bytes, std::uint64_t offset, std::uint64_t size = UINT64_MAX)
{
    const ByteSpan rest = bytes.subspan(std::min<std::uint64_t>(offset, bytes.size()));
    return rest.first(std::min<std::uint64_t>(size, rest.size()));
}

/// The 32-bit number at an offset; bytes beyond the end count as zero.
inline std::uint32_t LongAt(ByteSpan bytes, std::uint64_t offset)
{
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::uint32_t byte : Slice(bytes, offset, sizeof value)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

inline void AppendWord(ByteBlock& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void AppendLong(ByteBlock& out, std::uint32_t value)
{
    AppendWord(out, static_cast<std::uint16_t>(value));
    AppendWord(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace zk::platform
