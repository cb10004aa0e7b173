/*
 * Turns the host's merge flags into consistent spans and vertical merges, in two passes over a
 * table. The first goes down the rows, cleans the flags of a row and marks the cells above that it
 * continues, relying on the cleaned spans of the row before. The second needs those marks: it
 * follows a vertical merge by its left and right edges and gives the lower cells formats with
 * sides of the top one.
 */
#include "export/tables/cell_merges.h"

#include "core/errors.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zk::exp {
namespace {

using Cells = std::span<TableCell>;

Cells RowOf(CTable& table, std::size_t row)
{
    return table.cells.subspan(row * table.cellsPerRow, table.cellsPerRow);
}

/// The cell at `column` with the cells that it spans.
Cells SpanAt(Cells row, std::size_t column)
{
    return row.subspan(column, SpanEnd(row, column) - column);
}

/// Marks the cells above `span`, which starts at `column`. The search begins at `from`; returns where it ended.
std::size_t MarkCellsAbove(Cells above, std::size_t from, Cells span, std::size_t column)
{
    const std::int64_t left = span.front().x;
    // A cell of no width shares its x with the next one, so such cells are passed over while the
    // search is still left of the span's own column.
    while (from < above.size() &&
           (above[from].x < left || (above[from].x == left && above[from].width == 0 && from < column)))
        ++from;
    Require(from < above.size() && above[from].x == left, ErrInternal);
    // The span may cover several cells above, but its right edge must meet one of theirs: 100 to
    // 300 fits over 100 to 200 and 200 to 300, while 200 to 350 as the second raises ErrInternal.
    for (;;) {
        const Cells upper = SpanAt(above, from);
        for (TableCell& cell : upper)
            cell.continuedBelow = true;
        from += upper.size();
        if (upper.back().Right() == span.back().Right())
            return from;
        Require(from < above.size() && upper.back().Right() < span.back().Right(), ErrInternal);
    }
}

/// `above` is empty for the first row.
void MarkRow(Cells row, Cells above)
{
    for (TableCell& cell : row)
        cell.continuesLeft &= &cell != &row.front() && !cell.HasText();

    std::size_t searchFrom = 0;
    for (std::size_t column = 0; column < row.size();) {
        const Cells span = SpanAt(row, column);
        const bool continues =
            !above.empty() && !span.front().HasText() && std::ranges::any_of(span, &TableCell::continuesAbove);
        for (TableCell& cell : span)
            cell.continuesAbove = continues;
        if (continues)
            searchFrom = MarkCellsAbove(above, searchFrom, span, column);
        column += span.size();
    }
}

} // namespace

void MarkMergedCells(CTable& table)
{
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        MarkRow(RowOf(table, row), row == 0 ? Cells() : RowOf(table, row - 1));
}

void CollectVerticalMerges(CTable& table, std::deque<HostCellFormat>& formats)
{
    std::map<std::pair<std::int64_t, std::int64_t>, const HostCellFormat*> topFormats; // By left and right edge.
    for (std::size_t index = 0; index < table.cells.size();) {
        // The first cell of a row no longer continues left, so a span cannot run on into the next
        // row.
        const Cells span = SpanAt(table.cells, index);
        index += span.size();
        TableCell& cell = span.front();
        const std::pair edges(cell.x, span.back().Right());
        if (!cell.continuesAbove) {
            if (cell.continuedBelow)
                topFormats[edges] = cell.format;
        } else if (const auto top = topFormats.find(edges); top != topFormats.end()) {
            // A deque keeps its elements in place as it grows, so cells can point to them.
            HostCellFormat& format = formats.emplace_back(*cell.format);
            format.CopySide(*top->second, BoxSide::kLeft);
            format.CopySide(*top->second, BoxSide::kRight);
            if (!cell.continuedBelow)
                format.CopySide(*top->second, BoxSide::kBottom);
            cell.format = &format;
        }
    }
}

} // namespace zk::exp
