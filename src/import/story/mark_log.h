// Finds the marks that a deletion near the end of a story can move, without looking at all the others.
#pragma once

#include "import/story/text_deletion.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

class MarkLog {
public:
    /// The item was given a position while the text had this length. Lengths never fall between deletions.
    void Note(std::size_t item, std::uint32_t textLength) { entries_.push_back({item, textLength}); }

    /// Each item that may have a position in or behind the deleted text, once.
    std::vector<std::size_t> ItemsMovedBy(const TextDeletion& deletion);

private:
    struct Entry {
        std::size_t item;
        std::uint32_t textLength;
    };

    std::vector<Entry> entries_;
};

} // namespace zk
