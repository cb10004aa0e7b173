/*
 * Gathers the inline objects of a block and inserts them all at once, reporting their places as
 * story positions.
 */
#include "import/story/text_block.h"

#include <algorithm>
#include <utility>

namespace zk {

void TBlock::InsertObject(std::uint32_t position, InlineObject object)
{
    waiting_.push_back({position, std::move(object)});
}

Insertions TBlock::CompleteInsertions()
{
    Insertions inStory;
    for (const ObjectInsertion& addition : waiting_)
        inStory.positions.push_back(firstOffset + addition.position);
    std::ranges::sort(inStory.positions);
    // The exchange leaves the list empty, so a second call inserts nothing.
    if (!waiting_.empty())
        content.InsertObjectCharacters(std::exchange(waiting_, {}));
    return inStory;
}

} // namespace zk
