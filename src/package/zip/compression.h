// Raw deflate streams and their checksum.
#pragma once

#include "platform/bytes.h"

#include <cstdint>
#include <memory>
#include <optional>

struct z_stream_s;

namespace zk {

/// Deflate shrinks nothing by more than this.
inline constexpr std::uint64_t kMaxCompression = 1032;

/// Nothing unless the stream is sound and yields exactly `size` bytes. Memory is taken only as the stream fills it.
std::optional<ByteBlock> Decompress(ByteSpan deflated, std::uint32_t size);

/// Makes one stream after another. Setting it up costs more than a small part does, so keep it for all of them.
class Compressor {
public:
    Compressor();
    ~Compressor();

    /// Drops what an earlier stream may have left unfinished.
    void Begin();

    /// At most 4 GiB.
    void Write(ByteSpan bytes);

    ByteBlock Finish();

private:
    int Deflate(int flush);

    std::unique_ptr<z_stream_s> stream_;
    ByteBlock out_;
};

/// Deflate blocks that hold the bytes as they are and do not end the stream, so that a whole stream made by Compressor
/// can follow them.
ByteBlock StoreUnfinished(ByteSpan bytes);

/// `before` is the checksum of the bytes that precede these.
std::uint32_t Crc32(ByteSpan bytes, std::uint32_t before = 0);

/// The checksum of two runs of bytes, one after the other, from the checksums of each.
std::uint32_t Crc32OfBoth(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize);

} // namespace zk
