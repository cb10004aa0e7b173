// Tests for the pointers that a host passes in. Each asks the system, so they do not belong on a hot path.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zk::platform {

/// Whether any byte of the range cannot be read. An empty range is good, even at null.
bool IsBadReadRange(const void* start, std::size_t size) noexcept;

/// Whether any byte of the range cannot be written. An empty range is good, even at null.
bool IsBadWriteRange(const void* start, std::size_t size) noexcept;

/// The bytes from `start` to the end of its memory region; 0 when they cannot be read.
std::size_t ReadableSize(const void* start) noexcept;

/// The length of a terminated text; nothing for null, or when readable memory ends before the terminator.
std::optional<std::size_t> SafeWcsLen(const char16_t* text) noexcept;

/// A copy of a terminated text; empty where SafeWcsLen has no length for it.
std::u16string ReadHostText(const char16_t* text);

/// A run of pages with the same access. Each back end supplies this; the tests above are built on it.
struct MemoryRegion {
    std::size_t bytesToEnd = 0;
    bool readable = false;
    bool writable = false;
};

/// The region from `address` on; without any access when nothing is mapped there.
MemoryRegion QueryRegion(const void* address) noexcept;

} // namespace zk::platform
