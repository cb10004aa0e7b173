#include "platform/screen.h"

#include <windows.h>

namespace zk::platform {

ScreenDpi GetScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    if (!screen)
        return {};
    const ScreenDpi dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return dpi.x > 0 && dpi.y > 0 ? dpi : ScreenDpi{};
}

std::optional<std::uint32_t> SystemColor(int index)
{
    // Black and "no such colour" are both 0; only the brush tells them apart.
    const DWORD color = GetSysColor(index);
    if (color == 0 && !GetSysColorBrush(index))
        return std::nullopt;
    return color;
}

} // namespace zk::platform
