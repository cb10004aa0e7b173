// The named ranges that a story's bookmarks become. The host takes them only when they nest properly.
#pragma once

#include "core/stream/block_records.h"
#include "core/stream/string_list.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class EditableRanges {
public:
    /// False for a range that starts before an earlier one, overlaps one in part, or equals one of the same name but
    /// for the case of A to Z. Two bookmarks may well mark the same text.
    bool AddEditableRange(std::uint32_t start, std::uint32_t end, std::u16string_view name);

    /// By start, and of those that start together the outer ones first. Their names are ids in Names().
    std::vector<EditableRange> Sorted() const;

    const StringList& Names() const { return names_; }

private:
    std::vector<EditableRange> ranges_;
    StringList names_;
    std::uint32_t latestStart_ = 0;
    /// The ends of the ranges that start there, each with the names of those ranges in lower case.
    std::map<std::uint32_t, std::set<std::u16string>> latestEnds_;
    std::set<std::uint32_t> earlierEnds_; ///< Of those that start before.
};

} // namespace zk
