// Owners for the GDI handles that this back end must release on every path.
#pragma once

#include "platform/bytes.h"

#include <windows.h>

#include <type_traits>

namespace zk::platform {

struct GdiDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
    void operator()(HMETAFILE metafile) const { DeleteMetaFile(metafile); }
    void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
    void operator()(HDC screen) const { ReleaseDC(nullptr, screen); }
};

template <class Handle>
using ScopedGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

using ScopedMetaFile = ScopedGdiObject<HMETAFILE>;
using ScopedEnhMetaFile = ScopedGdiObject<HENHMETAFILE>;

/// Null when there is no screen.
inline ScopedGdiObject<HDC> ScreenContext()
{
    return ScopedGdiObject<HDC>(GetDC(nullptr));
}

/// Calls a function that answers its size when it is given no buffer, and then fills one. Empty on failure.
template <class Fetch>
ByteBlock FetchBytes(Fetch fetch)
{
    const UINT size = fetch(0, nullptr);
    if (size == 0 || size == GDI_ERROR)
        return {};
    ByteBlock bytes(size);
    if (fetch(size, bytes.data()) != size)
        bytes.clear();
    return bytes;
}

} // namespace zk::platform
