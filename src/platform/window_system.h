// The few window calls that each back end supplies for EditorWindow.
#pragma once

#include "qz/filter.h"

#include <cstdint>
#include <optional>

namespace zk::platform {

/// In pixels.
struct WindowSizes {
    QZ_Size outer{};
    QZ_Size client{};
};

/// Nothing unless the handle is a live window.
std::optional<WindowSizes> QueryWindow(QZ_Window window) noexcept;

/// Changes the outer size and nothing else.
void ResizeWindow(QZ_Window window, QZ_Size outer) noexcept;

std::intptr_t SendToWindow(QZ_Window window, std::uint32_t message, std::uintptr_t number, void* record) noexcept;

} // namespace zk::platform
