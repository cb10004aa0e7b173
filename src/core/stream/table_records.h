// The stored records of tables. The host knows only runs of equally shaped rows; nesting is implied by positions.
#pragma once

#include "core/stored.h"
#include "core/values/color.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zk {

enum class BoxSide { kLeft, kTop, kRight, kBottom };

/// A value for each side of a box, in the host's order.
template <class T>
struct HostSides {
    T left;
    T top;
    T right;
    T bottom;

    constexpr T& operator[](BoxSide side) { return this->*MemberOf(side); }
    constexpr const T& operator[](BoxSide side) const { return this->*MemberOf(side); }

private:
    static constexpr auto MemberOf(BoxSide side)
    {
        constexpr std::array members{&HostSides::left, &HostSides::top, &HostSides::right, &HostSides::bottom};
        return members[static_cast<std::size_t>(side)];
    }
};

inline constexpr HostSides<U32> kAutoColorSides{kHostAutoColor, kHostAutoColor, kHostAutoColor, kHostAutoColor};

enum class HostCellAlignment : std::uint8_t { kTop = 0, kCenter = 1, kBottom = 2 };

enum class HostRowFlag : std::uint8_t { kCannotSplit = 0x2, kHeader = 0x8 };

/// Lengths are twips.
struct HostCellFormatHead {
    HostSides<I16> borderWidths;
    HostSides<I16> insets; ///< Left and right are counted from the inner edge of the border.
    U32 shadingColor = kHostNoColor;
    Stored<HostCellAlignment> verticalAlignment;
    Flags<HostRowFlag> rowFlags;
    I16 rowHeight; ///< 0: automatic.
    U32 reserved24;
};
static_assert(sizeof(HostCellFormatHead) == 28);

struct HostCellFormatTail {
    U32 reserved28;
    HostSides<U32> borderColors = kAutoColorSides;
    std::array<std::uint8_t, 32> reserved48{};
};
static_assert(sizeof(HostCellFormatTail) == 52);

struct HostCellFormat : HostCellFormatHead, HostCellFormatTail {
    /// Takes the border and the inset of one side from another format.
    constexpr void CopySide(const HostCellFormat& from, BoxSide side)
    {
        borderWidths[side] = from.borderWidths[side];
        borderColors[side] = from.borderColors[side];
        insets[side] = from.insets[side];
    }

    /// What lies between the cell's left or right edge and its text.
    constexpr std::int32_t Padding(BoxSide side) const { return borderWidths[side] + insets[side]; }
    constexpr std::int32_t SidePadding() const { return Padding(BoxSide::kLeft) + Padding(BoxSide::kRight); }
};
static_assert(sizeof(HostCellFormat) == 80);

/// Opens a run of rows; their cells follow row by row.
struct HostTableHead {
    U16 rowCount;
    U16 cellsPerRow;
    std::array<std::uint8_t, 8> reserved{};
};
static_assert(sizeof(HostTableHead) == 12);

enum class HostMergeFlag : std::uint16_t {
    kContinuesLeft = 0x1,  ///< The cell belongs to the merge of the cell on its left.
    kContinuesAbove = 0x2, ///< The cell belongs to the merge of the cell above.
    kContinuedRight = 0x4, ///< The cell on the right belongs to this one's merge.
};

struct HostTableCell {
    U16 first; ///< 1-based text positions; a cell without text ends before it starts.
    U16 last;
    I32 x; ///< Twips.
    I32 width;
    U16 format; ///< 1-based, in the block's cell formats.
    Flags<HostMergeFlag> merge;
    U16 reserved;
};
static_assert(sizeof(HostTableCell) == 18);

} // namespace zk
