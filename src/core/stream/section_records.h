// The stored records of the section table, and the six header and footer slots of a section. Lengths are twips.
#pragma once

#include "core/stored.h"
#include "core/stream/table_records.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zk {

/// What follows the fixed part of a section entry.
enum class SectionPart : std::uint16_t {
    kHeader = 0x0001,
    kFirstHeader = 0x0002,
    kFooter = 0x0004,
    kFirstFooter = 0x0008,
    kEvenHeaderObjects = 0x0010,
    kEvenFooterObjects = 0x0020,
    kEvenHeader = 0x0080,
    kHeaderObjects = 0x0100,
    kFirstHeaderObjects = 0x0200,
    kFooterObjects = 0x0400,
    kFirstFooterObjects = 0x0800,
    kColumnWidths = 0x1000,
    kColumnSpacings = 0x2000,
    kPageBorders = 0x4000,
    kEvenFooter = 0x8000,
};

enum class SectionFlag : std::uint32_t {
    kEqualColumns = 0x20,
    kContinuous = 0x100,
    kNewPage = 0x200,
    kRestartPageNumbers = 0x400,
    kContinuePageNumbers = 0x800,
    kInheritHeader = 0x10000,
    kInheritFirstHeader = 0x20000,
    kInheritFooter = 0x40000,
    kInheritFirstFooter = 0x80000,
    kInheritEvenHeader = 0x100000,
    kInheritEvenFooter = 0x200000,
    kInheritAll = 0x3F0000,
    kLandscape = 0x40000000,
    kPortrait = 0x80000000,
};

enum class HeaderFooterSlot : std::uint8_t { kEvenHeader, kHeader, kEvenFooter, kFooter, kFirstHeader, kFirstFooter };

inline constexpr std::array kHeaderFooterSlots{HeaderFooterSlot::kEvenHeader,  HeaderFooterSlot::kHeader,
                                               HeaderFooterSlot::kEvenFooter,  HeaderFooterSlot::kFooter,
                                               HeaderFooterSlot::kFirstHeader, HeaderFooterSlot::kFirstFooter};

/// One value for each slot.
template <class T>
struct PerSlot {
    std::array<T, kHeaderFooterSlots.size()> values{};

    constexpr T& operator[](HeaderFooterSlot slot) { return values[static_cast<std::size_t>(slot)]; }
    constexpr const T& operator[](HeaderFooterSlot slot) const { return values[static_cast<std::size_t>(slot)]; }
};

/// The bits with which a section entry speaks of a slot.
struct SlotBits {
    bool isHeader;
    SectionPart story;
    SectionPart objects;
    SectionFlag inherit; ///< The slot shows what the previous section's does.
};

inline constexpr PerSlot<SlotBits> kSlotBits{{{
    {true, SectionPart::kEvenHeader, SectionPart::kEvenHeaderObjects, SectionFlag::kInheritEvenHeader},
    {true, SectionPart::kHeader, SectionPart::kHeaderObjects, SectionFlag::kInheritHeader},
    {false, SectionPart::kEvenFooter, SectionPart::kEvenFooterObjects, SectionFlag::kInheritEvenFooter},
    {false, SectionPart::kFooter, SectionPart::kFooterObjects, SectionFlag::kInheritFooter},
    {true, SectionPart::kFirstHeader, SectionPart::kFirstHeaderObjects, SectionFlag::kInheritFirstHeader},
    {false, SectionPart::kFirstFooter, SectionPart::kFirstFooterObjects, SectionFlag::kInheritFirstFooter},
}}};

/// A margin or distance that is left to the document.
inline constexpr std::int16_t kNotGiven = -1;

/// The page set-up in the fixed part of a section entry.
struct SectionPageSetup {
    I16 headerDistance = kNotGiven;
    I16 firstHeaderDistance = kNotGiven; ///< Counts when the first-page header is the section's only one.
    I16 footerDistance = kNotGiven;
    I16 firstFooterDistance = kNotGiven;
    I32 pageWidth; ///< 0: the document's.
    I32 pageHeight;
    HostSides<I16> margins{kNotGiven, kNotGiven, kNotGiven, kNotGiven};
    Flags<SectionFlag> flags;
};
static_assert(sizeof(SectionPageSetup) == 28);

/// The fixed part of a section entry. A host may write a shorter or a longer one.
struct SectionEntryHead {
    U32 entrySize = 50;
    U32 headSize = 50;
    Flags<SectionPart> parts;
    U32 reserved;
    SectionPageSetup page;
    std::array<U16, 4> references{}; ///< Of header, first-page header, footer and first-page footer.
};
static_assert(sizeof(SectionEntryHead) == 50);

inline constexpr std::uint16_t kColumnSeparatorWidth = 15;

struct ColumnRecord {
    U16 count = 1;
    U16 separator; ///< Not 0 when a line is drawn between the columns.
    U32 reserved4;
    I32 spacing; ///< Between columns of equal width.
    std::array<std::uint8_t, 16> reserved12{};
};
static_assert(sizeof(ColumnRecord) == 28);

enum class PageBorderFlag : std::uint32_t {
    kFromText = 0x01, ///< Otherwise the distances are measured from the edge of the page.
    kSurroundsHeader = 0x02,
    kSurroundsFooter = 0x04,
    kFirstPageOnly = 0x08,
    kNotFirstPage = 0x10,
};

struct PageBorderRecord {
    U16 size = 44;
    HostSides<U16> widths;
    HostSides<I16> distances;
    HostSides<U32> colors = kAutoColorSides;
    Flags<PageBorderFlag> flags;
    std::array<std::uint8_t, 6> reserved{};
};
static_assert(sizeof(PageBorderRecord) == 44);

} // namespace zk
