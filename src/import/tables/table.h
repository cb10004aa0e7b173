// A table from its start tag until the outermost table around it ends and all of them go to the story.
#pragma once

#include "import/formats/format_property_list.h"
#include "import/story/story.h"
#include "import/tables/table_grid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zk {

/// Its text positions stay as they were read until the tree is complete; its format is one of the tree's CellFormats.
struct TableCell : StoryCell {
    // As the document states them.
    std::uint32_t gridSpan = 1;
    WidthRecord preferredWidth;
    std::optional<CellMerge> horizontalMerge;
    std::optional<CellMerge> verticalMerge;

    std::uint32_t endColumn = 0; ///< Behind its last grid column; the next cell begins there.
    std::uint32_t mergeTop = 0;  ///< The row in which its vertical merge begins.
    bool inserted = false;       ///< It only makes its row as long as those that it is joined to.

    /// Its area belongs to another cell, and its text is to go.
    bool IsMergedAway() const { return merge.Has({HostMergeFlag::kContinuesLeft, HostMergeFlag::kContinuesAbove}); }

    std::int32_t Right() const { return x + width; }
};

/// Where a row stands in the width that it has, whatever the direction of its table.
enum class RowPlacement : std::uint8_t { kIndented, kCentered, kRight };

struct TableRow {
    std::vector<TableCell> cells;  ///< At least one, once it is finished.
    std::uint32_t firstColumn = 0; ///< Of the grid.
    RowPlacement placement = RowPlacement::kIndented;
    std::int32_t offset = 0; ///< 0 unless it is indented.
    std::int32_t rightIndent = 0;
    Flags<HostRowFlag> flags;
    bool joinedAbove = false; ///< It belongs to the same host record as the row above.

    /// The index behind the cell at `index` and those that are merged into it from the right.
    std::size_t SpanEnd(std::size_t index) const
    {
        while (++index < cells.size() && cells[index].merge.Has(HostMergeFlag::kContinuesLeft)) {
        }
        return index;
    }
};

struct CTbl {
    TableGrid grid;
    std::vector<TableRow> rows;

    // The cell that holds a nested table. The indexes hold until vertical merges are resolved.
    const CTbl* parent = nullptr;
    std::size_t parentRow = 0;
    std::size_t parentCell = 0;
};

} // namespace zk
