// Raw deflate streams and their checksum.
#pragma once

#include "platform/bytes.h"

#include <cstdint>
#include <optional>

namespace zk {

/// Nothing unless the stream is sound and yields exactly `size` bytes. Memory is taken only as the stream fills it.
std::optional<ByteBlock> Decompress(ByteSpan deflated, std::uint32_t size);

/// At most 4 GiB.
ByteBlock Compress(ByteSpan bytes);

std::uint32_t Crc32(ByteSpan bytes);

} // namespace zk
