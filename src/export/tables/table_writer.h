// Opens and closes tables, rows and cells around the paragraphs that the story writer puts into them.
#pragma once

#include "export/tables/table_properties.h"
#include "export/text/story_state.h"

#include <vector>

namespace zk::exp {

class BookmarkWriter;
class ControlPlacer;
class RunWriter;
class TableModel;
class TablePermissions;

/// It moves the story's parent node, table depth and cell text width.
class TableWriter {
public:
    TableWriter(StoryState& state, TableModel& model, RunWriter& runs, BookmarkWriter& bookmarks,
                TablePermissions& permissions, ControlPlacer& controls)
        : state_(state), model_(model), runs_(runs), bookmarks_(bookmarks), permissions_(permissions),
          controls_(controls)
    {
    }

    /// Builds the model of the block that the story has just entered.
    void BeginBlock();

    /// Before each paragraph: opens the tables that start with it, or cuts it at one that starts inside it.
    void BeginTable();

    /// After each paragraph in a table, unless it is cut: when the cell ends with it, goes on to the next cell, to the
    /// next row, or out of the table.
    void EndTableCell();

    /// After the block's last paragraph: completes the tables that reach beyond it.
    void EndBlock();

private:
    struct OpenTable {
        explicit OpenTable(const CTable& source) : table(source), properties(source) {}

        const TableCell& Cell() const { return table.Cell(place); }

        const CTable& table;
        TablePropertiesWriter properties;
        CellPlace place;
        std::size_t nextChild = 0;
    };

    bool CellEndsBefore(std::uint32_t position) const;
    void AdvanceTo(std::uint32_t position);
    bool BeginNextCell();

    void WriteTableStart(const CTable& table);
    void BeginTableRow();
    void BeginTableCell();
    void WriteEmptyParagraph();
    void LeaveCell();
    void LeaveRow();
    void LeaveTable();
    void UpdateCellTextWidth();

    StoryState& state_;
    TableModel& model_;
    RunWriter& runs_;
    BookmarkWriter& bookmarks_;
    TablePermissions& permissions_;
    ControlPlacer& controls_;

    std::vector<OpenTable> open_; ///< The innermost last.
    std::size_t nextOutermost_ = 0;
};

} // namespace zk::exp
