/*
 * Copies the host's table records into one array of cells, completes their merges and arranges the
 * tables as a tree. Sorting puts an outer table before its nested ones, which both later steps
 * rely on: outermost tables are cut where sections end, and a stack of enclosing tables then finds
 * the parents. Tables point into the cell array and the tree points into the table list, so
 * neither may move once it is pointed to.
 */
#include "export/tables/table_model.h"

#include "export/tables/cell_merges.h"

#include <algorithm>
#include <utility>

namespace zk::exp {
namespace {

/// Whether the table may be split before this row, which is not its first.
bool MaySplitBefore(const CTable& table, std::size_t index)
{
    const auto row = table.Row(index);
    const bool hasText = row.front().first <= row.back().last;
    // A row that takes part in a vertical merge stays with the rows above, even where the merge
    // starts in it.
    return hasText &&
           std::ranges::none_of(row, [](const TableCell& cell) { return cell.continuesAbove || cell.continuedBelow; });
}

/// Takes the first rows away from the table.
CTable TakeRows(CTable& table, std::size_t count)
{
    CTable head = table;
    head.cells = table.cells.first(count * table.cellsPerRow);
    table.cells = table.cells.subspan(head.cells.size());
    return head;
}

/// Whether a section ends at one of the positions from `first` to `last`. The block's last section may go on in the
/// next block.
bool SectionEndsIn(std::span<const SectionSpan> sections, std::uint32_t first, std::uint32_t last)
{
    if (sections.empty())
        return false;
    const auto ends = sections.first(sections.size() - 1);
    // With sections that end at 10, 20 and 30, a table from 15 to 25 finds the end at 20; one from
    // 25 to 40 finds none, as the last section is left out.
    const auto end = std::ranges::partition_point(ends, [&](const SectionSpan& span) { return span.last < first; });
    return end != ends.end() && end->last <= last;
}

} // namespace

void TableModel::BuildTableModel(const HostBlock& block)
{
    root_.children.clear();
    tables_.clear();
    cells_.clear();
    mergedFormats_.clear();

    const auto lists = {&block.firstTables, &block.secondTables, &block.tables};
    std::size_t cellCount = 0;
    for (const auto* list : lists) {
        for (const HostTableRecord& table : *list)
            cellCount += table.cells.size();
    }
    cells_.reserve(cellCount); // The tables point into it.
    for (const auto* list : lists) {
        for (const HostTableRecord& table : *list)
            AddTable(block, table);
    }
    SortTables();
    SplitAtSectionEnds(block.sectionSpans);
    // Must come last, because the links are pointers into tables_, which sorting and splitting
    // rearrange.
    LinkTables(block.sectionSpans);
}

void TableModel::AddTable(const HostBlock& block, const HostTableRecord& source)
{
    Require(!source.cells.empty(), ErrInternal);
    CTable& table = tables_.emplace_back();
    table.cells = CopyTableCells(block, source);
    table.cellsPerRow = source.cellsPerRow;
    // Positions start at 1, and the later steps order and nest tables by their first and last
    // position, so a table needs text.
    Require(table.First() != 0 && table.First() <= table.Last(), ErrInternal);
    MarkMergedCells(table);
    CollectVerticalMerges(table, mergedFormats_);
}

std::span<TableCell> TableModel::CopyTableCells(const HostBlock& block, const HostTableRecord& table)
{
    for (const HostTableCell& cell : table.cells) {
        cells_.push_back({cell.first, cell.last, cell.x, cell.width, &block.FormatOf(cell),
                          cell.merge.Has(HostMergeFlag::kContinuesLeft),
                          cell.merge.Has(HostMergeFlag::kContinuesAbove)});
    }
    return std::span(cells_).last(table.cells.size());
}

/// Puts each table before those nested in it. Of two with the same text, the one listed first is the outer one.
void TableModel::SortTables()
{
    const auto precedes = [](const CTable& a, const CTable& b) {
        return a.First() != b.First() ? a.First() < b.First() : a.Last() > b.Last();
    };
    if (!std::ranges::is_sorted(tables_, precedes))
        std::ranges::stable_sort(tables_, precedes);
}

void TableModel::SplitAtSectionEnds(std::span<const SectionSpan> sections)
{
    if (sections.size() < 2)
        return;
    std::vector<CTable> pieces;
    auto section = sections.begin();
    std::uint32_t outermostLast = 0;
    for (CTable& table : tables_) {
        const bool isOutermost = table.First() > outermostLast;
        outermostLast = std::max(outermostLast, table.Last());
        for (std::size_t row = 1; isOutermost && row < table.RowCount(); ++row) {
            while (section != sections.end() && section->last < table.First())
                ++section;
            // The section ended in a row above, so the rows before this one become a table of
            // their own, and row 0 lets the loop go on with the second row of the rest. With rows
            // 1 to 10, 11 to 20 and 21 to 30 and sections ending at 5 and 25, the first row is cut
            // off; the end at 25 lies in the last row and causes no cut.
            if (section != sections.end() && section->last < table.Row(row).front().first && MaySplitBefore(table, row))
                pieces.push_back(TakeRows(table, std::exchange(row, 0)));
        }
        pieces.push_back(table);
    }
    tables_ = std::move(pieces);
    // The pieces of an outer table stand ahead of its nested ones, as in 1 to 15, 16 to 30, 5 to
    // 8. Sorting moves the nested table back behind the first piece.
    SortTables();
}

void TableModel::LinkTables(std::span<const SectionSpan> sections)
{
    std::vector<CTable*> enclosing;
    for (CTable& table : tables_) {
        CTable* previous = nullptr;
        // The last table popped is the outermost of those that have ended, and so the one before
        // this table under the same parent.
        while (!enclosing.empty() && enclosing.back()->Last() < table.First()) {
            previous = enclosing.back();
            enclosing.pop_back();
        }
        const CTable* parent = enclosing.empty() ? nullptr : enclosing.back();
        Require(!parent || table.Last() <= parent->Last(), ErrInternal);
        if (!parent)
            table.holdsSectionEnd = SectionEndsIn(sections, table.First(), table.Last());
        if (previous && previous->Last() + 1 == table.First()) {
            previous->joinedToNext = table.joinedToPrevious = true;
            const auto cell = parent ? parent->FindCell(previous->Last()) : std::nullopt;
            previous->mayJoinNext =
                parent ? cell && cell == parent->FindCell(table.First()) : !previous->holdsSectionEnd;
        }
        (parent ? *enclosing.back() : root_).children.push_back(&table);
        enclosing.push_back(&table);
    }
}

} // namespace zk::exp
