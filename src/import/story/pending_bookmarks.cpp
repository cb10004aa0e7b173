/*
 * Holds bookmarks until the story is settled, and corrects their positions when text is deleted.
 * Add and End note each position in the log, from which OnTextDeleted learns which bookmarks to
 * visit. The id map and the log both refer to a bookmark by its index, so places in the list must
 * not shift before Take empties everything.
 */
#include "import/story/pending_bookmarks.h"

#include "core/text/ascii.h"

#include <utility>

namespace zk {
namespace {

/// False when the bookmark does not outlast the deletion.
bool MoveBookmark(PendingBookmark& bookmark, const TextDeletion& deletion)
{
    // A start is a length of the text, so one that equals the last deleted position lies behind
    // the deleted text, and its bookmark stays.
    const TextRange* around = deletion.Find(bookmark.start);
    if (around && bookmark.start < around->last)
        return false;

    // An open bookmark has no end, which compares below any start, so it counts as covering
    // nothing and stays. One from 3 to 5 whose ends both become 3 goes, while one that was empty
    // before stays.
    const bool coveredText = bookmark.end > bookmark.start;
    bookmark.start = deletion.MapEnd(bookmark.start);
    if (bookmark.end)
        bookmark.end = deletion.MapEnd(*bookmark.end);
    return !coveredText || bookmark.end > bookmark.start;
}

} // namespace

void PendingBookmarks::Add(PendingBookmark bookmark)
{
    const std::size_t index = bookmarks_.size();
    const PendingBookmark& added = *bookmarks_.emplace_back(std::move(bookmark));
    indexes_.emplace(added.id, index);
    log_.Note(index, added.start);
}

const PendingBookmark* PendingBookmarks::Find(std::int32_t id) const
{
    const auto found = indexes_.find(id);
    return found == indexes_.end() ? nullptr : &*bookmarks_[found->second];
}

void PendingBookmarks::End(std::int32_t id, std::uint32_t textLength, FieldId lastField)
{
    const auto found = indexes_.find(id);
    if (found == indexes_.end())
        return;
    PendingBookmark& bookmark = *bookmarks_[found->second];
    bookmark.end = textLength;
    bookmark.repeatsFormField = bookmark.formField != 0 && bookmark.formField == lastField;
    log_.Note(found->second, textLength);
}

std::vector<FieldId> PendingBookmarks::NameFormField(std::u16string_view name, FieldId field, std::uint32_t textLength)
{
    // They are in the order of their starts, so only the last few can begin here.
    std::vector<FieldId> named;
    const std::u16string key = ToLowerAscii(name);
    for (auto bookmark = bookmarks_.rbegin(); bookmark != bookmarks_.rend(); ++bookmark) {
        // A deleted bookmark has no start to compare, and must not stop the search for those
        // before it.
        if (!*bookmark)
            continue;
        if ((*bookmark)->start != textLength)
            break;
        if (!(*bookmark)->end && ToLowerAscii((*bookmark)->name) == key) {
            (*bookmark)->formField = field;
            named.push_back(std::exchange((*bookmark)->field, 0));
        }
    }
    return named;
}

void PendingBookmarks::OnTextDeleted(const TextDeletion& deletion)
{
    for (const std::size_t index : log_.ItemsMovedBy(deletion)) {
        std::optional<PendingBookmark>& bookmark = bookmarks_[index];
        if (bookmark && !MoveBookmark(*bookmark, deletion)) {
            // The id becomes free for a new bookmark, while the emptied place keeps the later
            // indexes valid.
            indexes_.erase(bookmark->id);
            bookmark.reset();
        }
    }
}

std::vector<PendingBookmark> PendingBookmarks::Take()
{
    std::vector<PendingBookmark> taken;
    for (std::optional<PendingBookmark>& bookmark : bookmarks_) {
        if (bookmark)
            taken.push_back(std::move(*bookmark));
    }
    *this = {};
    return taken;
}

} // namespace zk
