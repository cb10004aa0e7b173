/*
 * Turns the host's z-orders into the numbers by which DrawingML and VML stack objects.
 * RankAnchoredObjects has to see all stories first: one nonzero z-order anywhere switches the
 * other methods from running counters to ranks, and a switch midway would mix the two scales.
 */
#include "drawing/export/stacking_order.h"

#include <algorithm>
#include <utility>

namespace zk::exp {
namespace {

/// A background frame without a z-order of its own follows all objects in front of the text.
std::int32_t SortKey(const ExportObject& object)
{
    const bool isLast = object.source == ObjectSource::kPageBackground && object.header.zOrder == 0;
    return isLast ? INT32_MAX : object.header.zOrder.Get();
}

std::int64_t RankedZIndex(const ExportObject& object)
{
    // Larger than the starting ranks, so the difference is negative: 0x0F000400 becomes
    // -0x0EFFFC00. Order among the shifted ranks is kept.
    constexpr std::int64_t kBehindTextOffset = 0x1E000000;
    return object.header.zOrder < 0 ? object.zRank - kBehindTextOffset : object.zRank;
}

} // namespace

void StackingOrder::RankAnchoredObjects(std::span<ExportObject> objects, Layer layer)
{
    std::vector<ExportObject*> ranked;
    for (ExportObject& object : objects) {
        isRanked_ |= object.header.zOrder != 0;
        if (SortKey(object) != 0)
            ranked.push_back(&object);
    }
    // Objects in front come before those behind, each group ascending: z-orders 5, -2, 3 are
    // ranked as 3, 5, -2.
    std::ranges::stable_sort(
        ranked, {}, [](const ExportObject* object) { return std::pair(SortKey(*object) < 0, SortKey(*object)); });

    std::int64_t& next = layer == Layer::kBody ? nextBodyRank_ : nextHeaderFooterRank_;
    for (ExportObject* object : ranked)
        object->zRank = std::exchange(next, next + kRankStep);
}

// Unranked, each call uses up a number, from a counter shared with NextOleZIndex.
std::int64_t StackingOrder::NextRelativeHeight(const ExportObject& object)
{
    return isRanked_ ? object.zRank : objectZCounter_++;
}

bool StackingOrder::IsBehindText(const ExportObject& object) const
{
    return isRanked_ ? object.header.zOrder < 0 : object.header.flags.Has(ObjectFlag::kBehindText);
}

std::int64_t StackingOrder::NextFrameZIndex(const ExportObject& object)
{
    return isRanked_ ? RankedZIndex(object) : frameZCounter_++;
}

std::int64_t StackingOrder::NextOleZIndex(const ExportObject& object)
{
    return isRanked_ ? RankedZIndex(object) : objectZCounter_++;
}

} // namespace zk::exp
