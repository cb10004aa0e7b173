// The places in a text at which one character each is inserted. With it, everything that refers to the text is moved
// in one pass, however many there are.
#pragma once

#include "core/stream/block_records.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zk {

struct Insertions {
    std::uint32_t Count() const { return static_cast<std::uint32_t>(positions.size()); }

    /// How far the character at `position` moves.
    std::uint32_t CountUpTo(std::uint32_t position) const
    {
        return static_cast<std::uint32_t>(std::ranges::upper_bound(positions, position) - positions.begin());
    }

    std::uint32_t CountBefore(std::uint32_t position) const { return position == 0 ? 0 : CountUpTo(position - 1); }

    void Shift(EditableRange& range) const
    {
        range.start = range.start + CountUpTo(std::min<std::uint32_t>(range.start, range.end));
        range.end = range.end + CountUpTo(range.end);
    }

    std::vector<std::uint32_t> positions; ///< Ascending, in the text as it was before any of them.
};

} // namespace zk
