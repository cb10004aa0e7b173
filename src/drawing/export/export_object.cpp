/*
 * Works out an object's shown size and corner from its header.
 */
#include "drawing/export/export_object.h"

#include "core/values/arithmetic.h"

#include <algorithm>

namespace zk::exp {
namespace {

std::int32_t Scaled(std::int32_t length, std::uint16_t percent)
{
    // A scale of 0 means none was set, so the length stays; a negative result becomes 0.
    return std::max(percent == 0 ? length : MulDiv(length, percent, kUnscaled), 0);
}

} // namespace

Pair ExportObject::DisplaySize() const
{
    return {Scaled(header.width, header.scaleX), Scaled(header.height, header.scaleY)};
}

Pair ExportObject::Position() const
{
    if (source == ObjectSource::kPage)
        return {header.x, header.y};
    // Outside kPage, the stored corner includes the distances to the text. Widening first keeps
    // the sum from overflowing.
    return {std::int64_t{header.x} + header.distances.left, std::int64_t{header.y} + header.distances.top};
}

} // namespace zk::exp
