// The framing of an enhanced metafile, which each back end checks before it takes a picture from a document apart.
#pragma once

#include "platform/bytes.h"

#include <optional>

namespace zk::platform {

/// The bytes that the header gives the picture; nothing when they are no enhanced metafile, or when a record says
/// that it is shorter than its own type and size. The system's player would stay for ever at a record of size 0.
std::optional<ByteSpan> EnhancedMetafileBytes(ByteSpan bytes);

} // namespace zk::platform
