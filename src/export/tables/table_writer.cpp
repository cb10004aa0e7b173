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
        const auto& tables = (open_.empty() ? model_.Root() : open_.back().table).children;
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
    if (open_.empty())
        return;
    WriteEmptyParagraph();
    AdvanceTo(kNoPosition);
}

bool TableWriter::CellEndsBefore(std::uint32_t position) const
{
    const TableCell& cell = open_.back().Cell();
    return !cell.HasText() || cell.last < position;
}

/// Ends the current cell, and writes cells, rows and tables until it is in a cell that takes the text at `position`, or
/// outside all tables.
void TableWriter::AdvanceTo(std::uint32_t position)
{
    for (;;) {
        LeaveCell();
        const bool inSameTable = BeginNextCell();
        if (!inSameTable)
            LeaveTable();
        if (open_.empty() || !CellEndsBefore(position))
            return;
        // Every cell must end with a paragraph.
        if (inSameTable)
            WriteEmptyParagraph();
        else
            state_.parent.AddChild(w::p);
    }
}

/// False at the end of the table.
bool TableWriter::BeginNextCell()
{
    const CTable& table = open_.back().table;
    CellPlace& place = open_.back().place;
    if (const std::size_t column = SpanEnd(table.Row(place.row), place.column); column < table.cellsPerRow) {
        place.column = column;
        BeginTableCell();
        return true;
    }
    LeaveRow();
    if (place.row + 1 == table.RowCount())
        return false;
    place = {place.row + 1, 0};
    BeginTableRow();
    return true;
}

void TableWriter::WriteTableStart(const CTable& table)
{
    permissions_.WriteTablePermissionMarks(state_.parent);
    controls_.OpenHere(ControlKind::kBlock);
    const TablePropertiesWriter& properties = open_.emplace_back(table).properties;
    ++state_.tableDepth;
    state_.parent = state_.parent.AddChild(w::tbl);
    properties.WriteTableProperties(state_.parent, open_.size() > 1);
    properties.WriteTableGrid(state_.parent);
    BeginTableRow();
    permissions_.WriteTablePermissionMarks(state_.parent);
}

void TableWriter::BeginTableRow()
{
    const OpenTable& open = open_.back();
    const auto row = open.table.Row(open.place.row);
    permissions_.TakeOverTableMarks(row.front().first, row.back().last);
    controls_.OpenHere(ControlKind::kRow);
    state_.parent = state_.parent.AddChild(w::tr);
    open.properties.WriteRowProperties(state_.parent, open.place.row);
    BeginTableCell();
}

void TableWriter::BeginTableCell()
{
    const OpenTable& open = open_.back();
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

void TableWriter::LeaveRow()
{
    const OpenTable& open = open_.back();
    state_.parent = state_.parent.Parent();
    controls_.Close(ControlKind::kRow);
    bookmarks_.WriteBookmarksAtRowEnd(state_.parent, open.place.row + 1 == open.table.RowCount());
    permissions_.WriteRowPermissionMarks(state_.parent);
}

void TableWriter::LeaveTable()
{
    state_.parent = state_.parent.Parent();
    controls_.CloseAroundTableIfEnded();
    bookmarks_.WriteBookmarksAtTableEnd(state_.parent);
    open_.pop_back();
    --state_.tableDepth;
    UpdateCellTextWidth();
}

void TableWriter::UpdateCellTextWidth()
{
    if (open_.empty())
        return state_.cellTextWidth.reset();
    const OpenTable& open = open_.back();
    const auto& insets = open.Cell().format->insets;
    state_.cellTextWidth = open.properties.CellWidth(open.place) - insets.left - insets.right;
}

} // namespace zk::exp
