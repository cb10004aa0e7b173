#include "import/tables/table_layout.h"

#include "import/tables/cell_formats.h"
#include "import/tables/table.h"
#include "import/tables/table_properties.h"

#include <algorithm>

namespace zk {
namespace {

using enum BoxSide;

/// 0 for no preference.
std::int32_t PreferredTwips(const WidthRecord& width, std::int32_t reference)
{
    return width.value > 0 ? std::max(ResolveWidth(width, reference), 0) : 0;
}

/// The grid column behind the cell and the cells that will be merged into it.
std::uint32_t EndOfMerge(const std::vector<TableCell>& cells, std::size_t index)
{
    if (cells[index].horizontalMerge == CellMerge::kRestart) {
        while (index + 1 < cells.size() && cells[index + 1].horizontalMerge == CellMerge::kContinue)
            ++index;
    }
    return cells[index].endColumn;
}

/// Puts the cells on their columns, and gives the row's width from the grid's left edge.
std::int32_t PlaceOnGrid(TableRow& row, TableGrid& grid)
{
    std::int32_t edge = grid.Edge(row.firstColumn);
    for (TableCell& cell : row.cells) {
        cell.x = edge;
        edge = grid.Edge(cell.endColumn);
        cell.width = edge - cell.x;
    }
    return edge;
}

void MoveRow(TableRow& row, std::int32_t distance)
{
    for (TableCell& cell : row.cells)
        cell.x += distance;
}

/// The host shows nothing left of the text, so a table that reaches out there is moved in.
void LayOutOutermost(CTbl& table, std::int32_t availableWidth)
{
    std::int32_t leftmost = 0;
    for (TableRow& row : table.rows) {
        const std::int32_t spare = availableWidth - PlaceOnGrid(row, table.grid);
        if (row.placement != RowPlacement::kIndented && spare >= 0)
            row.offset = row.placement == RowPlacement::kCentered ? spare / 2 : spare - row.rightIndent;
        leftmost = std::min(leftmost, row.offset);
    }
    for (TableRow& row : table.rows)
        MoveRow(row, row.offset - leftmost);
}

/// Scales the grid so that the widest row fits. False when it was left as it is.
bool ShrinkGrid(CTbl& table, std::int32_t availableWidth)
{
    std::int32_t limit = availableWidth;
    std::int32_t widest = 0;
    for (const TableRow& row : table.rows) {
        const std::int32_t offset = std::max(row.offset, 0);
        const std::int32_t extent = offset + table.grid.Edge(row.cells.back().endColumn);
        if (extent <= limit)
            continue;
        widest = std::max(widest, extent);
        limit = std::min(limit, availableWidth - offset);
        if (limit <= 1)
            break;
    }
    if (widest == 0 || limit <= 0)
        return false;
    table.grid.Scale(limit, widest);
    return true;
}

/// Takes the excess from the cells in equal steps, as far as they can give it; gives what is left of it.
std::int32_t TakeFromCells(TableRow& row, const CellFormats& formats, std::int32_t excess)
{
    const std::int32_t step = excess / static_cast<std::int32_t>(row.cells.size()) + 1;
    std::vector<TableCell*> donors;
    for (TableCell& cell : row.cells)
        donors.push_back(&cell);
    while (excess > 0 && !donors.empty()) {
        std::erase_if(donors, [&](const TableCell* cell) {
            const auto& borders = formats.Of(*cell).borderWidths;
            return cell->width - borders.left - borders.right <= step;
        });
        for (TableCell* cell : donors) {
            const std::int32_t taken = std::min(step, excess);
            cell->width -= taken;
            excess -= taken;
        }
    }
    return excess;
}

/// A row that cannot give up all the excess stays wider than the cell that it is in.
void SqueezeRow(TableRow& row, CellFormats& formats, std::int32_t excess)
{
    for (TableCell& cell : row.cells) {
        if (const auto& insets = formats.Of(cell).insets; insets.left != 0 || insets.right != 0)
            formats.ClearCellSides(cell, {kLeft, kRight});
    }
    excess = TakeFromCells(row, formats, excess);
    if (TableCell& only = row.cells.front(); excess > 0 && row.cells.size() == 1 && only.width > excess) {
        only.width -= excess;
        formats.ClearCellSides(only, {kLeft, kRight});
    }
    std::int32_t x = 0;
    for (TableCell& cell : row.cells) {
        cell.x = x;
        x += cell.width;
    }
}

void LayOutNested(CTbl& table, CellFormats& formats)
{
    const TableCell& outer = table.parent->rows[table.parentRow].cells[table.parentCell];
    const std::int32_t availableWidth = outer.width - formats.Of(outer).SidePadding();
    const bool shrunk = ShrinkGrid(table, availableWidth);
    for (TableRow& row : table.rows) {
        const std::int32_t spare = availableWidth - PlaceOnGrid(row, table.grid);
        for (TableCell& cell : row.cells) {
            if (shrunk && cell.width < formats.Of(cell).SidePadding())
                formats.ClearCellSides(cell, {kLeft, kRight});
        }
        if (spare < 0)
            SqueezeRow(row, formats, -spare);
        else if (row.placement == RowPlacement::kIndented)
            MoveRow(row, std::min(row.offset, spare));
        else
            MoveRow(row, row.placement == RowPlacement::kCentered ? spare / 2 : spare);
    }
}

} // namespace

void FitRowIntoGrid(TableRow& row, TableGrid& grid, const RowProperties& properties, std::int32_t availableWidth)
{
    const std::int32_t tableWidth = PreferredTwips(properties.width, availableWidth);
    const std::int32_t reference = tableWidth != 0 ? tableWidth : availableWidth;

    const auto gridBefore = static_cast<std::uint32_t>(std::max(properties.own.gridBefore.value_or(0), 0));
    if (gridBefore > grid.ColumnCount())
        row.cells.front().gridSpan = grid.ColumnCount();
    else
        row.firstColumn = gridBefore;
    if (grid.Widen(0, row.firstColumn,
                   PreferredTwips(properties.own.widthBefore.value_or(WidthRecord()), availableWidth)))
        grid.KeepWithin(tableWidth);

    std::uint32_t column = row.firstColumn;
    for (TableCell& cell : row.cells)
        column = cell.endColumn = grid.PlaceCell(column, cell.gridSpan, PreferredTwips(cell.preferredWidth, reference));

    column = row.firstColumn;
    for (std::size_t index = 0; index < row.cells.size(); ++index) {
        const TableCell& cell = row.cells[index];
        grid.Widen(column, EndOfMerge(row.cells, index), PreferredTwips(cell.preferredWidth, reference));
        grid.KeepWithin(tableWidth);
        column = cell.endColumn;
    }
}

void LayOutCells(CTbl& table, CellFormats& formats, std::int32_t availableWidth)
{
    if (table.parent)
        LayOutNested(table, formats);
    else
        LayOutOutermost(table, LimitTableLength(availableWidth));

    // The first cell of a horizontal merge carries the width of all.
    for (TableRow& row : table.rows) {
        for (std::size_t first = 0, end = 0; first < row.cells.size(); first = end) {
            end = row.SpanEnd(first);
            row.cells[first].width = row.cells[end - 1].Right() - row.cells[first].x;
        }
    }
}

} // namespace zk
