/*
 * Works out a box's size and shifted edges in 64 bits, then clamps each result to 32, so a move at
 * the limit can shrink the box.
 */
#include "drawing/model/placement.h"

#include "core/narrow.h"

namespace zk {

std::int32_t Box::Width() const
{
    return Saturate<std::int32_t>(std::int64_t{right} - left);
}

std::int32_t Box::Height() const
{
    return Saturate<std::int32_t>(std::int64_t{bottom} - top);
}

void Box::MoveBy(std::int64_t dx, std::int64_t dy)
{
    *this = {Saturate<std::int32_t>(left + dx), Saturate<std::int32_t>(top + dy), Saturate<std::int32_t>(right + dx),
             Saturate<std::int32_t>(bottom + dy)};
}

} // namespace zk
