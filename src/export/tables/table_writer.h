// Opens and closes tables, rows and cells around the paragraphs that the story writer puts into them.
#pragma once

#include "export/text/story_state.h"

namespace zk::exp {

class BookmarkWriter;
class ControlPlacer;
class RunWriter;
class TableModel;
class TablePermissions;

/// It moves the story's parent node, table depth and cell text width.
// TODO(tables): all bodies.
class TableWriter {
public:
    TableWriter(StoryState& /*state*/, TableModel& /*model*/, RunWriter& /*runs*/, BookmarkWriter& /*bookmarks*/,
                TablePermissions& /*permissions*/, ControlPlacer& /*controls*/)
    {
    }

    /// Builds the model of the block that the story has just entered.
    void BeginBlock() {}

    /// Before each paragraph: opens the tables that start with it, or cuts it at one that starts inside it.
    void BeginTable() {}

    /// After each paragraph in a table, unless it is cut: when the cell ends with it, goes on to the next cell, to the
    /// next row, or out of the table.
    void EndTableCell() {}
};

} // namespace zk::exp
