#include "export/tables/table_writer.h"

#include "export/marks/bookmark_writer.h"
#include "export/tables/table_model.h"
#include "export/tables/table_permissions.h"
#include "export/text/content_controls.h"
#include "export/text/run_writer.h"

namespace zk::exp {

void TableWriter::BeginBlock()
{
    model_.BuildTableModel(state_.Block());
    nextOutermost_ = 0;
}

void TableWriter::BeginTable()
{
    for (;;) {
        const auto& tables = (open_.empty() ? model_.Root() : *open_.back().table).children;
        std::size_t& next = open_.empty() ? nextOutermost_ : open_.back().nextChild;
        if (next == tables.size() || tables[next]->First() > state_.paragraph.last)
            return;
        if (tables[next]->First() > state_.blockPosition)
            return state_.CutParagraphAt(static_cast<std::uint16_t>(tables[next]->First()));

        WriteTableStart(*tables[next++]);
        if (CellEndsBefore(state_.blockPosition)) {
            WriteEmptyParagraph();
            AdvanceTo(state_.blockPosition);
        }
    }
}

void TableWriter::EndTableCell()
{
    if (CellEndsBefore(state_.blockPosition))
        AdvanceTo(state_.blockPosition);
}

void TableWriter::EndBlock()
{
    if (open_.empty() || !open_.back().table)
        return;
    // No table goes on in these: those that follow lie beyond the block.
    isCompleting_ = true;
    WriteEmptyParagraph();
    AdvanceTo(kNoPosition);
    isCompleting_ = false;
}

bool TableWriter::WaitsForRows() const
{
    return !open_.empty() && !open_.back().table;
}

bool TableWriter::ResumeTable()
{
    const auto& tables = model_.Root().children;
    const bool goesOn = !tables.empty() && tables.front()->First() == 1 && MayTakeRowsOf(*tables.front()) &&
                        !controls_.StandsBetweenTables(1);
    open_.back().properties.EndPart(goesOn);
    if (!goesOn)
        LeaveTable();
    return goesOn;
}

void TableWriter::GoOnWithTable()
{
    nextOutermost_ = 1;
    BeginPart(*model_.Root().children.front());
    if (CellEndsBefore(state_.blockPosition)) {
        WriteEmptyParagraph();
        AdvanceTo(state_.blockPosition);
    }
}

void TableWriter::EndWaitingTable()
{
    open_.back().properties.EndPart(false);
    LeaveTable();
}

bool TableWriter::CellEndsBefore(std::uint32_t position) const
{
    const OpenTable& open = open_.back();
    if (!open.table)
        return false;
    const TableCell& cell = open.Cell();
    return !cell.HasText() || cell.last < position;
}

/// Ends the current cell, and writes cells, rows and tables until it is in a cell that takes the text at `position`, or
/// outside all tables.
void TableWriter::AdvanceTo(std::uint32_t position)
{
    for (;;) {
        LeaveCell();
        const Step step = BeginNextCell();
        if (step == Step::kBetweenBlocks)
            return;
        if (step == Step::kTableEnded)
            LeaveTable();
        if (open_.empty() || !CellEndsBefore(position))
            return;
        // Every cell must end with a paragraph.
        if (step == Step::kInCell)
            WriteEmptyParagraph();
        else
            state_.parent.AddChild(w::p);
    }
}

TableWriter::Step TableWriter::BeginNextCell()
{
    OpenTable& open = open_.back();
    const CTable& table = *open.table;
    CellPlace& place = open.place;
    if (const std::size_t column = SpanEnd(table.Row(place.row), place.column); column < table.cellsPerRow) {
        place.column = column;
        BeginTableCell();
        return Step::kInCell;
    }

    state_.parent = state_.parent.Parent();
    controls_.Close(ControlKind::kRow);
    const bool endsPart = place.row + 1 == table.RowCount();
    const NextPart next = endsPart ? FindNextPart() : NextPart{};
    // Where the rows may go on in the next block, what ends after the table waits until that is known.
    bookmarks_.WriteBookmarksAtRowEnd(state_.parent, endsPart && !next.table);
    permissions_.WriteRowPermissionMarks(state_.parent);
    if (!endsPart) {
        place = {place.row + 1, 0};
        BeginTableRow();
        return Step::kInCell;
    }
    if (next.inNextBlock) {
        open.table = nullptr; // It goes with its block's model.
        UpdateCellTextWidth();
        return Step::kBetweenBlocks;
    }
    open.properties.EndPart(next.table != nullptr);
    if (!next.table)
        return Step::kTableEnded;
    BeginPart(*next.table);
    return Step::kInCell;
}

/// The index of the table that follows the current one among those that its parent holds.
std::size_t& TableWriter::NextSibling()
{
    return open_.size() == 1 ? nextOutermost_ : open_[open_.size() - 2].nextChild;
}

bool TableWriter::MayGoOn(const CTable& table, bool isOutermost) const
{
    return table.mayJoinNext || MayReachNextBlock(table, isOutermost);
}

/// The block ends with the table, and the section goes on in the next block, which may begin with more of its rows.
bool TableWriter::MayReachNextBlock(const CTable& table, bool isOutermost) const
{
    if (!isOutermost || table.holdsSectionEnd || state_.IsLastBlock() || isCompleting_)
        return false;
    const HostBlock& block = state_.Block();
    if (table.Last() != block.text.size())
        return false; // The block's closing mark stands behind its text, and is not part of the story.
    const auto& here = block.sectionSpans;
    const auto& next = state_.story.blocks[state_.blockIndex + 1].sectionSpans;
    return here.empty() || next.empty() || here.back().section == next.front().section;
}

/// A header row that follows other rows would repeat on no page.
bool TableWriter::MayTakeRowsOf(const CTable& next) const
{
    return open_.back().headersOnly || !RowFlags(next.Row(0)).Has(HostRowFlag::kHeader);
}

/// The table whose rows go on in the `w:tbl` after the current table's last row, if any.
TableWriter::NextPart TableWriter::FindNextPart()
{
    const CTable& table = *open_.back().table;
    if (isCompleting_)
        return {};
    if (table.mayJoinNext) {
        const auto& siblings = (open_.size() == 1 ? model_.Root() : *open_[open_.size() - 2].table).children;
        std::size_t& next = NextSibling();
        if (next == siblings.size() || siblings[next]->First() != table.Last() + 1 || !MayTakeRowsOf(*siblings[next]) ||
            controls_.StandsBetweenTables(siblings[next]->First()))
            return {};
        return {siblings[next++]};
    }
    if (MayReachNextBlock(table, open_.size() == 1) && !controls_.HoldsTables())
        return {nullptr, true};
    return {};
}

void TableWriter::WriteTableStart(const CTable& table)
{
    permissions_.WriteTablePermissionMarks(state_.parent);
    controls_.OpenHere(ControlKind::kBlock);
    OpenTable& open = open_.emplace_back(table, MayGoOn(table, open_.empty()));
    ++state_.tableDepth;
    state_.parent = state_.parent.AddChild(w::tbl);
    open.properties.WriteTableProperties(state_.parent, open_.size() > 1);
    BeginPart(table);
    permissions_.WriteTablePermissionMarks(state_.parent);
}

void TableWriter::BeginPart(const CTable& table)
{
    OpenTable& open = open_.back();
    open.table = &table;
    open.place = {};
    open.nextChild = 0;
    open.properties.BeginPart(table, MayGoOn(table, open_.size() == 1));
    BeginTableRow();
}

void TableWriter::BeginTableRow()
{
    OpenTable& open = open_.back();
    const auto row = open.table->Row(open.place.row);
    open.headersOnly = open.headersOnly && RowFlags(row).Has(HostRowFlag::kHeader);
    permissions_.TakeOverTableMarks(row.front().first, row.back().last);
    controls_.OpenHere(ControlKind::kRow);
    state_.parent = state_.parent.AddChild(w::tr);
    open.properties.WriteRowProperties(state_.parent, open.place.row);
    BeginTableCell();
}

void TableWriter::BeginTableCell()
{
    OpenTable& open = open_.back();
    if (open.Cell().HasText())
        controls_.OpenHere(ControlKind::kCell);
    state_.parent = state_.parent.AddChild(w::tc);
    open.properties.WriteCellProperties(state_.parent, open.place);
    UpdateCellTextWidth();
}

void TableWriter::WriteEmptyParagraph()
{
    permissions_.WriteTablePermissionMarks(runs_.WriteDefaultEmptyParagraph(state_.parent));
}

void TableWriter::LeaveCell()
{
    controls_.Close(ControlKind::kBlock); // One that began in the cell cannot outlast it.
    state_.parent = state_.parent.Parent();
    controls_.Close(ControlKind::kCell);
}

void TableWriter::LeaveTable()
{
    open_.back().properties.Complete();
    state_.parent = state_.parent.Parent();
    controls_.CloseAroundTableIfEnded();
    bookmarks_.WriteBookmarksAtTableEnd(state_.parent);
    open_.pop_back();
    --state_.tableDepth;
    UpdateCellTextWidth();
}

void TableWriter::UpdateCellTextWidth()
{
    if (open_.empty() || !open_.back().table)
        return state_.cellTextWidth.reset();
    const OpenTable& open = open_.back();
    const auto& insets = open.Cell().format->insets;
    state_.cellTextWidth = TablePropertiesWriter::CellWidth(*open.table, open.place) - insets.left - insets.right;
}

} // namespace zk::exp
