// What keeps the names and ids of bookmarks and range permissions unique across all the stories of a document.
#pragma once

#include "core/budget.h"
#include "core/names/reserved_names.h"
#include "core/stream/string_list.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zk::exp {

/// The most characters that a form field's name may have.
inline constexpr std::size_t kLongestFormFieldName = 65;

/// A form field's name as it is written, and the name of the bookmark that is to stand around the field, if any.
struct ClaimedFieldName {
    std::u16string written;
    std::optional<std::u16string> bookmark;
};

/// Names are unique as they are written, that is without what XML cannot carry, or two could come out as one. The
/// import takes a bookmark's name back without its made-up prefix, and a form field's name as it is written.
class MarkRegistry {
public:
    explicit MarkRegistry(Budget& exportBudget) : budget(exportBudget) {}

    /// Bookmarks and permissions count together.
    std::uint32_t NextId() { return ++lastId_; }

    /// For a bookmark that the host has under this name: the name as it is written, with a prefix when that is empty,
    /// taken or has the prefix already.
    std::u16string ClaimBookmarkName(std::u16string_view name);

    /// Form fields of one name share it. A field goes by the name written for the first bookmark of its name, when
    /// one has been given out, or will be in a story already begun, and that reads back as it is written; it needs no
    /// bookmark of its own then. Otherwise its name is its own, made up when it comes out empty or like another
    /// name, and its bookmark bears that name as a bookmark's name is read back. A name of at most
    /// `kLongestFormFieldName` characters is written no longer, made up or not.
    ClaimedFieldName ClaimFormFieldName(std::u16string_view name);

    Budget& budget;                 ///< Any number of ranges may share one stored name.
    bool permissionWritten = false; ///< A `w:permStart` needs a `w:documentProtection` in the settings.

private:
    std::u16string MakeUnique(std::u16string_view name, std::size_t longest = std::u16string_view::npos);

    StringList writtenNames_; ///< Of bookmarks and form fields alike.
    /// The names of the host's bookmarks, to the name written for the first of each.
    std::map<std::u16string, std::u16string, std::less<>> bookmarkNames_;
    std::map<std::u16string, std::u16string, std::less<>> formFieldNames_; ///< As the host has them, to written.
    std::uint32_t madeUpNames_ = 0;
    std::uint32_t lastId_ = 0;
};

} // namespace zk::exp
