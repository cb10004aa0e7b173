// One table of a block as it will be written: equally long rows of cells, and the tables nested in them.
#pragma once

#include "core/stream/table_records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zk::exp {

struct TableCell {
    std::uint32_t first = 0; ///< 1-based block positions; a cell without text ends before it starts.
    std::uint32_t last = 0;
    std::int64_t x = 0; ///< Twips.
    std::int64_t width = 0;
    const HostCellFormat* format = nullptr;

    bool continuesLeft = false;  ///< It lies in the span of a cell on its left, and is not written.
    bool continuesAbove = false; ///< It is written as an empty cell that is merged with the one above.
    bool continuedBelow = false;

    bool HasText() const { return last >= first; }
    std::int64_t Right() const { return x + width; }
};

/// The column behind the cell at `column` and the cells that it spans.
std::size_t SpanEnd(std::span<const TableCell> row, std::size_t column);

/// Those of all the row's cell formats.
Flags<HostRowFlag> RowFlags(std::span<const TableCell> row);

/// Both are 0-based; spanned cells count as columns.
struct CellPlace {
    std::size_t row = 0;
    std::size_t column = 0;

    bool operator==(const CellPlace&) const = default;
};

struct CTable;

/// Where a position lies among the tables that are nested directly in another.
struct ChildSearch {
    enum Result { kNoChildren, kInside, kBeforeFirst, kAfterLast, kBetween };

    Result result = kNoChildren;
    const CTable* table = nullptr; ///< The one that holds the position; else the one before it, or the first.
};

struct CTable {
    std::span<TableCell> cells; ///< Row by row, at least one; the root has none.
    std::size_t cellsPerRow = 1;
    std::vector<const CTable*> children; ///< In the order of the text.

    // No text lies between it and that table.
    bool joinedToPrevious = false;
    bool joinedToNext = false;

    /// Its rows may go on in the `w:tbl` of the next table: they touch in one cell, and no section ends in it.
    bool mayJoinNext = false;
    /// An outermost table in which a section ends, whose break follows the table.
    bool holdsSectionEnd = false;

    std::uint32_t First() const { return cells.front().first; }
    std::uint32_t Last() const { return cells.back().last; }

    std::size_t RowCount() const { return cells.size() / cellsPerRow; }
    std::span<const TableCell> Row(std::size_t row) const { return cells.subspan(row * cellsPerRow, cellsPerRow); }
    const TableCell& Cell(CellPlace place) const { return Row(place.row)[place.column]; }

    /// The cell whose text holds the position.
    std::optional<CellPlace> FindCell(std::uint32_t position) const;

    ChildSearch FindChildTable(std::uint32_t position) const;
};

} // namespace zk::exp
