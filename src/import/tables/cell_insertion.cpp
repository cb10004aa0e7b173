/*
 * Adds empty pieces behind a horizontal merge and divides the room of its last document cell among
 * them, so the right edge stays in place.
 */
#include "import/tables/cell_insertion.h"

#include "import/tables/cell_formats.h"
#include "import/tables/table.h"

#include <algorithm>
#include <span>

namespace zk {
namespace {

using enum HostMergeFlag;

/// Shares out the room up to `right` among a cell of the document and the cells inserted behind it.
void SplitCellWidth(std::span<TableCell> cells, std::int32_t right, CellFormats& formats)
{
    TableCell& owner = cells.front();
    const bool isCovered = owner.merge.Has(kContinuesLeft);
    if (isCovered)
        formats.ClearCellSides(owner, {BoxSide::kLeft, BoxSide::kRight});
    // Padding wider than the room puts x at the right edge, and the shares become 0 instead of
    // negative.
    std::int32_t x = std::min(owner.x + formats.Of(owner).SidePadding(), right);
    const std::int32_t share = (right - x) / static_cast<std::int32_t>(cells.size());
    if (isCovered)
        owner.width = share;

    for (std::size_t index = 1; index < cells.size(); ++index) {
        TableCell& cell = cells[index];
        cell.x = x += share;
        cell.width = share;
        cells[index - 1].merge.Set(kContinuedRight);
    }
    // The last cell also takes the remainder of the division: 100 shared by 3 gives 33, 33 and 34.
    cells.back().width = right - x;
}

} // namespace

void InsertCells(TableRow& row, std::size_t position, std::size_t count, CellFormats& formats)
{
    const std::size_t end = row.SpanEnd(position);
    // A copy, because the insertion below can move the cells.
    const TableCell last = row.cells[end - 1];

    TableCell added;
    // First is one past last, which makes the text range empty.
    added.first = last.last + 1;
    added.last = last.last;
    added.merge = (last.merge & kContinuesAbove) | kContinuesLeft;
    added.inserted = true;
    HostCellFormat format;
    format.rowFlags = row.flags;
    format.CopySide(formats.Of(last), BoxSide::kTop);
    format.CopySide(formats.Of(last), BoxSide::kBottom);
    formats.Set(added, format);
    row.cells.insert(row.cells.begin() + static_cast<std::ptrdiff_t>(end), count, added);

    // Cells inserted earlier are divided again together with the new ones.
    std::size_t owner = end - 1;
    while (row.cells[owner].inserted)
        --owner;
    SplitCellWidth(std::span(row.cells).subspan(owner, end + count - owner), last.Right(), formats);
}

} // namespace zk
