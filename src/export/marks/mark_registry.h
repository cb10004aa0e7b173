// What keeps the names and ids of bookmarks and range permissions unique across all the stories of a document.
#pragma once

namespace zk::exp {

// TODO(fields): bookmark names, editor names and the counters.
struct MarkRegistry {
    bool permissionWritten = false; ///< A `w:permStart` needs a `w:documentProtection` in the settings.
};

} // namespace zk::exp
