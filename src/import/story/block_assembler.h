// Makes the text blocks of a finished story, front to back in one pass.
#pragma once

#include "import/story/story.h"
#include "import/story/story_cuts.h"
#include "import/story/text_block.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zk {

class ObjectRecordWriter;
struct ImportedDocument;

class BlockAssembler {
public:
    BlockAssembler(Story& story, ImportedDocument& document, ObjectRecordWriter& objects)
        : story_(story), document_(document), objects_(objects)
    {
    }

    /// The blocks of the main text or a text box. The story's editable ranges stay in it, and follow the paragraph
    /// marks that cutting adds.
    BlockList BuildBlocks();

    /// The one block of a header or footer, with its editable ranges. What does not fit is left out.
    std::shared_ptr<TBlock> BuildTruncatedBlock();

private:
    /// The rows of a table record that no block has taken yet.
    struct TableRest {
        const StoryTable* table = nullptr;
        std::size_t firstCell = 0;

        std::span<const StoryCell> Cells() const { return std::span(table->cells).subspan(firstCell); }
    };

    /// Makes room in the story's editable ranges for the paragraph mark that a hard cut adds at this length of the
    /// story.
    void MovePastAddedMark(std::uint32_t mark);

    /// The block from the last cut to this one. Raises ErrInternal when a position or count does not fit 16 bits.
    std::shared_ptr<TBlock> AssembleTextBlock(StoryCut cut, std::span<const EditableRange> ranges);

    void TakeText(HostBlock& block) const;
    void TakeParagraphs(HostBlock& block);
    void TakeRuns(HostBlock& block);
    void MoveFieldRecords(HostBlock& block, std::span<const StoryRun> runs) const;
    void TakeSectionSpans(HostBlock& block);
    void TakeTables(HostBlock& block);
    void SplitRangePermissions(HostBlock& block);
    void TakeObjects(TBlock& block);

    /// Whether the block reaches the end of the story, and so has the story's own closing paragraph.
    bool IsLast() const { return cut_.end == story_.text.size(); }

    /// The position in the block; one before the block becomes its first.
    std::uint16_t FirstInBlock(std::uint32_t first) const;

    /// The position in the block; one behind the block becomes its last.
    std::uint16_t LastInBlock(std::uint32_t last) const;

    Story& story_;
    ImportedDocument& document_;
    ObjectRecordWriter& objects_;

    std::uint32_t base_ = 0; ///< Where the previous block ended.
    StoryCut cut_;

    // In each of the story's lists, the first entry that earlier blocks have not finished with.
    std::size_t nextParagraph_ = 0;
    std::size_t nextRun_ = 0;
    std::size_t nextSection_ = 0;
    std::size_t nextTable_ = 0;
    std::size_t nextPermission_ = 0;
    std::size_t nextInlineObject_ = 0;
    std::size_t nextDrawingObject_ = 0;

    std::vector<TableRest> dividedTables_;
    std::vector<PermissionRange> dividedPermissions_;
};

} // namespace zk
