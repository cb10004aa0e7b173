// One text block of the host document stream in memory: what BlockReader gives and WriteBlock takes.
#pragma once

#include "core/byte_writer.h"
#include "core/stream/block_records.h"
#include "core/stream/format_records.h"
#include "core/stream/host_objects.h"
#include "core/stream/string_list.h"
#include "core/stream/table_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zk {

/// A field record.
struct HostField {
    std::uint16_t id = 0;
    FieldKind kind = FieldKind::kNone;
    std::uint32_t value = 0;
    std::u16string data; ///< With whatever terminators are stored.
};

/// A run of equally shaped rows.
struct HostTableRecord {
    std::uint16_t rowCount = 0;
    std::uint16_t cellsPerRow = 0;
    std::vector<HostTableCell> cells; ///< Row by row.
};

struct ObjectInsertion {
    std::uint32_t position = 0; ///< In the text as it is before any insertion.
    InlineObject object;
};

/// The parts that only add to the records of another list. Where a block lacks one, the records hold its defaults.
inline constexpr Flags<BlockPart> kBlockTails{BlockPart::kFontTails,     BlockPart::kParagraphFormatTails,
                                              BlockPart::kRunTails,      BlockPart::kParagraphTails,
                                              BlockPart::kObjectEntries, BlockPart::kCellFormatTails};

/// Positions in the records of a block that was read are the host's: they may lie anywhere.
struct HostBlock {
    /// Position p is text[p - 1]. The closing mark, at position size() + 1, is the string's terminator.
    std::u16string text;
    std::vector<HostRun> runs;
    std::vector<HostFont> fonts;
    std::vector<HostParagraph> paragraphs;
    std::vector<HostParagraphFormat> paragraphFormats;
    std::vector<InlineObject> objects;         ///< One for each object character, in their order.
    std::vector<HostTableRecord> firstTables;  ///< Only a host fills this list,
    std::vector<HostTableRecord> secondTables; ///< and this one.
    std::vector<HostTableRecord> tables;
    std::vector<HostCellFormat> cellFormats;
    std::vector<HostField> fields;
    std::optional<CodePageRecord> codePage;
    std::vector<AnchoredObject> anchoredObjects;
    std::vector<SectionSpan> sectionSpans;
    StringList strings;
    std::vector<EditableRange> editableRanges;
    std::vector<EditableRange> permissionRanges;
    Flags<BlockPart> tails = kBlockTails; ///< Those that were read, or are to be written.

    // These raise ErrBadInput for an index that the block does not hold.
    const HostFont& FontOf(const HostRun& run) const;
    const HostParagraphFormat& FormatOf(const HostParagraph& paragraph) const;
    const HostCellFormat& FormatOf(const HostTableCell& cell) const;

    /// Puts in an object character for each, behind the text when that is shorter, and moves every position behind it.
    /// Those at one position keep their order. Raises ErrInternal when they do not fit into the block.
    void InsertObjectCharacters(std::vector<ObjectInsertion> additions);

    /// The id among the block's strings of the string that has `id` in `source`; 0 when there is none.
    std::uint16_t RemapStringIndex(const StringList& source, std::uint32_t id);
};

/// Appends the block, with UTF-16 text. Raises ErrInternal when a count does not fit its field.
void WriteBlock(ByteWriter& out, const HostBlock& block);

ByteBlock SerializeBlock(const HostBlock& block);

} // namespace zk
