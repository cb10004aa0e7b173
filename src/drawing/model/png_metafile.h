// Turns a PNG picture into a Windows metafile, which is all that an object's presentation cache can hold.
#pragma once

#include "core/budget.h"
#include "platform/bytes.h"

#include <optional>

namespace zk {

/// A metafile that draws the picture without its transparency. Nothing when the PNG is damaged or too large.
std::optional<ByteBlock> PngToMetafile(ByteSpan png, Budget& budget);

} // namespace zk
