/*
 * Matches objects and pictures by key, parking whichever comes first in pending_ or pictures_.
 */
#include "drawing/import/objects/ole_objects.h"

namespace zk {

void OleObjects::AddOleObject(COleObject object)
{
    const ShapeKey key{object.fromDrawingMl, object.shapeId};
    const auto picture = pictures_.find(key);
    // Pictures are held weakly, so one whose node has since been removed counts as absent and the
    // object waits.
    const auto record = picture == pictures_.end() ? nullptr : picture->second.lock();
    if (record && !record->oleObject)
        record->oleObject = std::move(object);
    else
        pending_.emplace(key, std::move(object));
}

void OleObjects::AttachPendingOleObject(const CFIShape& shape, const std::shared_ptr<CFObj>& record)
{
    const bool isDrawingMl = shape.flags.Has(ShapeFlag::kDrawingMl);
    if (record->oleObject || (!isDrawingMl && shape.nameIndex == 0))
        return;
    const ShapeKey key{isDrawingMl, isDrawingMl ? shape.id : shape.nameIndex};
    // Equal keys keep their order of insertion, so this is the object that was added first.
    const auto first = pending_.lower_bound(key);
    if (first != pending_.end() && first->first == key)
        record->oleObject = std::move(pending_.extract(first).mapped());
    else
        pictures_.try_emplace(key, record);
}

} // namespace zk
