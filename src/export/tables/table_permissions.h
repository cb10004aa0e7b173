// Range permissions that cover table cells: each cell gets marks of its own, which are written with its row.
#pragma once

#include "export/text/story_state.h"

namespace zk::exp {

class PermissionWriter;
class TableModel;

// TODO(fields): all bodies.
class TablePermissions {
public:
    TablePermissions(const StoryState& /*state*/, const TableModel& /*model*/, PermissionWriter& /*permissions*/) {}

    /// Takes the block's ranges that cross or fill cells out of the story's list.
    void SplitAtTableCells() {}

    /// A row begins, whose cells span the block positions `first` to `last`; the story is at the table's depth.
    void TakeOverTableMarks(std::uint32_t /*first*/, std::uint32_t /*last*/) {}

    /// Writes the starts that are due, if any: into the row's first paragraph, or before a table nested there.
    void WriteTablePermissionMarks(CQevDomNode /*parent*/) {}

    /// Writes the ends behind the row that is complete.
    void WriteRowPermissionMarks(CQevDomNode /*parent*/) {}
};

} // namespace zk::exp
