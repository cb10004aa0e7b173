// Reads bookmarks, which become host fields or editable ranges.
#pragma once

namespace zk {

// TODO(fields): all bodies.
class BookmarkReader {
public:
    // Start handlers.
    void OnBookmarkStart() {}
    void OnBookmarkEnd() {}

    /// At the end of a story, before its final paragraph unless that is written already.
    void FlushBookmarks() {}
};

} // namespace zk
