// An input that holds several things: the main one first, and then each other one behind a line "--- NAME".
#pragma once

#include "platform/bytes.h"

#include <string>
#include <string_view>
#include <vector>

namespace zk::fuzz {

struct Entry {
    std::string name; ///< Empty for the main one.
    std::string content;
};

struct Entries : std::vector<Entry> {
    explicit Entries(ByteSpan input);

    /// Null when there is none of this name.
    const std::string* Find(std::string_view name) const;

    /// Writes them as an input and gives its size; 0 when the room is too small.
    std::size_t Join(std::span<std::uint8_t> room) const;
};

} // namespace zk::fuzz
