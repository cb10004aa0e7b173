/*
 * Finds the mapping that holds an address by reading /proc/self/maps. QueryRegion pulls mappings
 * one at a time from a reader that lives for a single call; the reader takes the start of each
 * line out of chunks of up to 4096 bytes. Nothing is kept between queries, so an answer describes
 * the mappings only as they were during that call.
 */
#include "platform/memory_probe.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace zk::platform {
namespace {

struct Mapping {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool readable = false;
    bool writable = false;
};

/// Reads the process's mappings in ascending order. It allocates nothing, so it works when memory is exhausted.
class MemoryMap {
public:
    MemoryMap() = default;
    MemoryMap(const MemoryMap&) = delete;
    MemoryMap& operator=(const MemoryMap&) = delete;

    ~MemoryMap()
    {
        if (file_ >= 0)
            close(file_);
    }

    /// A line begins "7f00a000-7f00c000 rw"; the rest is of no interest.
    std::optional<Mapping> Next()
    {
        constexpr int kHexadecimal = 16;
        const std::string_view line = NextLineStart();
        const std::size_t dash = line.find('-');
        const std::size_t blank = line.find(' ');
        // A character that is not found gives npos, which these comparisons reject. The empty line
        // at the end of the file therefore ends the walk, and both access letters exist when they
        // are read below.
        if (dash >= blank || blank >= line.size() || line.size() - blank < 3)
            return std::nullopt;

        Mapping mapping{.readable = line[blank + 1] == 'r', .writable = line[blank + 2] == 'w'};
        std::from_chars(line.data(), &line[dash], mapping.begin, kHexadecimal);
        std::from_chars(&line[dash + 1], &line[blank], mapping.end, kHexadecimal);
        return mapping;
    }

private:
    std::string_view NextLineStart()
    {
        std::size_t length = 0;
        while (!unread_.empty() || Refill()) {
            const char next = unread_.front();
            unread_.remove_prefix(1);
            if (next == '\n')
                break;
            // The tail of a long line is consumed but dropped. The part that matters needs at most
            // 36 characters: two addresses of 16 digits, the dash, the blank and two letters.
            if (length < lineStart_.size())
                lineStart_[length++] = next;
        }
        return {lineStart_.data(), length};
    }

    bool Refill()
    {
        const ssize_t count = read(file_, buffer_.data(), buffer_.size());
        if (count > 0)
            unread_ = {buffer_.data(), static_cast<std::size_t>(count)};
        return count > 0;
    }

    // If this fails, the reads fail too and the map looks empty, so no address has access.
    int file_ = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    std::array<char, 4096> buffer_{};
    std::array<char, 40> lineStart_{};
    std::string_view unread_;
};

} // namespace

MemoryRegion QueryRegion(const void* address) noexcept
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    MemoryMap map;
    // The ascending order lets the walk stop at the first mapping that begins beyond the address;
    // an address in a gap thus gets no access.
    for (auto mapping = map.Next(); mapping && mapping->begin <= wanted; mapping = map.Next()) {
        if (wanted < mapping->end)
            return {mapping->end - wanted, mapping->readable, mapping->writable};
    }
    return {};
}

} // namespace zk::platform
