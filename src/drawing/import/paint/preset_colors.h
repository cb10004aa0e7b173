// The colours that DrawingML knows by name.
#pragma once

#include "core/values/color.h"

namespace zk {

std::optional<Color> ParsePresetColor(std::u16string_view name);

} // namespace zk
