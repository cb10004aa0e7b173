/*
 * Closes the story that the builder has gathered and files its blocks by the story state. The
 * block assembler makes one block for a header or footer slot, or a list of them for the main text
 * or a text box; with none of these places, the story is dropped. The main text also leaves its
 * strings in styleStrings, from which text boxes finished later copy theirs.
 */
#include "import/story/story_finisher.h"

#include "drawing/model/shape.h"
#include "import/state/imported_document.h"
#include "import/state/sections.h"
#include "import/state/story_state.h"
#include "import/story/block_assembler.h"
#include "import/story/story_builder.h"

#include <utility>

namespace zk {
namespace {

/// Whether the shape is there for its text, so that it is a text box even without any.
bool IsMeantForText(const CFIShape& shape)
{
    using enum ShapeType;
    return shape.shapeType == kRectangle || shape.shapeType == kTextSimple || shape.shapeType == kTextBox;
}

} // namespace

void StoryFinisher::FinishStoryIfAny()
{
    if (builder_.Length() != 0)
        FinishStory();
    builder_.Clear();
    state_.closed = false;
}

void StoryFinisher::FinishStory()
{
    Story story = builder_.Finish(document_.editors);
    BlockAssembler assembler(story, document_, objects_);
    if (state_.InHeaderFooter()) {
        sections_.Current().stories[state_.slot].block = assembler.BuildTruncatedBlock();
    } else if (state_.InMainText()) {
        document_.blocks = assembler.BuildBlocks();
        document_.styleStrings = document_.data.strings;
        document_.data.SetEditableRanges(story.editableRanges, story.rangeNames);
    } else if (CFIShape* textBox = state_.textBox) {
        // A text of one character counts as empty, so a shape not meant for text gets no blocks
        // from it, though it still gets document data.
        if (story.text.size() > 1 || IsMeantForText(*textBox))
            textBox->textBlocks = assembler.BuildBlocks();
        CreateTextBoxDocData(*textBox, document_).SetEditableRanges(story.editableRanges, story.rangeNames);
    }
}

CDocData& CreateTextBoxDocData(CFIShape& textBox, ImportedDocument& document)
{
    if (!textBox.docData) {
        const SharedBytes& styles = document.data.entries;
        // The budget is charged before the data is made; a missing style sheet counts as 0 bytes.
        document.budget.Spend((styles ? styles->size() : 0) + document.styleStrings.SerializedSize());
        textBox.docData = std::make_shared<CDocData>();
        textBox.docData->entries = document.data.entries;
        textBox.docData->entryCount = document.data.entryCount;
        textBox.docData->strings = document.styleStrings;
    }
    return *textBox.docData;
}

} // namespace zk
