// What a stream says about its document as a whole: page, title, style sheet and named ranges.
#pragma once

#include "core/byte_writer.h"
#include "core/stream/block_records.h"
#include "core/stream/format_records.h"
#include "core/stream/string_list.h"
#include "core/stream/table_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

struct Insertions;

/// Opens the document data. Title, link base, styles, strings and ranges follow in this order. Lengths are twips.
struct PageRecord {
    U16 size = 48;
    U16 reserved2;
    I32 pageWidth = 12240;
    I32 pageHeight = 15840;
    HostSides<I16> margins{1800, 1440, 1800, 1440}; ///< Of a text frame: its insets.
    U32 pageColor = kUnsetPageColor;
    U32 reserved24;
    U16 titleSize; ///< Bytes, with the terminator; 0 for none.
    U16 linkBaseSize;
    U16 entryCount;
    U16 borderWidth; ///< Of a text frame.
    U16 stringCount;
    U32 stringTableSize;
    U16 rangeCount;
    U32 reserved44;
};
static_assert(sizeof(PageRecord) == 48);

struct HostStyle {
    HostStyleRecord record;
    std::u16string name;
};

/// Appends a style to the bytes of a style sheet, filling in its two sizes.
void WriteStyleEntry(ByteWriter& out, HostStyleRecord record, std::u16string_view name);

struct CDocData {
    PageRecord page; ///< Its sizes and counts are filled in when it is written.
    std::u16string title;
    std::u16string linkBase;
    std::uint32_t entryCount = 0;
    SharedBytes entries; ///< The style sheet, which a document shares with its text frames. May be null.
    StringList strings;
    std::vector<EditableRange> ranges;

    void SetEntries(std::uint32_t count, ByteBlock bytes);

    /// Takes over ranges whose names are ids in `names`.
    void SetEditableRanges(std::span<const EditableRange> newRanges, const StringList& names);

    /// Moves the ranges for characters that were inserted into the main text.
    void ShiftEditableRanges(const Insertions& insertions);

    /// Decodes the entries. Raises ErrInternal for one that is too short for its record and name.
    std::vector<HostStyle> Styles() const;

    /// Appends the size and the data. Raises ErrInternal when a size or count does not fit its field.
    void Serialize(ByteWriter& out) const;
};

/// Decodes the bytes behind the size field; nothing when the page record, texts, entries or string table do not fit
/// them. Raises ErrInternal for strings that overrun their table, and ErrBadInput for ranges that do not fit.
std::optional<CDocData> ReadDocData(ByteSpan bytes);

} // namespace zk
