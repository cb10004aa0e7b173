// The stored formats of characters, paragraphs and styles. A block keeps the two halves of a format in separate
// tables, so each half is a record of its own and the whole derives from both. Lengths are twips.
#pragma once

#include "core/stored.h"
#include "core/values/color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

inline constexpr std::size_t kFaceNameSize = 32;
inline constexpr std::int16_t kNormalWeight = 400;
inline constexpr std::int16_t kBoldWeight = 700;

/// The bits of a font's underline byte.
enum class HostUnderline : std::uint8_t {
    kSingle = 0x01,
    kDouble = 0x02,
    kWordsOnly = 0x04, ///< Comes together with one of the others.
    kWave = 0x08,
};

struct HostAnsiFontEntry {
    I16 height; ///< Negative, in twentieths of a point.
    I16 width;
    I16 escapement;
    I16 orientation;
    I16 weight;
    U8 italic;
    Flags<HostUnderline> underline;
    U8 strikeOut;
    U8 charset;
    U8 outPrecision;
    U8 clipPrecision;
    U8 quality;
    U8 pitchAndFamily;
    std::array<char, kFaceNameSize> ansiFace{}; ///< Filled up with zeros; not terminated when it is full.

    std::string_view AnsiFace() const;

    /// Keeps the first 31 characters.
    void SetAnsiFace(std::string_view name);
};
static_assert(sizeof(HostAnsiFontEntry) == 50);

struct HostWideFontEntry {
    std::array<std::uint8_t, 16> wideAttributes{};
    std::array<Stored<char16_t>, kFaceNameSize> face{}; ///< Filled up with zeros; not terminated when it is full.

    std::u16string Face() const;

    /// Keeps the first 31 units.
    void SetFace(std::u16string_view name);
};
static_assert(sizeof(HostWideFontEntry) == 80);

/// A character format.
struct HostFont : HostAnsiFontEntry, HostWideFontEntry {};
static_assert(sizeof(HostFont) == 130);

/// Joins the halves of a font that a host wrote. Whatever follows the names' terminators is cleared, and a missing
/// UTF-16 name is made from the 8-bit one.
HostFont MakeHostFont(const HostAnsiFontEntry& ansi, const HostWideFontEntry& wide = {});

enum class HostTabKind : std::uint8_t {
    kLeft = 1,
    kRight = 2,
    kCenter = 3,
    kDecimal = 4,
    kRightMargin = 5, ///< A right stop at the right edge of the text; always the last one that counts.
};

inline constexpr std::uint16_t kUnusedTabPosition = 0x7FFF;

struct HostTabStop {
    Stored<HostTabKind> kind = HostTabKind::kLeft;
    U16 position = kUnusedTabPosition;

    constexpr bool EndsList() const { return position == kUnusedTabPosition && kind != HostTabKind::kRightMargin; }
};
static_assert(sizeof(HostTabStop) == 3);

inline constexpr std::size_t kHostTabStopCount = 14;
using HostTabStops = std::array<HostTabStop, kHostTabStopCount>;

enum class HostParagraphFlag : std::uint16_t {
    kKeepLines = 0x0001,
    kExactLineHeight = 0x0002,
    kKeepNext = 0x0008,
    kPageBreakBefore = 0x0010,
    kWidowControl = 0x0020,
    kWidowControl2 = 0x0040, ///< Only a host sets this one and the next; any of the three means widow control.
    kWidowControl3 = 0x0080,
    kRightToLeft = 0x0100,
    kKashida = 0x0200,
    kAlignmentBits = 0xC000, ///< They hold a HostAlignment.
};

inline constexpr Flags<HostParagraphFlag> kAnyWidowControl{
    HostParagraphFlag::kWidowControl, HostParagraphFlag::kWidowControl2, HostParagraphFlag::kWidowControl3};

enum class HostAlignment : std::uint16_t { kLeft = 0x0000, kRight = 0x4000, kCenter = 0x8000, kJustified = 0xC000 };

enum class HostBorderFlag : std::uint16_t {
    kLeft = 0x0001,
    kRight = 0x0002,
    kTop = 0x0004,
    kBottom = 0x0008,
    kHostInternal = 0x0010, ///< Borders that differ only in this bit are equal.
    kSingleLine = 0x0020,
    kDoubleLine = 0x0040,
    kNoneBetween = 0x0080, ///< No line between paragraphs with equal borders.
    kDefault = 0x0200,     ///< The host expects it in every format.
};

inline constexpr Flags<HostBorderFlag> kAnyBorderSide{HostBorderFlag::kLeft, HostBorderFlag::kRight,
                                                      HostBorderFlag::kTop, HostBorderFlag::kBottom};
inline constexpr Flags<HostBorderFlag> kDefaultBorderFlags{HostBorderFlag::kSingleLine, HostBorderFlag::kDefault};
inline constexpr std::uint16_t kDefaultBorderWidth = 15;

inline constexpr std::uint16_t kSingleLineSpacing = 100;
inline constexpr std::uint16_t kLineSpacingInTwips = 0x8000;

struct HostParagraphFormatHead {
    Flags<HostParagraphFlag> flags;
    I16 leftIndent;
    I16 rightIndent;
    I16 firstLineIndent; ///< Negative for a hanging indent.
    I16 spaceBefore;
    I16 spaceAfter;
    /// Percent of single spacing; with kLineSpacingInTwips, the other bits are the least or the exact line height.
    U16 lineSpacing = kSingleLineSpacing;
    Flags<HostBorderFlag> borderFlags = kDefaultBorderFlags;
    U16 borderWidth = kDefaultBorderWidth;
    I16 borderDistance;
    HostTabStops tabs{}; ///< In ascending position.

    constexpr HostAlignment Alignment() const
    {
        return static_cast<HostAlignment>((flags & HostParagraphFlag::kAlignmentBits).ToWord());
    }

    constexpr void SetAlignment(HostAlignment alignment)
    {
        flags.Clear(HostParagraphFlag::kAlignmentBits);
        flags.Set(static_cast<HostParagraphFlag>(alignment));
    }
};
static_assert(sizeof(HostParagraphFormatHead) == 62);

/// How a list counts; also the number style of page-number fields. Any other stored value means no list.
enum class HostListKind : std::uint16_t {
    kNone = 1,
    kBullet = 2,
    kDecimal = 3,
    kLowerLetter = 4,
    kUpperLetter = 5,
    kUpperRoman = 6,
    kLowerRoman = 7,
};

enum class HostListFlag : std::uint16_t {
    kRestart = 0x1,
    kContinue = 0x2,
    kOwnNumberOnly = 0x4,
    kOutline = 0x8, ///< The numbers of the higher levels stand before the level's own.
};

/// What separates a label from the text. A stored 0 means nothing too.
enum class HostListSuffix : std::uint8_t { kNothing = 1, kTab = 9, kSpace = 32 };

inline constexpr std::int16_t kBulletSizeOfText = -1;

/// The number or bullet of a paragraph, and the paragraph's two colours. String ids are 1-based, in the strings of
/// the block or style sheet that holds the format; 0 is none.
struct HostListAttributes {
    Stored<HostListKind> kind = HostListKind::kNone;
    U16 level; ///< 1 to 9.
    Stored<HostListSuffix> suffix;
    Flags<HostListFlag> flags;
    U16 number;
    Stored<char16_t> charBefore; ///< Counts when there is no text before.
    Stored<char16_t> charAfter;
    U8 ansiBullet;
    I16 bulletSize; ///< Twentieths of a point.
    U16 textBeforeId;
    U16 textAfterId;
    Stored<char16_t> bullet;
    U16 bulletFontId;
    U32 borderColor = kHostAutoColor;
    U32 shadingColor = kHostNoColor;
};
static_assert(sizeof(HostListAttributes) == 32);

/// The members of a label that hold string ids, in stored order.
inline constexpr std::array kListLabelStringIds{&HostListAttributes::textBeforeId, &HostListAttributes::textAfterId,
                                                &HostListAttributes::bulletFontId};

struct HostParagraphFormat : HostParagraphFormatHead {
    HostListAttributes label;
};
static_assert(sizeof(HostParagraphFormat) == 94);

enum class HostStyleKind : std::uint16_t { kParagraph = 1, kCharacter = 2 };

/// The properties that a character style sets.
enum class HostRunProperty : std::uint32_t {
    kFace = 0x001,
    kSize = 0x002,
    kBold = 0x004,
    kItalic = 0x008,
    kUnderline = 0x010,
    kStrikeOut = 0x020,
    kPosition = 0x040,
    kColor = 0x080,
    kBackground = 0x100,
    kAll = 0x1FF,
};

/// One style of the style sheet; its terminated UTF-16 name follows. Style numbers are 1-based.
struct HostStyleRecord {
    U32 size; ///< This record and the name.
    Stored<HostStyleKind> kind;
    U16 isBuiltin; ///< 1 when `builtinNumber` counts.
    I16 basedOn;   ///< Below 1: none.
    HostFont font;
    I16 baselineOffset;
    U32 textColor;
    U32 backgroundColor;
    HostParagraphFormat paragraph;
    I16 next;     ///< 0: the style itself.
    U16 nameSize; ///< Bytes, with the terminator.
    Flags<HostRunProperty> runMask;
    U32 reserved252;
    U16 builtinNumber;
    std::array<std::uint8_t, 16> reserved258{};
};
static_assert(sizeof(HostStyleRecord) == 274);

} // namespace zk
