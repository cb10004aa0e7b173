#include "platform/enhanced_metafile.h"

namespace zk::platform {
namespace {

constexpr std::size_t kHeaderSize = 88;
constexpr std::size_t kRecordHeadSize = 8; ///< Type and size.
constexpr std::size_t kRecordSizeAt = 4;
constexpr std::size_t kSignatureAt = 40;
constexpr std::size_t kSizeAt = 48;
constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"

/// The caller sees that the four bytes are there.
std::uint32_t LongAt(ByteSpan bytes, std::size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | std::uint32_t{bytes[offset + 3]} << 24;
}

} // namespace

std::optional<ByteSpan> EnhancedMetafileBytes(ByteSpan bytes)
{
    if (bytes.size() < kHeaderSize || LongAt(bytes, 0) != kHeaderRecord || LongAt(bytes, kSignatureAt) != kSignature)
        return std::nullopt;
    const std::uint32_t size = LongAt(bytes, kSizeAt);
    if (size < kHeaderSize || size > bytes.size())
        return std::nullopt;

    // A record that runs past the end, and the few bytes after the last one, are the players' to stop at.
    const ByteSpan picture = bytes.first(size);
    for (std::size_t at = 0; picture.size() - at >= kRecordHeadSize;) {
        const std::uint32_t recordSize = LongAt(picture, at + kRecordSizeAt);
        if (recordSize < kRecordHeadSize)
            return std::nullopt;
        if (recordSize > picture.size() - at)
            break;
        at += recordSize;
    }
    return picture;
}

} // namespace zk::platform
