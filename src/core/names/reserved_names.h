// The prefixes with which the filter makes the names of bookmarks and objects unique, and takes off again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

class StringList;

/// Whether it is one of the bookmarks that a word processor makes for its own use, which the host is not to see.
bool IsReservedBookmarkName(std::u16string_view name);

/// Removes a leading "qzbm_<number>_"; false when there is none.
bool StripBookmarkPrefix(std::u16string& name);
bool HasBookmarkPrefix(std::u16string_view name);

/// Removes a leading "_qz_id_<number>_"; false when there is none.
bool StripIdPrefix(std::u16string& name);

/// "_qz_ignore" marks a name that the filter made up, and that the host is not to see.
bool HasIgnorePrefix(std::u16string_view name);
void AddIgnorePrefix(std::u16string& name);

/// Adds the name to the list and returns its id. An empty name, one that has the prefix already and, with `force`,
/// one that is taken get "qzbm_<number>_" in front, counting on from `counter`, and give up as much of their end as
/// keeps the whole to `longest` characters.
std::uint32_t MakeUniqueBookmarkName(std::u16string_view name, StringList& names, std::uint32_t& counter, bool force,
                                     std::size_t longest = std::u16string_view::npos);

/// The same with "_qz_id_<number>_", and always a new entry.
std::uint32_t MakeUniqueIdName(std::u16string_view name, StringList& names, std::uint32_t& counter);

} // namespace zk
