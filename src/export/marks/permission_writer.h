// Writes the range permissions of one story as its text reaches them.
#pragma once

#include "export/marks/mark_list.h"
#include "export/marks/mark_registry.h"

#include <optional>

namespace zk::exp {

class PermissionWriter {
public:
    PermissionWriter(const StoryState& state, MarkRegistry& registry) : state_(state), registry_(registry) {}

    /// Takes the ranges of all the story's blocks, and joins those that a block's end divides.
    void CollectPermissionRanges();

    /// The story position of the next mark; kNoPosition when none is left.
    std::uint32_t NextPosition() const { return marks_.Position(); }

    /// The marks before the character that was just read.
    void WritePermissionMarksBefore(CQevDomNode parent) { WriteMarksBelow(parent, state_.StoryPosition()); }

    /// As BookmarkWriter::WriteBookmarksUpTo.
    void WritePermissionMarksUpTo(CQevDomNode parent);

    void WriteRemainingPermissionMarks(CQevDomNode parent) { WriteMarksBelow(parent, kNoPosition); }

    /// As BookmarkWriter::WriteBookmarksBeforeField.
    void WritePermissionMarksBeforeField(CQevDomNode parent, bool fieldCoversText);

    // For a table, which writes the ranges that cover its cells by itself.
    MarkList& Marks() { return marks_; }
    std::uint32_t NextId() { return registry_.NextId(); }

    /// Without an editor it is for everyone.
    void WritePermStart(CQevDomNode parent, std::uint32_t id, std::u16string_view editor,
                        std::optional<std::uint32_t> column = {});

private:
    void WriteMarksBelow(CQevDomNode parent, std::uint32_t limit);
    void WriteMark(CQevDomNode parent);

    const StoryState& state_;
    MarkRegistry& registry_;
    MarkList marks_;
};

void WritePermEnd(CQevDomNode parent, std::uint32_t id);

} // namespace zk::exp
