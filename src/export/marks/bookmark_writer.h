// Writes the bookmarks of one story as its text reaches them.
#pragma once

#include "export/marks/mark_registry.h"
#include "export/text/story_state.h"

namespace zk::exp {

// TODO(fields): all bodies.
class BookmarkWriter {
public:
    BookmarkWriter(const StoryState& /*state*/, MarkRegistry& /*registry*/) {}

    /// Takes the ranges of the story's document data or, when it has none, those of its first block.
    void BuildBookmarkList() {}

    /// The story position of the next mark; kNoPosition when none is left.
    std::uint32_t NextPosition() const { return kNoPosition; }

    /// The marks before the character that was just read.
    void WriteBookmarksBefore(CQevDomNode /*parent*/) {}

    /// Those, and the marks behind it.
    void WriteBookmarksUpTo(CQevDomNode /*parent*/) {}

    void WriteRemainingBookmarks(CQevDomNode /*parent*/) {}

    // The table writer calls these two while the story is still at the table's depth.
    void WriteBookmarksAtRowEnd(CQevDomNode /*parent*/, bool /*isLastRow*/) {}
    void WriteBookmarksAtTableEnd(CQevDomNode /*parent*/) {}
};

} // namespace zk::exp
