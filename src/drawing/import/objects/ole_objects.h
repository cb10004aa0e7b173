// Brings each embedded object together with the picture that shows it, whichever of the two is read first.
#pragma once

#include "drawing/model/shape.h"

#include <map>
#include <utility>

namespace zk {

class OleObjects {
public:
    /// The start of a `w:object` or `w:pict`, whose embedded objects belong to no picture before it.
    void ForgetPictures() { pictures_.clear(); }

    /// Gives the object to the picture that it names; without one that is free, it waits.
    void AddOleObject(COleObject object);

    /// Gives the node's record the first waiting object that names the node; without one, the record waits. A record
    /// that has an object keeps it.
    void AttachPendingOleObject(const CFIShape& shape, const std::shared_ptr<CFObj>& record);

private:
    /// Whether the number is a DrawingML id, as opposed to the index of a VML name; and the number.
    using ShapeKey = std::pair<bool, std::uint32_t>;

    std::multimap<ShapeKey, COleObject> pending_;
    std::map<ShapeKey, std::weak_ptr<CFObj>> pictures_;
};

} // namespace zk
