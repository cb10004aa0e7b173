// What the system says about its screen: the resolution and the colours of its windows.
#pragma once

#include <cstdint>
#include <optional>

namespace zk::platform {

/// Pixels per inch.
struct ScreenDpi {
    std::int32_t x = 96;
    std::int32_t y = 96;
};

/// The defaults when there is no screen.
ScreenDpi GetScreenDpi();

/// The colour (0x00BBGGRR) that Windows knows by this COLOR_ index; nothing when the system has none.
std::optional<std::uint32_t> SystemColor(int index);

} // namespace zk::platform
