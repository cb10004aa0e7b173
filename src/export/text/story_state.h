// Where the walk through one story stands. The story writer moves it; the writers that it calls read it.
#pragma once

#include "export/formats/paragraph_properties.h"
#include "export/formats/run_properties.h"
#include "export/source/host_story.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace zk::exp {

/// A position that no walk reaches.
inline constexpr std::uint32_t kNoPosition = std::numeric_limits<std::uint32_t>::max();

struct StoryState {
    StoryState(const HostStory& text, CQevDomNode storyNode) : story(text), root(storyNode), parent(storyNode) {}

    const HostStory& story;
    const CQevDomNode root;

    /// Takes the next paragraph or table. Tables and content controls move it down and up again.
    CQevDomNode parent;

    std::size_t blockIndex = 0;
    std::uint32_t blockStart = 0;    ///< The characters of the blocks before this one.
    std::uint32_t blockPosition = 1; ///< Of the next character to be read, 1-based.

    HostParagraph paragraph; ///< Its `last` is the table's first position while it is cut.
    ParagraphState paragraphState;
    const StyleEntry* paragraphStyle = nullptr; ///< Null in a document without styles.
    RunState run;

    /// A table starts inside the paragraph: the rest will be a paragraph of its own, in the table's first cell.
    bool paragraphIsCut = false;

    // The table writer keeps these two.
    int tableDepth = 0;                        ///< The tables that are open.
    std::optional<std::int64_t> cellTextWidth; ///< Of the current cell without its margins, in twips.

    std::int64_t sectionTextWidth = 0;

    const HostBlock& Block() const { return story.blocks[blockIndex]; }
    bool IsLastBlock() const { return blockIndex + 1 == story.blocks.size(); }

    /// The characters read so far in the story, which is how bookmarks and permissions count.
    std::uint32_t StoryPosition() const { return blockStart + blockPosition - 1; }

    /// The story position behind the current block.
    std::uint32_t BlockEnd() const { return blockStart + static_cast<std::uint32_t>(Block().text.size()); }

    std::int64_t TextWidth() const { return cellTextWidth.value_or(sectionTextWidth); }

    /// Ends the paragraph before a table that starts inside it. A line break directly before the table is not written.
    void CutParagraphAt(std::uint16_t tableStart)
    {
        paragraph.last = tableStart;
        paragraphIsCut = true;
    }

    /// Whether the next block begins inside the field with this id.
    bool NextBlockContinuesField(std::uint16_t fieldId) const
    {
        return fieldId != 0 && !IsLastBlock() && story.blocks[blockIndex + 1].runs.front().fieldId == fieldId;
    }
};

} // namespace zk::exp
