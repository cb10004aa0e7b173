#include "import/story/text_block.h"

#include "drawing/model/shape.h"

#include <utility>

namespace zk {

void TBlock::InsertObject(std::uint32_t position, InlineObject object)
{
    content.InsertObjectCharacter(position, std::move(object));
    for (const std::shared_ptr<CFIShape>& shape : drawingObjects) {
        // A text box that still waits for its own character at this place comes after the new one.
        const bool waits = shape->IsCharacterTextBox() && !shape->flags.Has(ShapeFlag::kWrittenInline);
        const std::uint32_t anchor = shape->place.objectNumber;
        if (!shape->IsDropped() && (anchor > position || (anchor == position && waits)))
            shape->SetObjectNumber(anchor + 1);
    }
}

} // namespace zk
