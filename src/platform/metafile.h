// Turns an enhanced metafile into the older Windows metafile, which is all that an object's cache can hold.
#pragma once

#include "platform/bytes.h"

#include <optional>

namespace zk::platform {

/// A Windows metafile for the anisotropic mapping mode, without a placeable header, that carries the enhanced
/// one in its comment records. Nothing when the bytes are no enhanced metafile.
std::optional<ByteBlock> ConvertEmfToWmf(ByteSpan bytes);

} // namespace zk::platform
