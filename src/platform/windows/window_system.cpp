#include "platform/window_system.h"

#include <windows.h>

namespace zk::platform {
namespace {

static_assert(QZ_MSG_GET_MIN_MAX_INFO == WM_GETMINMAXINFO && sizeof(QZ_MinMaxInfo) == sizeof(MINMAXINFO));

QZ_Size SizeOf(const RECT& rect)
{
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

std::optional<WindowSizes> QueryWindow(QZ_Window window) noexcept
{
    const auto handle = static_cast<HWND>(window);
    RECT outer{};
    RECT client{};
    if (!IsWindow(handle) || !GetWindowRect(handle, &outer) || !GetClientRect(handle, &client))
        return std::nullopt;
    return WindowSizes{.outer = SizeOf(outer), .client = SizeOf(client)};
}

void ResizeWindow(QZ_Window window, QZ_Size outer) noexcept
{
    SetWindowPos(static_cast<HWND>(window), nullptr, 0, 0, outer.width, outer.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::intptr_t SendToWindow(QZ_Window window, std::uint32_t message, std::uintptr_t number, void* record) noexcept
{
    return SendMessageA(static_cast<HWND>(window), message, number, reinterpret_cast<LPARAM>(record));
}

} // namespace zk::platform
