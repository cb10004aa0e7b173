// Decides where a story is cut, as a block counts its positions in 16 bits.
#pragma once

#include "import/story/story.h"

#include <cstdint>
#include <vector>

namespace zk {

/// Where a block ends.
struct StoryCut {
    std::uint32_t end = 0; ///< The last position of the story that the block holds.
    bool hard = false;     ///< It falls inside a paragraph, whose first part gets a mark of its own.
};

/// Cuts for blocks of about 20000 characters: between table rows or paragraphs, and outside fields where possible.
/// The last cut is the end of the story. Where a paragraph has to be divided at a line break, that becomes a paragraph
/// mark. Raises ErrInternal for a table row that no block can hold.
std::vector<StoryCut> FindCuts(Story& story);

/// The end of as many whole paragraphs and table records as one block holds.
StoryCut Truncate(const Story& story);

} // namespace zk
