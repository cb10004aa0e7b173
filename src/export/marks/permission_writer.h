// Writes the range permissions of one story as its text reaches them.
#pragma once

#include "export/marks/mark_registry.h"
#include "export/text/story_state.h"

namespace zk::exp {

// TODO(fields): all bodies.
class PermissionWriter {
public:
    PermissionWriter(const StoryState& /*state*/, MarkRegistry& /*registry*/) {}

    /// Takes the ranges of all the story's blocks.
    void CollectPermissionRanges() {}

    /// The story position of the next mark; kNoPosition when none is left.
    std::uint32_t NextPosition() const { return kNoPosition; }

    /// The marks before the character that was just read.
    void WritePermissionMarksBefore(CQevDomNode /*parent*/) {}

    /// Those, and the marks behind it.
    void WritePermissionMarksUpTo(CQevDomNode /*parent*/) {}

    void WriteRemainingPermissionMarks(CQevDomNode /*parent*/) {}
};

} // namespace zk::exp
