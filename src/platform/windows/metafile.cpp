#include "platform/metafile.h"

#include "platform/windows/gdi.h"

namespace zk::platform {

std::optional<ByteBlock> ConvertEmfToWmf(ByteSpan bytes)
{
    const ScopedEnhMetaFile picture(SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
    const auto screen = ScreenContext();
    if (!picture || !screen)
        return std::nullopt;

    ByteBlock bits = FetchBytes([&](UINT size, BYTE* buffer) {
        return GetWinMetaFileBits(picture.get(), size, buffer, MM_ANISOTROPIC, screen.get());
    });
    return bits.empty() ? std::nullopt : std::optional(std::move(bits));
}

} // namespace zk::platform
