#include "import/tables/cell_merges.h"

#include "import/tables/cell_formats.h"
#include "import/tables/cell_insertion.h"
#include "import/tables/table.h"

#include <algorithm>
#include <span>
#include <utility>

namespace zk {
namespace {

using enum BoxSide;
using enum HostMergeFlag;

/// Rows are not padded beyond this, as one long row would multiply the size of all that are joined to it.
constexpr std::size_t kMaxAlignedCells = 128;

/// A cell with those that are merged into it from the right.
struct MergeGroup {
    MergeGroup(TableRow& owner, std::size_t firstCell) : row(owner), first(firstCell) {}

    TableCell& Head() const { return row.cells[first]; }
    std::size_t End() const { return row.SpanEnd(first); }
    std::size_t Size() const { return End() - first; }
    std::size_t CellsAfter() const { return row.cells.size() - End(); }
    std::span<TableCell> Cells() const { return std::span(row.cells).subspan(first, Size()); }
    std::pair<std::int32_t, std::int32_t> Edges() const { return {Head().x, Cells().back().Right()}; }

    bool AtEnd() const { return first == row.cells.size(); }
    void Next() { first = End(); }

    TableRow& row;
    std::size_t first;
};

/// Of the cells that are not merged away.
std::uint32_t TextLength(const TableRow& row)
{
    std::uint32_t length = 0;
    for (const TableCell& cell : row.cells)
        length += cell.IsMergedAway() ? 0 : cell.last + 1 - cell.first;
    return length;
}

/// Moves `upper` on to the vertically merged group that has the edges of `lower`. False when there is none.
bool FindPartner(MergeGroup& upper, const MergeGroup& lower)
{
    const auto edges = lower.Edges();
    for (; !upper.AtEnd() && upper.Edges() <= edges; upper.Next()) {
        if (upper.Edges() == edges && upper.Head().verticalMerge)
            return true;
    }
    return false;
}

/// The first cell behind `lower` that has no partner above, or else the last of its row.
std::size_t FirstUnlinkedAfter(MergeGroup upper, MergeGroup lower)
{
    do {
        lower.Next();
    } while (!lower.AtEnd() && lower.Head().verticalMerge == CellMerge::kContinue && FindPartner(upper, lower));
    return std::min(lower.first, lower.row.cells.size() - 1);
}

/// Whether inserting cells can give both groups the same place in rows of the same length. It takes a cell to divide.
bool CanAlign(const MergeGroup& upper, const MergeGroup& lower)
{
    if ((upper.first == 0) != (lower.first == 0) || (upper.CellsAfter() == 0) != (lower.CellsAfter() == 0))
        return false;
    const std::size_t length = std::max(upper.first, lower.first) + std::max(upper.Size(), lower.Size()) +
                               std::max(upper.CellsAfter(), lower.CellsAfter());
    return length <= kMaxAlignedCells || (length == upper.row.cells.size() && length == lower.row.cells.size());
}

class VerticalMerger {
public:
    VerticalMerger(CellFormats& formats, std::vector<TextRange>& removedText, Budget& budget)
        : formats_(formats), removedText_(removedText), budget_(budget)
    {
    }

    void AddRow(TableRow row)
    {
        for (TableCell& cell : row.cells)
            cell.mergeTop = static_cast<std::uint32_t>(rows_.size());
        if (!rows_.empty())
            MergeUpward(row);

        const std::uint32_t length = TextLength(row);
        if (length == 0)
            return;
        runLength_ = length + (row.joinedAbove ? runLength_ : 0);
        rows_.push_back(std::move(row));
    }

    std::vector<TableRow> TakeRows() { return std::move(rows_); }

private:
    void MergeUpward(TableRow& row)
    {
        const bool mayJoin = runLength_ + TextLength(row) < kMaxBlockPosition;
        MergeGroup upper(rows_.back(), 0);
        for (MergeGroup lower(row, 0); !lower.AtEnd(); lower.Next()) {
            if (lower.Head().verticalMerge != CellMerge::kContinue)
                continue;
            if (!FindPartner(upper, lower)) {
                ClearSide(lower.Cells(), kTop);
                continue;
            }
            if (mayJoin && CanAlign(upper, lower)) {
                AlignGroupBefore(upper, lower);
                AlignGroupAfter(upper, lower);
                AlignGroupSize(upper, lower);
                Join(upper, lower);
            } else {
                Dissolve(upper, lower);
            }
            upper.Next();
        }
    }

    // Each gives cells to the side that has fewer: before the groups, behind them, and in them.

    void AlignGroupBefore(MergeGroup& upper, MergeGroup& lower)
    {
        if (lower.first < upper.first)
            Insert(lower.row, lower.first - 1, upper.first - lower.first);
        else if (upper.first < lower.first)
            InsertAbove(upper.first - 1, lower.first - upper.first);
        upper.first = lower.first = std::max(upper.first, lower.first);
    }

    void AlignGroupAfter(const MergeGroup& upper, const MergeGroup& lower)
    {
        if (lower.CellsAfter() < upper.CellsAfter())
            Insert(lower.row, FirstUnlinkedAfter(upper, lower), upper.CellsAfter() - lower.CellsAfter());
        else if (upper.CellsAfter() < lower.CellsAfter())
            InsertAbove(upper.End(), lower.CellsAfter() - upper.CellsAfter());
    }

    void AlignGroupSize(const MergeGroup& upper, const MergeGroup& lower)
    {
        if (lower.Size() < upper.Size())
            Insert(lower.row, lower.first, upper.Size() - lower.Size());
        else if (upper.Size() < lower.Size())
            InsertAbove(upper.first, lower.Size() - upper.Size());
    }

    void Insert(TableRow& row, std::size_t position, std::size_t count)
    {
        budget_.Spend(count * sizeof(TableCell));
        InsertCells(row, position, count, formats_);
    }

    /// Into the last row, and into all that it is joined to.
    void InsertAbove(std::size_t position, std::size_t count)
    {
        auto row = rows_.rbegin();
        do {
            Insert(*row, position, count);
        } while (row++->joinedAbove);
    }

    void Join(const MergeGroup& upper, const MergeGroup& lower)
    {
        lower.row.joinedAbove = true;
        const std::span<TableCell> cells = lower.Cells();
        TableCell& head = cells.front();
        head.mergeTop = upper.Head().mergeTop;
        head.merge.Set(kContinuesAbove);
        removedText_.push_back({head.first, head.last});
        formats_.CopyCellSides(TopOf(upper).Head(), head, {kBottom});

        if (cells.size() > 1)
            head.width = cells[1].x - head.x;
        for (TableCell& cell : cells.subspan(1)) {
            cell.merge.Set(kContinuesAbove);
            formats_.CopyCellSides(cell, head, {kBottom});
        }
    }

    void Dissolve(const MergeGroup& upper, const MergeGroup& lower)
    {
        ClearSide(lower.Cells(), kTop);
        ClearSide(upper.Cells(), kBottom);
        ClearSide(TopOf(upper).Cells(), kBottom);
    }

    /// Joined groups have the same indexes in all their rows.
    MergeGroup TopOf(const MergeGroup& group) { return {rows_[group.Head().mergeTop], group.first}; }

    void ClearSide(std::span<TableCell> cells, BoxSide side)
    {
        for (TableCell& cell : cells)
            formats_.ClearCellSides(cell, {side});
    }

    CellFormats& formats_;
    std::vector<TextRange>& removedText_;
    Budget& budget_;
    std::vector<TableRow> rows_;
    std::uint32_t runLength_ = 0; ///< The text of the last row and of those that it is joined to.
};

} // namespace

void ResolveHorizontalMerges(TableRow& row, CellFormats& formats, std::vector<TextRange>& removedText)
{
    TableCell* head = nullptr;
    for (std::size_t index = 0; index < row.cells.size(); ++index) {
        TableCell& cell = row.cells[index];
        if (head && cell.horizontalMerge == CellMerge::kContinue) {
            row.cells[index - 1].merge.Set(kContinuedRight);
            cell.merge.Set(kContinuesLeft);
            removedText.push_back({cell.first, cell.last});
            formats.CopyCellSides(*head, cell, {kRight});
        } else {
            head = cell.horizontalMerge == CellMerge::kRestart ? &cell : nullptr;
        }
    }
}

void ResolveVerticalMerges(CTbl& table, CellFormats& formats, std::vector<TextRange>& removedText, Budget& budget)
{
    VerticalMerger merger(formats, removedText, budget);
    for (TableRow& row : table.rows)
        merger.AddRow(std::move(row));
    table.rows = merger.TakeRows();
}

} // namespace zk
