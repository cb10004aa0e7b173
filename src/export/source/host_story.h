// The text of the document, of a header or footer, or of a text frame, decoded once for all the writers.
#pragma once

#include "core/stream/doc_data.h"
#include "core/stream/host_block.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zk::exp {

/// The data of its objects stays in the host's stream.
struct HostStory {
    std::vector<HostBlock> blocks;   ///< At least one.
    std::optional<CDocData> docData; ///< A header or footer has none.
};

std::vector<HostBlock> ReadBlocks(ByteSpan bytes, std::uint32_t count);

/// Reads the stream nested in a text frame's record. Raises ErrVersion for a newer one, ErrBadInput for any other
/// fault.
HostStory ReadFrameStory(ByteSpan stream);

} // namespace zk::exp
