// What keeps the names and ids of bookmarks and range permissions unique across all the stories of a document.
#pragma once

#include "core/budget.h"
#include "core/names/reserved_names.h"
#include "core/stream/string_list.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zk::exp {

class MarkRegistry {
public:
    explicit MarkRegistry(Budget& exportBudget) : budget(exportBudget) {}

    /// Bookmarks and permissions count together.
    std::uint32_t NextId() { return ++lastId_; }

    /// The name, with a prefix when it is empty or taken.
    std::u16string ClaimBookmarkName(std::u16string_view name)
    {
        return std::u16string(bookmarkNames_.GetAt(MakeUniqueBookmarkName(name, bookmarkNames_, madeUpNames_, true)));
    }

    /// Whether a bookmark has been given this name, or will be in a story already begun.
    bool HasBookmarkName(std::u16string_view name) const { return bookmarkNames_.Find(name) != 0; }

    Budget& budget;                 ///< Any number of ranges may share one stored name.
    bool permissionWritten = false; ///< A `w:permStart` needs a `w:documentProtection` in the settings.

private:
    StringList bookmarkNames_;
    std::uint32_t madeUpNames_ = 0;
    std::uint32_t lastId_ = 0;
};

} // namespace zk::exp
