// The compound file that the host keeps for an embedded object.
#pragma once

#include "core/budget.h"
#include "drawing/model/host_object.h"

namespace zk {

/// The object's compound file, with its picture put into the presentation cache where that can be done.
/// Null when it has no compound file; the object is then no more than its picture.
SharedBytes BuildOleStorage(const CFObj& object, Budget& budget);

} // namespace zk
