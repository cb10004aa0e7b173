/*
 * Replaces a permission range over table cells by permissions for the cells it touches, and hands
 * these out row by row. SplitAtTableCells files them for the whole block under the depth and
 * positions of their row. When the story opens that row it takes them over; the starts are written
 * once, and the ends when the row is complete. Rows of nested tables open and close inside outer
 * ones, so the open rows form a stack.
 */
#include "export/tables/table_permissions.h"

#include "export/marks/permission_writer.h"
#include "export/tables/table_model.h"

#include <utility>

namespace zk::exp {
namespace {

/// Many ranges over many cells, or inside many, would multiply. Beyond this many cells for each character of a block,
/// they stay whole.
constexpr std::size_t kCellsPerCharacter = 64;

/// The table nested directly in `outer` that holds both positions.
const CTable* ChildHolding(const CTable& outer, std::uint32_t first, std::uint32_t last)
{
    const ChildSearch found = outer.FindChildTable(first);
    return found.result == ChildSearch::kInside && last <= found.table->Last() ? found.table : nullptr;
}

bool InOneRow(const CTable& table, std::uint32_t first, std::uint32_t last)
{
    const auto from = table.FindCell(first);
    const auto to = table.FindCell(last);
    return from && to && from->row == to->row;
}

} // namespace

void TablePermissions::SplitAtTableCells()
{
    waitingRows_.clear();
    cellBudget_ = kCellsPerCharacter * state_.Block().text.size();
    permissions_.Marks().Withdraw(state_.BlockEnd(), [this](const MarkedRange& range) { return Split(range); });
}

bool TablePermissions::Split(const MarkedRange& range)
{
    if (range.start < state_.blockStart || range.start == range.end)
        return false;
    // A range stops before its end, while block positions count from 1 and include the last: in a
    // block that starts at 100, 104 to 110 becomes 5 to 10.
    const std::uint32_t first = range.start - state_.blockStart + 1;
    const std::uint32_t last = range.end - state_.blockStart;

    const CTable* table = ChildHolding(model_.Root(), first, last);
    if (!table)
        return false;
    int depth = 1;
    // Goes down as long as the range stays in one row of the nested table. A range over several of
    // its rows is judged by the cell around that table.
    for (const CTable* child; (child = ChildHolding(*table, first, last)) && InOneRow(*child, first, last); ++depth) {
        if (!Spend(1))
            return false;
        table = child;
    }

    const auto from = table->FindCell(first);
    const auto to = table->FindCell(last);
    // Inside a single cell, the range must fill the cell exactly to be split off.
    if (!from || !to || (from == to && (first != table->Cell(*from).first || last != table->Cell(*to).last)))
        return false;

    // Counts the cells that AddCells walks over, from the start of the first row: with four cells
    // in a row, row 1 to column 0 of row 3 costs 2 * 4 + 0 + 1 = 9.
    if (!Spend((to->row - from->row) * table->cellsPerRow + to->column + 1))
        return false;
    AddCells(range, *table, depth, *from, *to);
    return true;
}

bool TablePermissions::Spend(std::size_t cells)
{
    if (cells > cellBudget_)
        return false;
    cellBudget_ -= cells;
    return true;
}

void TablePermissions::AddCells(const MarkedRange& range, const CTable& table, int depth, CellPlace from, CellPlace to)
{
    bool isFirst = true;
    for (std::size_t row = from.row; row <= to.row; ++row) {
        const std::span<const TableCell> cells = table.Row(row);
        RowPermissions& permissions = waitingRows_[{depth, cells.front().first, cells.back().last}];
        const std::size_t begin = row == from.row ? from.column : 0;
        const std::size_t end = row == to.row ? to.column + 1 : cells.size();

        std::uint32_t written = 0;
        // Cells that continue from above get no permission but still count as columns, since they
        // are written as empty cells.
        for (std::size_t column = 0; column < end; column = SpanEnd(cells, column), ++written) {
            if (column < begin || cells[column].continuesAbove)
                continue;
            // A start and its end are matched by id, so the first cell keeps that of the range and
            // the others need new ones.
            const std::uint32_t id = std::exchange(isFirst, false) ? range.id : permissions_.NextId();
            permissions.push_back({id, range.name, written});
        }
    }
}

void TablePermissions::TakeOverTableMarks(std::uint32_t first, std::uint32_t last)
{
    auto waiting = waitingRows_.extract({state_.tableDepth, first, last});
    // A row without permissions is pushed as well, because WriteRowPermissionMarks pops one entry
    // for a row.
    const RowPermissions& row = openRows_.emplace_back(waiting ? std::move(waiting.mapped()) : RowPermissions());
    dueStarts_.insert(dueStarts_.end(), row.begin(), row.end());
}

void TablePermissions::WriteTablePermissionMarks(CQevDomNode parent)
{
    for (const CellPermission& cell : dueStarts_)
        permissions_.WritePermStart(parent, cell.id, cell.editor, cell.column);
    dueStarts_.clear();
}

void TablePermissions::WriteRowPermissionMarks(CQevDomNode parent)
{
    for (const CellPermission& cell : openRows_.back())
        WritePermEnd(parent, cell.id);
    openRows_.pop_back();
}

} // namespace zk::exp
