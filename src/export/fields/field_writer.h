// Writes the markup that stands before and behind the result of a host field.
#pragma once

#include "export/text/story_state.h"

#include <cstdint>

namespace zk::exp {

class BookmarkWriter;
class RunWriter;
struct HostDocument;

// TODO(fields): all bodies.
class FieldWriter {
public:
    FieldWriter(const StoryState& /*state*/, const HostDocument& /*document*/, RunWriter& /*runs*/,
                BookmarkWriter& /*bookmarks*/)
    {
    }

    /// Indexes the field records of the block that the story has just entered.
    void CollectBlockFields() {}

    /// Opens the field that a run names. Each call is followed by one of WriteFieldEnd, maybe in a later block.
    void WriteFieldStart(CQevDomNode /*parent*/, std::uint16_t /*id*/, FieldKind /*kind*/) {}

    void WriteFieldEnd(CQevDomNode /*parent*/) {}
};

} // namespace zk::exp
