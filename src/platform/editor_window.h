// The host's editor window, which lays text out and tells how much room it takes.
#pragma once

#include "platform/bytes.h"
#include "qz/filter.h"

#include <optional>

namespace zk::platform {

/// Every question is a message that the host answers before the call returns. Lengths are twips unless named otherwise.
class EditorWindow {
public:
    /// Nothing unless the handle is a live window.
    static std::optional<EditorWindow> FromHandle(QZ_Window handle);

    /// Due once in an import, before its first text box is loaded.
    void PrepareMeasuring() const;

    /// Gives the window a host document stream to hold; false when it cannot load it.
    bool LoadText(std::uint16_t interfaceVersion, ByteSpan stream) const;

    /// The size that the loaded text needs; nothing when the host cannot tell.
    std::optional<QZ_Size> NeededSize() const;

    /// The smallest size of the window, which stands in for NeededSize; zero where the host has none.
    QZ_Size MinimumSizeInPixels() const;

    /// The extent of a host document stream laid out in `width`, or with 0 in the window's own layout width.
    std::optional<QZ_Rect> MeasureText(QZ_Memory stream, std::int32_t width = 0) const;

    /// MeasureText with the window and its layout made `clientWidth` pixels wide. Both are restored on every path.
    std::optional<QZ_Rect> MeasureTextAtPixelWidth(QZ_Memory stream, std::int32_t clientWidth) const;

private:
    explicit EditorWindow(QZ_Window handle) : handle_(handle) {}

    QZ_Window handle_;
};

} // namespace zk::platform
