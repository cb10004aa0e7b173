#include "import/story/pending_bookmarks.h"

#include <utility>

namespace zk {
namespace {

/// False when the bookmark does not outlast the deletion.
bool MoveBookmark(PendingBookmark& bookmark, const TextDeletion& deletion)
{
    const TextRange* around = deletion.Find(bookmark.start);
    if (around && bookmark.start < around->last)
        return false;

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

void PendingBookmarks::End(std::int32_t id, std::uint32_t textLength)
{
    const auto found = indexes_.find(id);
    if (found == indexes_.end())
        return;
    bookmarks_[found->second]->end = textLength;
    log_.Note(found->second, textLength);
}

void PendingBookmarks::OnTextDeleted(const TextDeletion& deletion)
{
    for (const std::size_t index : log_.ItemsMovedBy(deletion)) {
        std::optional<PendingBookmark>& bookmark = bookmarks_[index];
        if (bookmark && !MoveBookmark(*bookmark, deletion)) {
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
