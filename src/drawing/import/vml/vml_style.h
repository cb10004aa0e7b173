// Reads the `style` attribute of VML, which gives a shape its size, position and stacking.
#pragma once

#include "platform/screen.h"

#include <string_view>

namespace zk {

struct CFIShape;

/// Unknown properties and values are passed over; a declaration without a name or a value ends the reading.
void ParseVmlStyle(std::u16string_view style, CFIShape& shape, platform::ScreenDpi dpi);

} // namespace zk
