/*
 * Finds the end of a span, the flags of a row, and the cell or nested table at a position; the two
 * searches by position are binary and rely on text order.
 */
#include "export/tables/table.h"

#include <algorithm>

namespace zk::exp {

std::size_t SpanEnd(std::span<const TableCell> row, std::size_t column)
{
    while (++column < row.size() && row[column].continuesLeft) {
    }
    return column;
}

Flags<HostRowFlag> RowFlags(std::span<const TableCell> row)
{
    Flags<HostRowFlag> flags;
    for (const TableCell& cell : row)
        flags.Set(cell.format->rowFlags);
    return flags;
}

std::optional<CellPlace> CTable::FindCell(std::uint32_t position) const
{
    // Cells without text are passed over: with cells 1 to 3, 4 to 3 and 4 to 6, position 4 finds
    // the third.
    const auto cell = std::ranges::lower_bound(cells, position, {}, &TableCell::last);
    if (cell == cells.end() || cell->first > position)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(cell - cells.begin());
    return CellPlace{index / cellsPerRow, index % cellsPerRow};
}

ChildSearch CTable::FindChildTable(std::uint32_t position) const
{
    if (children.empty())
        return {};
    const auto next = std::ranges::upper_bound(children, position, {}, &CTable::First);
    if (next == children.begin())
        return {ChildSearch::kBeforeFirst, *next};
    // The last table that starts at or before the position. With children 5 to 10 and 20 to 30,
    // position 15 yields the first and kBetween.
    const CTable* child = next[-1];
    if (position <= child->Last())
        return {ChildSearch::kInside, child};
    return {next == children.end() ? ChildSearch::kAfterLast : ChildSearch::kBetween, child};
}

} // namespace zk::exp
