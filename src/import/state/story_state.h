// Which story is being read, and how far its current paragraph has come.
#pragma once

#include "drawing/model/story_place.h"
#include "import/state/sections.h"

#include <cstdint>

namespace zk {

struct CFIShape;

/// The place of a start tag among those of its part; the same in both passes over a story.
using ElementOrdinal = std::uint32_t;

/// What holds for one paragraph only; reset when it starts and when it ends.
struct ParagraphState {
    ElementOrdinal ordinal = 0;
    bool carriesSectionBreak = false; ///< Its w:sectPr ends the current section.
    bool hasMarkFormat = false;       ///< Its mark has run properties of its own.
    bool styleApplied = false;
    bool styleHoisted = false; ///< Its w:pStyle was applied before its other properties, wherever it stood.
    bool propertiesFinished = false;
    bool listLabelSettled = false;  ///< The question of its list label has been put once.
    bool listLabelComputed = false; ///< The list counters have counted it.
    bool framedPageNumber = false;  ///< It opens with a page number, and its frame gives its alignment.
    bool runOpened = false;
    bool restyleBookmarkCarrier = false; ///< A bookmark's empty run is to take the format of the mark.
    bool holdsDrawing = false;
};

struct StoryState {
    StoryKind kind = StoryKind::kMainText;
    HeaderFooterSlot slot = HeaderFooterSlot::kHeader; ///< Of a header or footer story.
    CFIShape* textBox = nullptr;                       ///< The object whose text is being read.
    std::int32_t textBoxWidth = 0;                     ///< Its width inside insets and lines, in twips.

    /// The twips that a line of text may take; 0 when that is not known.
    std::int32_t availableWidth = 0;

    /// How many tables are open in the content pass.
    std::uint32_t tableDepth = 0;

    ElementOrdinal lastParagraph = 0; ///< Found by the structure pass.
    bool closed = false;              ///< The final paragraph is written; nothing more is added.
    ParagraphState paragraph;

    bool readingStyles = false; ///< Formats go into the style sheet, not into a story.

    bool InMainText() const { return kind == StoryKind::kMainText; }
    bool InHeaderFooter() const { return kind == StoryKind::kHeaderFooter; }
    bool InTextBox() const { return !InMainText() && !InHeaderFooter(); }
    bool InTable() const { return tableDepth != 0; }

    /// Recomputes `availableWidth` for the current section.
    void UpdateAvailableWidth(const SectionList& sections);
};

} // namespace zk
