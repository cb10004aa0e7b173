// An outermost table with all that are nested in it. The tables lie in a flat list, so no depth means recursion.
#pragma once

#include "core/budget.h"
#include "import/story/text_deletion.h"
#include "import/tables/cell_formats.h"
#include "import/tables/table.h"

#include <deque>
#include <vector>

namespace zk {

class StoryBuilder;

struct TableTree {
    std::deque<CTbl> tables; ///< In the order of their start tags.
    CellFormats formats;
    std::vector<TextRange> removedText; ///< Of the cells that are merged away; it leaves the story in one deletion.

    /// Lays the tables out, merges their cells and hands them to the story as runs of rows.
    void EmitHostTables(StoryBuilder& story, std::int32_t availableWidth, Budget& budget);
};

} // namespace zk
