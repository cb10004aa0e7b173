/*
 * Finds by text length which items a deletion can affect, and brings the log in line with the
 * shortened text.
 */
#include "import/story/mark_log.h"

#include <algorithm>

namespace zk {

std::vector<std::size_t> MarkLog::ItemsMovedBy(const TextDeletion& deletion)
{
    std::vector<std::size_t> items;
    const auto first = std::ranges::lower_bound(entries_, deletion.First(), {}, &Entry::textLength);
    for (auto entry = first; entry != entries_.end(); ++entry) {
        // Later notes carry the shortened lengths, so the old entries must follow, or the binary
        // search would lose its order.
        entry->textLength = deletion.MapEnd(entry->textLength);
        items.push_back(entry->item);
    }
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

} // namespace zk
