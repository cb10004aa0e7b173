// What keeps the names and ids of bookmarks and range permissions unique across all the stories of a document.
#pragma once

#include "core/budget.h"
#include "core/names/reserved_names.h"
#include "core/stream/string_list.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace zk::exp {

/// A form field's name as it is written, and whether a bookmark of that name is to stand around the field.
struct ClaimedFieldName {
    std::u16string written;
    bool needsBookmark = false;
};

/// Names are unique as they are written, that is without what XML cannot carry, or two could come out as one.
class MarkRegistry {
public:
    explicit MarkRegistry(Budget& exportBudget) : budget(exportBudget) {}

    /// Bookmarks and permissions count together.
    std::uint32_t NextId() { return ++lastId_; }

    /// The name as it is written, with a prefix when that is empty or taken.
    std::u16string ClaimBookmarkName(std::u16string_view name);

    /// Form fields of one name share it, and need no bookmark of their own when a bookmark of that name has been
    /// given out, or will be in a story already begun. A name that comes out empty, or like that of another field or
    /// bookmark, is made up.
    ClaimedFieldName ClaimFormFieldName(std::u16string_view name);

    Budget& budget;                 ///< Any number of ranges may share one stored name.
    bool permissionWritten = false; ///< A `w:permStart` needs a `w:documentProtection` in the settings.

private:
    StringList bookmarkNames_; ///< As written.
    /// The bookmarks' names as the host has them, to the first written for each.
    std::map<std::u16string, std::u16string, std::less<>> claimedNames_;
    std::map<std::u16string, std::u16string, std::less<>> formFieldNames_; ///< As the host has them, to written.
    std::set<std::u16string, std::less<>> writtenFormFieldNames_;
    std::uint32_t madeUpNames_ = 0;
    std::uint32_t lastId_ = 0;
};

} // namespace zk::exp
