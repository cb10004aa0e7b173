/*
 * Passes the window calls on to the host API, which keeps a single size for a window, so the outer
 * and client sizes are always equal here.
 */
#include "platform/window_system.h"

namespace zk::platform {

std::optional<WindowSizes> QueryWindow(QZ_Window window) noexcept
{
    QZ_Size size{};
    if (!QZ_GetWindowSize(window, &size))
        return std::nullopt;
    return WindowSizes{.outer = size, .client = size};
}

void ResizeWindow(QZ_Window window, QZ_Size outer) noexcept
{
    QZ_SetWindowSize(window, outer);
}

std::intptr_t SendToWindow(QZ_Window window, std::uint32_t message, std::uintptr_t number, void* record) noexcept
{
    // The record travels as a bare address in lParam.
    return QZ_SendMessage(window, message, number, reinterpret_cast<std::intptr_t>(record));
}

} // namespace zk::platform
