// The stored records that frame a text block and mark stretches of its text. Positions and indexes are 1-based.
#pragma once

#include "core/stored.h"
#include "core/values/color.h"

#include <array>
#include <cstdint>

namespace zk {

inline constexpr char16_t kStoryEndMark = u'\x00'; ///< The mark of a block's last paragraph.
inline constexpr char16_t kObjectCharacter = u'\x01';
inline constexpr char16_t kParagraphMark = u'\x0A';
inline constexpr char16_t kLineBreak = u'\x0B';
inline constexpr char16_t kPageBreak = u'\x0C';
inline constexpr char16_t kColumnBreak = u'\x0E';
inline constexpr char16_t kSoftHyphen = u'\x1F';

/// The highest position of a block, that of its closing mark.
inline constexpr std::uint32_t kMaxBlockPosition = 0xFFFF;

inline constexpr std::uint16_t kWideCharacters = 2;

/// Opens a block; `length` characters and a zero one follow, then the BlockBodyHeader.
struct BlockTextHead {
    U16 length;
    U16 characterWidth = kWideCharacters; ///< Any other value means 8-bit text.
};
static_assert(sizeof(BlockTextHead) == 4);

/// The optional parts of a block, in the order in which they follow its fixed ones.
enum class BlockPart : std::uint16_t {
    kFontTails = 0x0001,
    kCodePage = 0x0002,
    kParagraphFormatTails = 0x0004,
    kRunTails = 0x0008,
    kParagraphTails = 0x0010,
    kSecondTables = 0x0020,
    kAnchoredObjects = 0x0040,
    kSectionSpans = 0x0080,
    kStrings = 0x0100,
    kObjectEntries = 0x0200,
    kCellFormatTails = 0x0400,
    kTables = 0x0800,
    kEditableRanges = 0x1000,
    kPermissionRanges = 0x2000,
};

struct BlockBodyHeader {
    U32 bodyLength; ///< Bytes from behind this field to the end of the block.
    U16 runCount;
    U16 fontCount;
    U16 paragraphCount;
    U16 paragraphFormatCount;
    U16 objectCount;
    U16 firstTableCount;
    U16 cellFormatCount;
    U16 fieldCount;
    Flags<BlockPart> parts;
};
static_assert(sizeof(BlockBodyHeader) == 22);

struct CodePageRecord {
    std::array<std::uint8_t, 16> reserved{};
    U32 codePage; ///< Of a block's 8-bit text.
};
static_assert(sizeof(CodePageRecord) == 20);

/// What a host field is, and so what its record holds. Texts are terminated UTF-16.
enum class FieldKind : std::uint8_t {
    kNone = 0,
    kExternalLink = 1, ///< Data: the target.
    kBookmarkLink = 2, ///< Data: the bookmark's name.
    kPageNumber = 3,   ///< Value: a HostListKind in the high half, the first page number in the low half.
    kBookmark = 4,     ///< Data: the name.
    kKept = 7,         ///< Data: a keyword and its arguments, or a content control's type name and XML.
    kInstruction = 8,  ///< Data: a whole field instruction. Only a host writes it.
    kPageCount = 9,    ///< Value: a HostListKind in the high half.
};

struct FieldRecordHead {
    U16 id; ///< The one that the field's runs carry.
    Stored<FieldKind> kind;
    std::array<std::uint8_t, 3> reserved{};
    U32 value;
    U32 dataLength;
};
static_assert(sizeof(FieldRecordHead) == 14);

struct HostRunHead {
    U16 font = 1;
    U16 first = 1;
    U16 length;         ///< 0 for a run that only marks the place of its field.
    I16 baselineOffset; ///< Twips; positive raises.
    U32 textColor = kHostAutoColor;
    U16 fieldId;     ///< 0 outside fields.
    U8 fieldSubKind; ///< The lock of a content control.
    Stored<FieldKind> fieldKind;
    U32 backgroundColor = kHostNoColor;
};
static_assert(sizeof(HostRunHead) == 20);

enum class HostRunFlag : std::uint8_t { kNoProofing = 0x1 };

struct HostRunTail {
    U16 style; ///< 0 for none.
    Flags<HostRunFlag> flags;
    U8 reserved3;
    U16 language;
    std::array<std::uint8_t, 12> reserved6{};
};
static_assert(sizeof(HostRunTail) == 18);

struct HostRun : HostRunHead, HostRunTail {};

struct HostParagraphHead {
    U16 format = 1;
    U16 first = 1;
    U16 last = 1; ///< The position of the paragraph's mark.
};
static_assert(sizeof(HostParagraphHead) == 6);

struct HostParagraphTail {
    U16 style; ///< 0 for none.
    std::array<std::uint8_t, 16> reserved{};
};
static_assert(sizeof(HostParagraphTail) == 18);

struct HostParagraph : HostParagraphHead, HostParagraphTail {};

/// The stretch of a block of the main text that belongs to one section.
struct SectionSpan {
    U16 section;
    U16 first;
    U16 last;
    std::array<std::uint8_t, 16> reserved{};
};
static_assert(sizeof(SectionSpan) == 22);

enum class RangeKind : std::uint16_t { kBookmark = 1, kPermission = 10 };

/// A named range. Its ends count the characters before them, so it covers the positions start + 1 to end.
struct EditableRange {
    U32 start;
    U32 end;
    Stored<RangeKind> kind;
    U32 hostValue10;
    U8 hostValue14;
    U32 reserved15;
    U16 name; ///< Of the bookmark or the editor, in the strings of whoever holds the range; 0 for none.
    std::array<std::uint8_t, 16> reserved21{};
};
static_assert(sizeof(EditableRange) == 37);

constexpr EditableRange MakeRange(RangeKind kind, std::uint32_t start, std::uint32_t end, std::uint16_t name)
{
    EditableRange range;
    range.start = start;
    range.end = end;
    range.kind = kind;
    range.name = name;
    if (kind == RangeKind::kBookmark) {
        range.hostValue10 = 255; // The host expects these two in a bookmark's range.
        range.hostValue14 = 60;
    }
    return range;
}

} // namespace zk
