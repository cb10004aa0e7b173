#include "import/state/sections.h"

#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

void FitMargins(std::int32_t& first, std::int32_t& second, std::int32_t pageExtent)
{
    first = std::max(first, 0);
    second = std::max(second, 0);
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
    FitMargins(leftMargin, rightMargin, pageWidth);
    FitMargins(topMargin, bottomMargin, pageHeight);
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
