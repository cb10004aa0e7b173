/*
 * Does the arithmetic on formats still in the document's own units: merging border sides, turning
 * sizes and percentages into twips, and keeping tab stops sorted. Put and Remove both find their
 * place through LowerBound and preserve the ascending order that its binary search needs.
 */
#include "import/formats/format_records.h"

#include "core/narrow.h"
#include "core/values/units.h"

#include <algorithm>

namespace zk {

bool BorderSet::Empty() const
{
    return std::ranges::none_of(sides_, [](const auto& side) { return side.has_value(); });
}

void BorderSet::CopySetSides(const BorderSet& other)
{
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        if (other.sides_[i])
            sides_[i] = other.sides_[i];
    }
}

std::int32_t BorderLineWidth(const BorderSide& side, bool artInPoints)
{
    if (!side.IsDrawn())
        return 0;
    const int lines = side.style == BorderStyle::kTriple ? 3 : side.style == BorderStyle::kDouble ? 2 : 1;
    if (side.size == 0)
        return lines * kThinnestBorder;
    if (artInPoints && !IsLineBorderStyle(side.style))
        return Saturate<std::int32_t>(std::int64_t{side.size} * kTwipsPerPoint);
    // A thick line counts twice, a double one once per line: double with size 4 is 8 eighths, (160
    // + 4) / 8 = 20 twips.
    return EighthPointsToTwips(std::int64_t{side.size} * (side.style == BorderStyle::kThick ? 2 : lines));
}

std::int32_t EighthPointsToTwips(std::int64_t eighths)
{
    return Saturate<std::int32_t>((eighths * kTwipsPerPoint + 4) / 8);
}

std::int32_t ResolveWidth(const WidthRecord& width, std::int32_t reference)
{
    constexpr std::int64_t kWhole = 100 * WidthRecord::kOnePercent;
    if (width.type != WidthType::kPct)
        return width.Twips();
    // Adding half the divisor rounds to the nearest twip: 2500 (50%) of 9001 is 22505000 / 5000 =
    // 4501.
    return Saturate<std::int32_t>((std::int64_t{reference} * width.value + kWhole / 2) / kWhole);
}

void TabStops::Put(TabStop stop)
{
    const std::size_t place = LowerBound(stop.position);
    if (place == kCapacity)
        return;
    if (place == count_ || stops_[place].position != stop.position) {
        if (count_ < kCapacity)
            ++count_;
        // In a full table count_ stays as it is, so this shift pushes out the last stop, the
        // farthest one.
        std::shift_right(stops_.begin() + place, stops_.begin() + count_, 1);
    }
    stops_[place] = stop;
}

void TabStops::Remove(std::int16_t position)
{
    const std::size_t place = LowerBound(position);
    if (place == count_ || stops_[place].position != position)
        return;
    std::shift_left(stops_.begin() + place, stops_.begin() + count_, 1);
    --count_;
}

std::size_t TabStops::LowerBound(std::int16_t position) const
{
    return std::ranges::lower_bound(*this, position, {}, &TabStop::position) - begin();
}

} // namespace zk
