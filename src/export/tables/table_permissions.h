// Range permissions that cover table cells: each cell gets marks of its own, which are written with its row.
#pragma once

#include "export/tables/table.h"
#include "export/text/story_state.h"

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace zk::exp {

class PermissionWriter;
class TableModel;
struct MarkedRange;

class TablePermissions {
public:
    TablePermissions(const StoryState& state, const TableModel& model, PermissionWriter& permissions)
        : state_(state), model_(model), permissions_(permissions)
    {
    }

    /// Takes the block's ranges that cross or fill cells out of the story's list.
    void SplitAtTableCells();

    /// A row begins, whose cells span the block positions `first` to `last`; the story is at the table's depth.
    void TakeOverTableMarks(std::uint32_t first, std::uint32_t last);

    /// Writes the starts that are due, if any: into the row's first paragraph, or before a table nested there.
    void WriteTablePermissionMarks(CQevDomNode parent);

    /// Writes the ends behind the row that is complete.
    void WriteRowPermissionMarks(CQevDomNode parent);

private:
    struct CellPermission {
        std::uint32_t id = 0;
        std::u16string_view editor;
        std::uint32_t column = 0;
    };
    using RowPermissions = std::vector<CellPermission>;

    /// The depth of a row's table, and the row's first and last position.
    using RowKey = std::tuple<int, std::uint32_t, std::uint32_t>;

    /// False when the range stays as it is.
    bool Split(const MarkedRange& range);
    bool Spend(std::size_t cells);
    void AddCells(const MarkedRange& range, const CTable& table, int depth, CellPlace from, CellPlace to);

    const StoryState& state_;
    const TableModel& model_;
    PermissionWriter& permissions_;

    std::map<RowKey, RowPermissions> waitingRows_;
    std::vector<RowPermissions> openRows_; ///< Innermost last.
    RowPermissions dueStarts_;
    std::size_t cellBudget_ = 0;
};

} // namespace zk::exp
