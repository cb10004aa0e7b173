#include "platform/metafile.h"

#include "platform/enhanced_metafile.h"
#include "platform/windows/gdi.h"

namespace zk::platform {

std::optional<ByteBlock> ConvertEmfToWmf(ByteSpan bytes)
{
    const auto framed = EnhancedMetafileBytes(bytes);
    if (!framed)
        return std::nullopt;
    const ScopedEnhMetaFile picture(SetEnhMetaFileBits(static_cast<UINT>(framed->size()), framed->data()));
    const auto screen = ScreenContext();
    if (!picture || !screen)
        return std::nullopt;

    ByteBlock bits = FetchBytes([&](UINT size, BYTE* buffer) {
        return GetWinMetaFileBits(picture.get(), size, buffer, MM_ANISOTROPIC, screen.get());
    });
    return bits.empty() ? std::nullopt : std::optional(std::move(bits));
}

} // namespace zk::platform
