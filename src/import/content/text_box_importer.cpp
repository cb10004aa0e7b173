/*
 * Goes through the drawings of finished blocks, takes the stored XML out of each shape and reads
 * it as a story of its own. Visit descends into groups, and ImportTextBox sets up the shared story
 * state before it runs the two passes.
 */
#include "import/content/text_box_importer.h"

#include "core/narrow.h"
#include "import/content/story_passes.h"
#include "import/state/story_state.h"
#include "import/story/story_finisher.h"
#include "import/story/text_block.h"

#include <utility>

namespace zk {
namespace {

std::int32_t InnerWidth(const CFIShape& shape)
{
    // The line is taken off on both sides: a width of 5000 with a line of 20 and insets of 100
    // each leaves 4760. The 64-bit line widens the whole sum before it is limited.
    const std::int64_t line = shape.flags.Has(ShapeFlag::kHasLine) ? shape.lineWidth : 0;
    return Saturate<std::int32_t>(shape.box.Width() - 2 * line - shape.textInsets.left - shape.textInsets.right);
}

} // namespace

void TextBoxImporter::ImportTextBoxes(StoryKind kind, std::span<const std::shared_ptr<TBlock>> blocks)
{
    const StoryKind outer = std::exchange(story_.kind, kind);
    for (const auto& block : blocks) {
        Visit(block->drawingObjects);
        for (const DrawingWithText& drawing : block->drawingsWithText)
            ImportShapeTexts(*drawing.object);
    }
    story_.kind = outer;
}

void TextBoxImporter::Visit(const ShapeList& shapes)
{
    for (const auto& shape : shapes) {
        // Taken out ahead of the tests, so dropped shapes and groups give up their XML too, and no
        // text box is read twice.
        const auto xml = std::exchange(shape->textBoxXml, std::nullopt);
        if (shape->IsDropped())
            continue;
        if (shape->object)
            ImportShapeTexts(*shape->object);
        if (shape->IsGroup())
            Visit(shape->children);
        else if (xml)
            ImportTextBox(*shape, *xml);
    }
}

void TextBoxImporter::ImportShapeTexts(const CFObj& drawing)
{
    for (const auto& holder : ShapeTextsOf(drawing)) {
        if (const auto xml = std::exchange(holder->textBoxXml, std::nullopt))
            ImportTextBox(*holder, *xml);
    }
}

void TextBoxImporter::ImportTextBox(CFIShape& shape, const XmlDocument& document)
{
    CreateTextBoxDocData(shape, document_);
    // Section, shape and width must be set before the passes, which work on the same story state.
    sections_.MakeCurrent(shape.place.sectionIndex);
    story_.textBox = &shape;
    story_.textBoxWidth = InnerWidth(shape);
    passes_.ReadStructure(document);
    passes_.ReadContent(document);
    story_.textBox = nullptr;
}

} // namespace zk
