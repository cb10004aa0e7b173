/*
 * Packs each request into a structure on the stack, sends it to the host's window and turns the
 * answer into a plain result. The class keeps nothing but the handle, so whatever one call leaves
 * for the next lives in the window itself: LoadText fills it, and NeededSize then asks about that
 * text. MeasureText brings its own stream instead, and MeasureTextAtPixelWidth wraps it in a
 * resize, a fixed layout width and the undoing of both.
 */
#include "platform/editor_window.h"

#include "platform/window_system.h"

#include <algorithm>
#include <limits>

namespace zk::platform {
namespace {

/// The outer size at which the client area is `clientWidth` wide.
QZ_Size OuterSizeFor(const WindowSizes& sizes, std::int32_t clientWidth)
{
    // The frame is the outer width less the client width: with 120 outside and 100 inside, a
    // wanted 500 gives 520. The sum needs 64 bits, since a width near the 32-bit limit would
    // overflow before the clamp could act.
    const std::int64_t width = std::int64_t{clientWidth} + sizes.outer.width - sizes.client.width;
    constexpr std::int64_t kWidest = std::numeric_limits<std::int32_t>::max();
    return {static_cast<std::int32_t>(std::clamp<std::int64_t>(width, 0, kWidest)), sizes.outer.height};
}

bool SetLayoutWidth(QZ_Window window, std::uintptr_t mode, std::int32_t width)
{
    QZ_Rect widths{width, 0, width, 0};
    return SendToWindow(window, QZ_MSG_SET_LAYOUT_WIDTH, mode, &widths) != 0;
}

} // namespace

std::optional<EditorWindow> EditorWindow::FromHandle(QZ_Window handle)
{
    if (!QueryWindow(handle))
        return std::nullopt;
    return EditorWindow(handle);
}

void EditorWindow::PrepareMeasuring() const
{
    SendToWindow(handle_, QZ_MSG_PREPARE_MEASURING, QZ_PREPARE_TEXT_BOXES, nullptr);
}

bool EditorWindow::LoadText(std::uint16_t interfaceVersion, ByteSpan stream) const
{
    QZ_LoadText request{.version = interfaceVersion,
                        .position = std::numeric_limits<std::uint32_t>::max(),
                        .stream = stream.data(),
                        .format = QZ_LOAD_FORMAT_STREAM};
    return SendToWindow(handle_, QZ_MSG_LOAD_TEXT, 0, &request) != 0;
}

std::optional<QZ_Size> EditorWindow::NeededSize() const
{
    QZ_Size size{};
    if (SendToWindow(handle_, QZ_MSG_GET_NEEDED_SIZE, 0, &size) == 0)
        return std::nullopt;
    return size;
}

QZ_Size EditorWindow::MinimumSizeInPixels() const
{
    QZ_MinMaxInfo limits{};
    SendToWindow(handle_, QZ_MSG_GET_MIN_MAX_INFO, 0, &limits);
    return limits.minTrackSize;
}

std::optional<QZ_Rect> EditorWindow::MeasureText(QZ_Memory stream, std::int32_t width) const
{
    // The wanted width goes in as the right edge, and the answer is read from the same rectangle.
    QZ_Rect extent{0, 0, width, 0};
    const auto answer = SendToWindow(handle_, QZ_MSG_MEASURE_TEXT, reinterpret_cast<std::uintptr_t>(stream), &extent);
    // Only the low word of this answer is defined.
    if (static_cast<std::uint16_t>(answer) == 0)
        return std::nullopt;
    return extent;
}

std::optional<QZ_Rect> EditorWindow::MeasureTextAtPixelWidth(QZ_Memory stream, std::int32_t clientWidth) const
{
    const auto before = QueryWindow(handle_);
    if (!before)
        return std::nullopt;

    std::optional<QZ_Rect> extent;
    ResizeWindow(handle_, OuterSizeFor(*before, clientWidth));
    if (SetLayoutWidth(handle_, QZ_LAYOUT_FIXED_WIDTH, clientWidth)) {
        extent = MeasureText(stream);
        SetLayoutWidth(handle_, QZ_LAYOUT_RESTORE, 0);
    }
    // Due even when the fixed layout width was refused, because the window has been resized by
    // then.
    ResizeWindow(handle_, before->outer);
    return extent;
}

} // namespace zk::platform
