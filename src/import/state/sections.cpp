#include "import/state/sections.h"

#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

/// Margins that are negative become 0; top and bottom pass `magnitudes` to keep their distance from the edge.
void FitMargins(std::int32_t& first, std::int32_t& second, std::int32_t pageExtent, bool magnitudes)
{
    const auto fit = [magnitudes](std::int32_t margin) {
        return margin >= 0 ? margin : magnitudes ? Saturate<std::int32_t>(-std::int64_t{margin}) : 0;
    };
    first = fit(first);
    second = fit(second);
    if (std::int64_t{first} + second >= pageExtent)
        first = second = 0;
}

void FitDistance(std::int32_t& distance, std::int32_t pageHeight)
{
    const std::int32_t half = pageHeight / 2;
    if (distance < 0 || distance >= half)
        distance = SectionRecord::kDefaultDistance < half ? SectionRecord::kDefaultDistance : 0;
}

std::int32_t NotNegative(std::int64_t length)
{
    return Saturate<std::int32_t>(std::max<std::int64_t>(length, 0));
}

} // namespace

std::int32_t SectionRecord::TextWidth() const
{
    return NotNegative(std::int64_t{pageWidth} - leftMargin - rightMargin);
}

std::int32_t SectionRecord::ColumnWidth() const
{
    if (columnCount <= 1)
        return TextWidth();
    if (!equalColumns)
        return 0;
    return NotNegative(TextWidth() - std::int64_t{columnCount - 1} * columnSpacing) / columnCount;
}

void SectionRecord::Normalize()
{
    FitMargins(leftMargin, rightMargin, pageWidth, false);
    // A negative top or bottom margin keeps the text that far from the edge whatever its header or footer needs. The
    // host's margin cannot say "whatever", but the distance is what the page shows when the header is small.
    FitMargins(topMargin, bottomMargin, pageHeight, true);
    FitDistance(headerDistance, pageHeight);
    FitDistance(footerDistance, pageHeight);
    if (!equalColumns) {
        equalColumns = columns.empty();
        columnCount = std::max(Narrow<std::int32_t>(columns.size()), 1);
    }
}

SectionRecord& SectionList::BeginSection()
{
    SectionRecord section;
    section.number = Narrow<std::uint16_t>(records_.size() + 1);
    if (!records_.empty())
        section.firstPageNumber = records_.back().firstPageNumber;
    records_.push_back(std::move(section));
    current_ = records_.size() - 1;
    return records_.back();
}

void SectionList::MakeCurrent(std::size_t index)
{
    Require(index < records_.size(), ErrInternal);
    current_ = index;
}

} // namespace zk
