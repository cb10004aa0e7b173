/*
 * Accepts named ranges in the order of their starts, and refuses one that would cross an earlier
 * one by comparing its end with the ends that still lie behind its start.
 */
#include "import/story/editable_ranges.h"

#include "core/narrow.h"
#include "core/text/ascii.h"

#include <algorithm>

namespace zk {

bool EditableRanges::AddEditableRange(std::uint32_t start, std::uint32_t end, std::u16string_view name)
{
    if (start < latestStart_)
        return false;
    if (start > latestStart_) {
        for (const auto& [latestEnd, names] : latestEnds_)
            earlierEnds_.insert(latestEnd);
        latestEnds_.clear();
        latestStart_ = start;
    }

    // The nearest end behind the start is the tightest limit. After a range from 2 to 10, one from
    // 5 to 12 is refused, while 10 to 12 only touches it and passes.
    const auto nextEnd = earlierEnds_.upper_bound(start);
    if (nextEnd != earlierEnds_.end() && *nextEnd < end)
        return false; // It overlaps one in part.
    if (!latestEnds_[end].insert(ToLowerAscii(name)).second)
        return false; // It equals one of the same name.
    ranges_.push_back(MakeRange(RangeKind::kBookmark, start, end, Narrow<std::uint16_t>(names_.FindOrAdd(name))));
    return true;
}

std::vector<EditableRange> EditableRanges::Sorted() const
{
    std::vector<EditableRange> sorted = ranges_;
    std::ranges::stable_sort(sorted, [](const EditableRange& a, const EditableRange& b) {
        return a.start != b.start ? a.start < b.start : a.end > b.end;
    });
    return sorted;
}

} // namespace zk
