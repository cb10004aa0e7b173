// One flow of text with everything that lies in it: the main text, a header or footer, or the text of a text box.
// Positions are 1-based and 32 bits wide, and indexes are wide too, until the story is cut into blocks.
#pragma once

#include "core/stream/format_records.h"
#include "core/stream/format_table.h"
#include "core/stream/table_records.h"
#include "import/story/editable_ranges.h"
#include "import/story/field_records.h"
#include "import/story/range_permissions.h"
#include "import/story/story_runs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

struct CFIShape;
struct CFObj;

struct StoryParagraph {
    std::uint32_t first = 1;
    std::uint32_t last = 1; ///< The position of its mark.
    std::uint32_t format = 0;
    std::uint16_t style = 0;
};

/// A closing paragraph goes on in the format of the one before it, but must not show as a box or a list item.
inline HostParagraphFormat ClosingFormat(HostParagraphFormat format)
{
    format.borderFlags = kDefaultBorderFlags;
    format.borderWidth = kDefaultBorderWidth;
    format.borderDistance = 0;
    format.label = {};
    return format;
}

/// The stretch of the main text that belongs to a section. It reaches to the next one, or to the end of the story.
struct StorySection {
    std::uint32_t number = 1;
    std::uint32_t first = 1;
};

struct StoryCell {
    std::uint32_t first = 1;
    std::uint32_t last = 0; ///< `first - 1` for a cell without text.
    std::int32_t x = 0;
    std::int32_t width = 0;
    std::uint32_t format = 0; ///< From StoryBuilder::FindOrAddCellFormat.
    Flags<HostMergeFlag> merge;
};

/// A run of rows with equally many cells, which becomes one table record of the host.
struct StoryTable {
    std::uint32_t cellsPerRow = 0;
    std::vector<StoryCell> cells; ///< Row by row.

    std::uint32_t First() const { return cells.front().first; }
    std::uint32_t Last() const { return cells.back().last; }
};

/// A story that has been read to its end. Its tables of formats may hold records that nothing uses.
struct Story {
    std::u16string text; ///< It ends with kStoryEndMark, which no run covers.
    std::vector<StoryParagraph> paragraphs;
    FormatTable<HostParagraphFormat> paragraphFormats;
    std::vector<StoryRun> runs;
    FormatTable<HostFont> fonts;
    std::vector<FieldRecord> fields; ///< At each field's id less 1.
    std::vector<StorySection> sections;
    std::vector<std::shared_ptr<CFObj>> inlineObjects;
    std::vector<std::shared_ptr<CFIShape>> drawingObjects;
    std::vector<StoryTable> tables;
    FormatTable<HostCellFormat> cellFormats;
    std::vector<EditableRange> editableRanges;
    StringList rangeNames;
    std::vector<PermissionRange> permissions;
};

} // namespace zk
