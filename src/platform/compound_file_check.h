// The structure of a compound file, which each back end checks before it opens one that a document brought.
#pragma once

#include "platform/bytes.h"

namespace zk::platform {

/// Whether the header is one that readers know, every chain of sectors in use ends within the file without coming back
/// to itself, and the tree of the directory reaches each entry at most once. The system's reader would go round a
/// circle for ever, and follow a link or a sector wherever it points.
bool IsSoundCompoundFile(ByteSpan bytes);

} // namespace zk::platform
