// Writes the bookmarks of one story as its text reaches them.
#pragma once

#include "export/marks/mark_list.h"
#include "export/marks/mark_registry.h"

#include <optional>
#include <span>

namespace zk::exp {

class BookmarkWriter {
public:
    BookmarkWriter(const StoryState& state, MarkRegistry& registry) : state_(state), registry_(registry) {}

    void BuildBookmarkList(std::span<const EditableRange> records, const StringList& names);

    /// The story position of the next mark; kNoPosition when none is left.
    std::uint32_t NextPosition() const { return marks_.Position(); }

    /// The marks before the character that was just read.
    void WriteBookmarksBefore(CQevDomNode parent) { WriteMarksBelow(parent, state_.StoryPosition()); }

    /// Those, and the marks behind it, between paragraphs. A range that is empty there waits for the paragraph that
    /// follows, where a field that it holds may begin.
    void WriteBookmarksUpTo(CQevDomNode parent);

    void WriteRemainingBookmarks(CQevDomNode parent) { WriteMarksBelow(parent, kNoPosition); }

    /// The marks behind the characters read, before a field that begins there. A range that is empty there holds a
    /// field that covers no text, so its end waits behind the field.
    void WriteBookmarksBeforeField(CQevDomNode parent, bool fieldCoversText);

    // The table writer calls these two while the story is still at the table's depth. An end waits for the level
    // of its start.
    void WriteBookmarksAtRowEnd(CQevDomNode parent, bool isLastRow);
    void WriteBookmarksAtTableEnd(CQevDomNode parent) { WriteBookmarksAtRowEnd(parent, false); }

    /// Starts the bookmark that a host field stands for, and returns the id to end it with.
    std::uint32_t WriteBookmarkField(CQevDomNode parent, std::u16string_view name);

    /// The name of a form field as it is to be written, and the id with which to end the bookmark of its name that
    /// this starts; no id when the field has no name, or a bookmark of its name is written anyway.
    struct FormFieldBookmark {
        std::u16string name;
        std::optional<std::uint32_t> id;
    };
    FormFieldBookmark WriteFormFieldBookmark(CQevDomNode parent, std::u16string_view name);

private:
    void WriteMarksBelow(CQevDomNode parent, std::uint32_t limit);
    void WriteMark(CQevDomNode parent, int tableDepth);

    const StoryState& state_;
    MarkRegistry& registry_;
    MarkList marks_;
};

void WriteBookmarkEnd(CQevDomNode parent, std::uint32_t id);

} // namespace zk::exp
