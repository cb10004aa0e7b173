/*
 * Writes the bookmarks of a story by moving one cursor through a sorted list of starts and ends.
 * BuildBookmarkList must run first; later calls write the marks that the story position has
 * reached into the parent they are given, and each mark is written once. Names and ids come from
 * the registry shared by all stories.
 */
#include "export/marks/bookmark_writer.h"

namespace zk::exp {
namespace {

void WriteBookmarkStart(CQevDomNode parent, std::uint32_t id, std::u16string_view name)
{
    parent.AddChild(w::bookmarkStart).SetAttribute(w::id, id).SetAttribute(w::name, name);
}

} // namespace

void WriteBookmarkEnd(CQevDomNode parent, std::uint32_t id)
{
    parent.AddChild(w::bookmarkEnd).SetAttribute(w::id, id);
}

void BookmarkWriter::BuildBookmarkList(std::span<const EditableRange> records, const StringList& names)
{
    std::vector<MarkedRange> ranges;
    for (const EditableRange& record : records) {
        // The limit lies one below kNoPosition, which stands for no mark left. A range reaching
        // past the end of the text is thus still closed by WriteRemainingBookmarks.
        std::optional<MarkedRange> read = ReadRange(record, names, kNoPosition - 1, registry_.budget);
        if (!read)
            continue;
        MarkedRange& range = ranges.emplace_back(std::move(*read));
        // Names are claimed in record order, before Build sorts, so the first of several equal
        // names has first claim to it.
        range.name = registry_.ClaimBookmarkName(range.name);
        range.id = registry_.NextId();
    }
    marks_.Build(std::move(ranges));
}

void BookmarkWriter::WriteBookmarksUpTo(CQevDomNode parent)
{
    WriteMarksBelow(parent, state_.StoryPosition());
    while (marks_.Position() == state_.StoryPosition() && !marks_.IsOfEmptyRange())
        WriteMark(parent, state_.tableDepth);
}

void BookmarkWriter::WriteBookmarksAtRowEnd(CQevDomNode parent, bool isLastRow)
{
    const int outerDepth = state_.tableDepth - 1;
    // For a table at depth 1, a bookmark begun at depth 0 and ending with the last row waits here,
    // since 0 >= 0, and is closed by WriteBookmarksAtTableEnd, where the waiting depth is 1.
    const int waitingDepth = isLastRow ? outerDepth : state_.tableDepth;
    while (marks_.Position() <= state_.StoryPosition() &&
           !(marks_.IsEnd() && marks_.Range().tableDepth >= waitingDepth))
        WriteMark(parent, outerDepth);
}

std::uint32_t BookmarkWriter::WriteBookmarkField(CQevDomNode parent, std::u16string_view name)
{
    const std::uint32_t id = registry_.NextId();
    WriteBookmarkStart(parent, id, registry_.ClaimBookmarkName(name));
    return id;
}

BookmarkWriter::FormFieldBookmark BookmarkWriter::WriteFormFieldBookmark(CQevDomNode parent, std::u16string_view name)
{
    ClaimedFieldName claimed = registry_.ClaimFormFieldName(name);
    FormFieldBookmark bookmark{std::move(claimed.written), std::nullopt};
    if (claimed.bookmark) {
        bookmark.id = registry_.NextId();
        WriteBookmarkStart(parent, *bookmark.id, *claimed.bookmark);
    }
    return bookmark;
}

void BookmarkWriter::WriteBookmarksBeforeField(CQevDomNode parent, bool fieldCoversText)
{
    // The ends of the ranges that are empty here follow all starts here, and the first of them that follows a start
    // written now belongs to a range that holds the field.
    for (bool afterStart = false; marks_.Position() <= state_.StoryPosition();) {
        // An empty range starting here has its start written, then the loop stops before its end,
        // so the field lands inside.
        if (!fieldCoversText && afterStart && marks_.IsEnd() && marks_.IsOfEmptyRange())
            return;
        afterStart = !marks_.IsEnd();
        WriteMark(parent, state_.tableDepth);
    }
}

void BookmarkWriter::WriteMarksBelow(CQevDomNode parent, std::uint32_t limit)
{
    while (marks_.Position() < limit)
        WriteMark(parent, state_.tableDepth);
}

void BookmarkWriter::WriteMark(CQevDomNode parent, int tableDepth)
{
    MarkedRange& range = marks_.Range();
    if (marks_.IsEnd()) {
        WriteBookmarkEnd(parent, range.id);
    } else {
        // Kept for WriteBookmarksAtRowEnd, which compares it when the end comes up.
        range.tableDepth = tableDepth;
        WriteBookmarkStart(parent, range.id, range.name);
    }
    marks_.Next();
}

} // namespace zk::exp
