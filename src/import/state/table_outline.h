// The shapes of a story's tables, which the structure pass records so that the content pass knows what lies ahead.
#pragma once

#include "import/state/story_state.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zk {

struct TableOutline {
    std::vector<std::uint32_t> cellCounts; ///< For each row; a row may have none.

    /// For each cell in document order, those of nested tables left out: the last paragraph that began before its end.
    std::vector<ElementOrdinal> lastParagraphs;
};

/// By the ordinal of the w:tbl start tag. Emptied before each story's structure pass, as the ordinals restart.
using TableOutlines = std::unordered_map<ElementOrdinal, TableOutline>;

} // namespace zk
