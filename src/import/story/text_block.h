// A text block that waits for its place in the stream.
#pragma once

#include "core/stream/host_block.h"
#include "core/stream/insertions.h"
#include "drawing/model/host_object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

struct CFIShape;

class TBlock {
public:
    /// How many characters of the story lie before the next block.
    std::uint32_t EndOffset() const { return firstOffset + static_cast<std::uint32_t>(content.text.size()); }

    bool HasRoomForObject() const { return content.text.size() + waiting_.size() + 1 < kMaxBlockPosition; }

    /// Notes an inline object for the 1-based position. Nothing in the block moves before CompleteInsertions.
    void InsertObject(std::uint32_t position, InlineObject object);

    /// Puts the noted objects in, and returns their positions in the story.
    Insertions CompleteInsertions();

    HostBlock content;             ///< Objects are placed into it as it is; it is serialised once, with the stream.
    std::uint32_t firstOffset = 0; ///< How many characters of the story lie before it.

    /// Those anchored in it, with positions in the block, until they are placed.
    std::vector<std::shared_ptr<CFIShape>> drawingObjects;

    /// Inline drawings of the block whose shapes have text, until that is added to their records.
    std::vector<DrawingWithText> drawingsWithText;

private:
    std::vector<ObjectInsertion> waiting_;
};

using BlockList = std::vector<std::shared_ptr<TBlock>>;

} // namespace zk
