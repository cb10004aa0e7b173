// The columns of a table, which grow and shrink as its rows ask, until the cells are laid out on them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zk {

/// No column, indent or page is taken as wider, which keeps every position in a table within 32 bits.
inline constexpr std::int32_t kMaxTableLength = 1 << 20;

constexpr std::int32_t LimitTableLength(std::int64_t twips)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(twips, -kMaxTableLength, kMaxTableLength));
}

/// Lengths are twips. A range of columns runs from `first` to before `end`.
class TableGrid {
public:
    /// Columns beyond these are not stored: each holds one cell and keeps the default width.
    static constexpr std::uint32_t kMaxColumns = 1024;
    static constexpr std::int32_t kDefaultWidth = 283;

    std::uint32_t ColumnCount() const { return static_cast<std::uint32_t>(widths_.size()); }

    void AddGridColumn(std::int32_t width);

    /// Adds the columns that a cell needs, and gives the end of its range.
    std::uint32_t PlaceCell(std::uint32_t first, std::uint32_t span, std::int32_t preferredWidth);

    /// Widens the last column of the range until the range is as wide as `width`. False when it was already.
    bool Widen(std::uint32_t first, std::uint32_t end, std::int32_t width);

    /// Scales a grid that is wider than the table's preferred width down to that. 0 is no preference.
    void KeepWithin(std::int32_t tableWidth);

    /// Rounds down, but lets no column vanish.
    void Scale(std::int32_t numerator, std::int32_t denominator);

    /// Where the column begins. It is for the finished grid: the first call after a change sums all columns.
    std::int32_t Edge(std::uint32_t column);

private:
    std::vector<std::int32_t> widths_;
    std::vector<std::int32_t> edges_;
    std::int32_t sum_ = 0;
};

} // namespace zk
