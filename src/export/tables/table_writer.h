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

    /// After the block's last paragraph: completes the tables that reach beyond it. A table that the block ends with
    /// stays open for the next block, which may begin with more of its rows.
    void EndBlock();

    /// Whether a table that the previous block ended with waits for more of its rows.
    bool WaitsForRows() const;
    /// When the block's model and controls are ready: completes the waiting table unless the block begins with more
    /// of its rows, and says whether it does. The marks at the block's start follow, after the table or between its
    /// rows.
    bool ResumeTable();
    /// After those marks: goes on with the rows of the waiting table.
    void GoOnWithTable();
    /// Completes the waiting table where more of its own block follows it, which only a damaged stream gives.
    void EndWaitingTable();

private:
    /// A `w:tbl`, with the table whose rows go into it now.
    struct OpenTable {
        OpenTable(const CTable& first, bool mayGoOn) : table(&first), properties(first, mayGoOn) {}

        const TableCell& Cell() const { return table->Cell(place); }

        const CTable* table; ///< None while it waits for the next block.
        TablePropertiesWriter properties;
        CellPlace place;
        std::size_t nextChild = 0;
        bool headersOnly = true; ///< Of the rows written so far.
    };

    /// What follows the last row of a table in its `w:tbl`.
    struct NextPart {
        const CTable* table = nullptr;
        bool inNextBlock = false;
    };

    enum class Step { kInCell, kBetweenBlocks, kTableEnded };

    bool CellEndsBefore(std::uint32_t position) const;
    void AdvanceTo(std::uint32_t position);
    Step BeginNextCell();

    std::size_t& NextSibling();
    bool MayGoOn(const CTable& table, bool isOutermost) const;
    bool MayReachNextBlock(const CTable& table, bool isOutermost) const;
    bool MayTakeRowsOf(const CTable& next) const;
    NextPart FindNextPart();

    void WriteTableStart(const CTable& table);
    void BeginPart(const CTable& table);
    void BeginTableRow();
    void BeginTableCell();
    void WriteEmptyParagraph();
    void LeaveCell();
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
    bool isCompleting_ = false; ///< At the end of a block whose tables reach beyond it.
};

} // namespace zk::exp
