/*
 * Anchored drawing objects become records here, block by block. An object that flows with the text
 * gets its position first, and its records go into the block itself. One tied to the page gets its
 * records in a slot of the current section, and waits in `pending_` until
 * PositionHeaderFooterObjects fills in the places. The stories inside text boxes and shapes are
 * written as streams on the way, and writing one empties its holder, so that it is not embedded
 * twice.
 */
#include "import/placement/object_placer.h"

#include "core/stream/host_stream.h"
#include "drawing/model/object_record_writer.h"
#include "import/placement/block_positions.h"
#include "import/placement/stacking_order.h"
#include "import/state/imported_document.h"
#include "import/state/sections.h"
#include "import/story/story_finisher.h"

#include <utility>

namespace zk {
namespace {

// Needs `emitted` to be set. A name index of 0 there gives way to the shape's own name.
std::uint32_t EmittedName(const CFIShape& shape)
{
    return shape.emitted->nameIndex != 0 ? shape.emitted->nameIndex : shape.nameIndex;
}

void DescribeFrame(PageRecord& page, const CFIShape& textBox)
{
    // Insets beyond 16 bits are clamped: 40000 twips become 32767 and do not wrap to a negative
    // margin.
    const auto inset = [](std::int32_t twips) { return I16(Saturate<std::int16_t>(twips)); };
    const Box& insets = textBox.textInsets;
    page.margins = {inset(insets.left), inset(insets.top), inset(insets.right), inset(insets.bottom)};
    page.pageColor = textBox.fillColor && IsRgbColor(*textBox.fillColor) ? *textBox.fillColor : kUnsetPageColor;
    page.borderWidth = Saturate<std::uint16_t>(textBox.flags.Has(ShapeFlag::kHasLine) ? textBox.lineWidth : 0);
}

} // namespace

// Has to run before PlaceBlockObjects, which empties the `drawingObjects` lists that are numbered
// here.
void ObjectPlacer::AssignStackingOrder(std::span<const std::shared_ptr<TBlock>> blocks)
{
    NumberStackingOrder(blocks);
}

void ObjectPlacer::PlaceBlockObjects(TBlock& block)
{
    std::erase_if(block.drawingObjects, [](const auto& root) { return root->IsDropped(); });

    // The whole list is positioned before any record is added, because `positions` refers to the
    // content that the second loop changes.
    BlockPositions positions(block.content, sections_);
    for (const auto& root : block.drawingObjects) {
        root->NormalizeWrapSettings();
        if (root->flags.Has(ShapeFlag::kPageObject))
            root->ComputeBounds();
        else
            positions.Position(*root);
    }
    for (const auto& root : block.drawingObjects) {
        if (root->flags.Has(ShapeFlag::kPageObject))
            AddSlotObjectRecords(root, block);
        else
            ForEachShape(*root, [&](CFIShape& shape) { AddObjectRecords(shape, block); });
    }
    for (const DrawingWithText& drawing : std::exchange(block.drawingsWithText, {}))
        records_.AddTexts(block.content.objects.at(drawing.record), *drawing.object, EmbedShapeTexts(*drawing.object));

    const Insertions textBoxes = block.CompleteInsertions();
    // `front()` relies on the list holding an object whenever something was inserted, so the list
    // is cleared only after this.
    if (textBoxes.Count() != 0 && block.drawingObjects.front()->place.story == StoryKind::kMainText)
        document_.data.ShiftEditableRanges(textBoxes);
    block.drawingObjects.clear();
}

void ObjectPlacer::PositionHeaderFooterObjects(SectionRecord& section, HeaderFooterSlot header, HeaderFooterSlot footer)
{
    // One PagePositions serves both slots, so a height measured for the header's objects is reused
    // for the footer's. The pending indexes point into the current section's object lists, so
    // `section` must be that section.
    PagePositions positions(section, header, footer, measurer_, document_.data);
    for (const HeaderFooterSlot slot : {header, footer})
        positions.Position(slot, std::exchange(pending_[slot], {}));
}

void ObjectPlacer::AddObjectRecords(CFIShape& shape, TBlock& block)
{
    HostBlock& content = block.content;
    // The frame comes before the drawing's record. Making it fits the box to its text, so the
    // record below is written from the fitted shape.
    if (!shape.textBlocks.empty())
        AddTextFrame(shape, block, content.RemapStringIndex(document_.names, shape.nameIndex));
    if (!shape.emitted)
        return;
    if (auto record = records_.WriteAnchoredRecord(shape, 0, EmbedShapeTexts(*shape.emitted))) {
        record->head.nameIndex = content.RemapStringIndex(document_.names, EmittedName(shape));
        content.anchoredObjects.push_back(std::move(*record));
    }
}

void ObjectPlacer::AddTextFrame(CFIShape& textBox, TBlock& block, std::uint32_t nameIndex)
{
    // In a block that has no room for another character, the box floats at its place.
    const bool asCharacter = textBox.IsCharacterTextBox() && textBox.depth == 1 && block.HasRoomForObject();
    // Must come before either frame is made, since it changes the size and opacity that the frame
    // is made from.
    ByteBlock stream = EmbedTextBox(textBox);
    if (asCharacter)
        block.InsertObject(textBox.place.objectNumber, MakeInlineTextFrame(textBox, nameIndex, std::move(stream)));
    else
        block.content.anchoredObjects.push_back(MakeAnchoredTextFrame(textBox, nameIndex, std::move(stream)));
}

void ObjectPlacer::AddSlotObjectRecords(const std::shared_ptr<CFIShape>& root, const TBlock& block)
{
    SectionRecord& section = sections_.Current();
    std::vector<PageObject>& objects = section.stories[root->place.slot].objects;
    PendingPageObject pending{root, FindAnchorContext(block.content, *root, section.TextWidth()), {}};
    ForEachShape(*root, [&](CFIShape& shape) {
        const auto add = [&](PageObject record) {
            // The index is taken before the push, so it is that of the new record. A shape with
            // both text and a drawing gets two entries, such as 4 and 5. An index stays valid when
            // the vector grows, where a pointer would not.
            pending.records.push_back({&shape, objects.size()});
            objects.push_back(std::move(record));
        };
        if (!shape.textBlocks.empty())
            add(MakePageTextFrame(shape, document_.names.GetAt(shape.nameIndex), EmbedTextBox(shape)));
        if (!shape.emitted)
            return;
        if (auto record = records_.WritePageRecord(shape, document_.names.GetAt(EmittedName(shape)),
                                                   EmbedShapeTexts(*shape.emitted)))
            add(std::move(*record));
    });
    if (!pending.records.empty())
        pending_[root->place.slot].push_back(std::move(pending));
}

ByteBlock ObjectPlacer::WriteTextStream(CFIShape& textBox)
{
    CDocData& docData = CreateTextBoxDocData(textBox, document_);
    DescribeFrame(docData.page, textBox);
    std::vector<const HostBlock*> blocks;
    for (const auto& block : textBox.textBlocks)
        blocks.push_back(&block->content);
    return WriteHostStream(blocks, docData);
}

ByteBlock ObjectPlacer::EmbedTextBox(CFIShape& textBox)
{
    ByteBlock stream = WriteTextStream(textBox);
    // The fit measures the finished stream, so the text is written first. The blocks go last, as
    // the stream is made from them.
    measurer_.FitTextBoxToText(textBox, stream);
    if (!textBox.flags.Has(ShapeFlag::kHasFill))
        textBox.opacity = 0;
    textBox.textBlocks.clear();
    return stream;
}

std::vector<ByteBlock> ObjectPlacer::EmbedShapeTexts(const CFObj& drawing)
{
    std::vector<ByteBlock> texts;
    const auto holders = ShapeTextsOf(drawing);
    texts.reserve(holders.size());
    for (const auto& holder : holders) {
        // A holder without blocks still gets an empty entry, which keeps the texts in step with
        // the holders.
        texts.push_back(holder->textBlocks.empty() ? ByteBlock() : WriteTextStream(*holder));
        holder->textBlocks.clear();
    }
    return texts;
}

} // namespace zk
