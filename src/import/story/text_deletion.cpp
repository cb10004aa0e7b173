/*
 * Brings the deleted ranges into order, merges those that overlap and sums their lengths, so that
 * a lookup or a mapped position takes one binary search.
 */
#include "import/story/text_deletion.h"

#include <algorithm>

namespace zk {

TextDeletion::TextDeletion(std::vector<TextRange> ranges)
{
    std::erase_if(ranges, [](TextRange range) { return range.first == 0 || range.last < range.first; });
    std::ranges::sort(ranges, {}, &TextRange::first);
    for (const TextRange range : ranges) {
        // Ranges 2 to 4 and 4 to 6 become 2 to 6; 2 to 4 and 5 to 7 stay apart.
        if (!ranges_.empty() && range.first <= ranges_.back().last)
            ranges_.back().last = std::max(ranges_.back().last, range.last);
        else
            ranges_.push_back(range);
    }

    removedBefore_.push_back(0);
    for (const TextRange range : ranges_)
        removedBefore_.push_back(removedBefore_.back() + (range.last - range.first + 1));
}

const TextRange* TextDeletion::Find(std::uint32_t position) const
{
    const auto range = std::ranges::lower_bound(ranges_, position, {}, &TextRange::last);
    return range != ranges_.end() && range->first <= position ? &*range : nullptr;
}

std::uint32_t TextDeletion::MapEnd(std::uint32_t count) const
{
    const auto range = std::ranges::lower_bound(ranges_, count, {}, &TextRange::last);
    // With 3 to 4 deleted, a count of 6 gives 6 - 2 = 4, and a count of 3 stops at 2.
    const std::uint32_t reached = range == ranges_.end() ? count : std::min(count, range->first - 1);
    return reached - removedBefore_[range - ranges_.begin()];
}

} // namespace zk
