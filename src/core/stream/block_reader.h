// Reads the text blocks of a host document stream, one after the other.
#pragma once

#include "core/byte_reader.h"
#include "core/stream/host_block.h"

#include <cstdint>

namespace zk {

/// Anything that does not fit its block or the stream, and a block without runs, fonts, paragraphs or paragraph
/// formats, raises ErrBadInput.
class BlockReader {
public:
    /// `bytes` begin with a block and reach to the end of the stream at most.
    explicit BlockReader(ByteSpan bytes) : in_(bytes) {}

    /// The next block, with its text in UTF-16. Its object data points into the stream. Raises ErrInternal when
    /// converted 8-bit text does not end where the paragraphs do.
    HostBlock ParseBlock();

private:
    ByteReader in_;
};

/// Takes the bytes of `count` blocks from `in`, without decoding them.
ByteSpan TakeBlocks(ByteReader& in, std::uint32_t count);

} // namespace zk
