/*
 * Checks memory by asking QueryRegion for one region after another, without touching the bytes of
 * a range. The range tests differ only in the access they require, while the text functions first
 * establish that bytes are readable and then look at them. An answer holds only as long as the
 * mappings stay as they are.
 */
#include "platform/memory_probe.h"

#include <cstring>

namespace zk::platform {
namespace {

bool LacksAccess(const void* start, std::size_t size, bool MemoryRegion::*access)
{
    for (const auto* next = static_cast<const std::byte*>(start); size > 0;) {
        const MemoryRegion region = QueryRegion(next);
        if (!(region.*access))
            return true;
        // Leaving here keeps the pointer from stepping past the range, which matters when it ends
        // at the top of the address space.
        if (region.bytesToEnd >= size)
            break;
        next += region.bytesToEnd;
        size -= region.bytesToEnd;
    }
    return false;
}

} // namespace

bool IsBadReadRange(const void* start, std::size_t size) noexcept
{
    return LacksAccess(start, size, &MemoryRegion::readable);
}

bool IsBadWriteRange(const void* start, std::size_t size) noexcept
{
    return LacksAccess(start, size, &MemoryRegion::writable);
}

std::size_t ReadableSize(const void* start) noexcept
{
    const MemoryRegion region = QueryRegion(start);
    return region.readable ? region.bytesToEnd : 0;
}

std::optional<std::size_t> SafeWcsLen(const char16_t* text) noexcept
{
    // By bytes: a text in a packed record may stand at an odd address, with a unit across two regions.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t readable = 0;
    for (std::size_t offset = 0;; offset += sizeof(char16_t)) {
        // The offset moves on only after two readable bytes, so this subtraction cannot wrap. If a
        // region ends after 5 bytes, the unit at offset 4 needs the next region as well.
        while (readable - offset < sizeof(char16_t)) {
            const std::size_t more = ReadableSize(bytes + readable);
            if (more == 0)
                return std::nullopt;
            readable += more;
        }
        if (bytes[offset] == 0 && bytes[offset + 1] == 0)
            return offset / sizeof(char16_t);
    }
}

std::u16string ReadHostText(const char16_t* text)
{
    std::u16string copy(SafeWcsLen(text).value_or(0), u'\0');
    // Copied as bytes, since the source may stand at an odd address.
    if (!copy.empty())
        std::memcpy(copy.data(), static_cast<const void*>(text), copy.size() * sizeof(char16_t));
    return copy;
}

} // namespace zk::platform
