// Which anchored object covers which: by the host's z-order where it gives one, else in the order of writing.
#pragma once

#include "drawing/export/export_object.h"

#include <cstdint>
#include <span>

namespace zk::exp {

class StackingOrder {
public:
    enum class Layer { kHeaderFooter, kBody };

    /// Gives a rank to each of one story's objects that has a z-order. Stories are ranked before any is written.
    void RankAnchoredObjects(std::span<ExportObject> objects, Layer layer);

    /// DrawingML's `relativeHeight` and `behindDoc`.
    std::int64_t NextRelativeHeight(const ExportObject& object);
    bool IsBehindText(const ExportObject& object) const;

    /// VML's `z-index`, which is negative behind the text.
    std::int64_t NextFrameZIndex(const ExportObject& object);
    std::int64_t NextOleZIndex(const ExportObject& object);

private:
    /// The two layers count in steps from different starts, so no rank occurs twice.
    static constexpr std::int64_t kRankStep = 0x400;
    std::int64_t nextHeaderFooterRank_ = 0x0F000400;
    std::int64_t nextBodyRank_ = 0x0F0003FF;

    bool isRanked_ = false;
    std::int64_t frameZCounter_ = 1;
    std::int64_t objectZCounter_ = 1000000;
};

} // namespace zk::exp
