/*
 * Keeps column widths together with their sum and a cache of left edges. Whatever changes a width
 * must update the sum and clear the cache, which Edge refills on demand.
 */
#include "import/tables/table_grid.h"

#include "core/values/arithmetic.h"

#include <numeric>

namespace zk {

void TableGrid::AddGridColumn(std::int32_t width)
{
    if (ColumnCount() == kMaxColumns)
        return;
    widths_.push_back(std::clamp(width, 0, kMaxTableLength));
    sum_ += widths_.back();
    edges_.clear();
}

std::uint32_t TableGrid::PlaceCell(std::uint32_t first, std::uint32_t span, std::int32_t preferredWidth)
{
    // Beyond the limit a cell gets no column, but the position still advances.
    if (first >= kMaxColumns)
        return first + 1;
    const std::uint32_t end = first + std::clamp(span, 1u, kMaxColumns - first);
    // The preferred width counts only where the grid ends: 900 over 3 new columns gives 300 each.
    const bool setsWidth = preferredWidth != 0 && first == ColumnCount();
    while (ColumnCount() < end)
        AddGridColumn(setsWidth ? preferredWidth / static_cast<std::int32_t>(end - first) : kDefaultWidth);
    return end;
}

bool TableGrid::Widen(std::uint32_t first, std::uint32_t end, std::int32_t width)
{
    if (first == end || end > ColumnCount())
        return false;
    const std::int32_t missing =
        LimitTableLength(width) - std::accumulate(widths_.begin() + first, widths_.begin() + end, 0);
    if (missing <= 0)
        return false;
    // The last column takes all that is missing: 100 and 200 widened to 450 become 100 and 350.
    widths_[end - 1] += missing;
    sum_ += missing;
    edges_.clear();
    return true;
}

void TableGrid::KeepWithin(std::int32_t tableWidth)
{
    if (tableWidth <= 0 || sum_ <= tableWidth)
        return;
    std::int32_t rest = tableWidth;
    for (std::int32_t& width : widths_) {
        // The limit keeps rounding from using more than is left; the last column gets the
        // remainder.
        width = std::min(MulDiv(width, tableWidth, sum_), rest);
        rest -= width;
    }
    widths_.back() += rest;
    sum_ = tableWidth;
    edges_.clear();
}

void TableGrid::Scale(std::int32_t numerator, std::int32_t denominator)
{
    // A column with a width keeps at least 1, and an empty one stays 0.
    for (std::int32_t& width : widths_)
        width = std::max(static_cast<std::int32_t>(std::int64_t{width} * numerator / denominator), std::min(width, 1));
    sum_ = std::accumulate(widths_.begin(), widths_.end(), 0);
    edges_.clear();
}

std::int32_t TableGrid::Edge(std::uint32_t column)
{
    // Columns behind the grid count as kDefaultWidth wide.
    if (column >= ColumnCount())
        return sum_ + static_cast<std::int32_t>(column - ColumnCount()) * kDefaultWidth;
    if (edges_.empty()) {
        edges_.resize(widths_.size());
        std::exclusive_scan(widths_.begin(), widths_.end(), edges_.begin(), 0);
    }
    return edges_[column];
}

} // namespace zk
