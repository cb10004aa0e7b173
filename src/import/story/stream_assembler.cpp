/*
 * Prepares the blocks of the main text and then those of each section's headers and footers, and
 * writes the host stream from the result. Placing objects may lengthen a block, so all of it must
 * be done before the blocks are written.
 */
#include "import/story/stream_assembler.h"

#include "core/stream/host_stream.h"
#include "import/state/imported_document.h"
#include "import/state/sections.h"
#include "import/story/section_table.h"

#include <algorithm>
#include <vector>

namespace zk {
namespace {

/// Placing an inline text box lengthens its block, so the offsets are counted anew.
void PrepareBlocks(std::span<const std::shared_ptr<TBlock>> blocks, ObjectPlacement& placement)
{
    placement.AssignStackingOrder(blocks);
    std::uint32_t offset = 0;
    for (const std::shared_ptr<TBlock>& block : blocks) {
        // This has to be set before objects are placed, since CompleteInsertions adds it to their
        // positions.
        block->firstOffset = offset;
        if (!block->drawingObjects.empty() || !block->drawingsWithText.empty())
            placement.PlaceBlockObjects(*block);
        offset = block->EndOffset();
    }
}

void PrepareSection(SectionRecord& section, ObjectPlacement& placement)
{
    // Each header or footer is one block with offsets of its own, counted from 0.
    for (const SectionStory& story : section.stories.values) {
        if (story.block)
            PrepareBlocks({&story.block, 1}, placement);
    }
    if (std::ranges::all_of(section.stories.values, [](const SectionStory& story) { return story.objects.empty(); }))
        return;

    using enum HeaderFooterSlot;
    placement.PositionHeaderFooterObjects(section, kFirstHeader, kFirstFooter);
    placement.PositionHeaderFooterObjects(section, kHeader, kFooter);
    placement.PositionHeaderFooterObjects(section, kEvenHeader, kEvenFooter);
}

void PrepareSectionTable(SectionTable& table, SectionList& sections, ObjectPlacement& placement)
{
    for (std::size_t index = 0; index < sections.Count(); ++index) {
        // PlaceBlockObjects relies on the current section for a header or footer, so the switch
        // comes before the preparation.
        sections.MakeCurrent(index);
        PrepareSection(sections.Current(), placement);
        table.Add(sections.Current());
    }
}

} // namespace

ByteBlock StreamAssembler::BuildResultStream(ObjectPlacement& placement)
{
    PrepareBlocks(document_.blocks, placement);
    SectionTable table(settings_);
    PrepareSectionTable(table, sections_, placement);

    std::vector<const HostBlock*> blocks;
    // These pointers only borrow; document_.blocks keeps the blocks alive during the write.
    for (const std::shared_ptr<TBlock>& block : document_.blocks)
        blocks.push_back(&block->content);
    return WriteHostStream(blocks, document_.data, table.Sections());
}

} // namespace zk
