// The frame of a host document stream: its header, the blocks of its text, its own objects, the document data and
// the section table. A text frame's story is such a stream too.
#pragma once

#include "core/stream/doc_data.h"
#include "core/stream/host_block.h"
#include "core/stream/host_section.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zk {

inline constexpr std::uint16_t kStreamVersion = 1800;

/// Offsets count from the start of the stream.
struct HostStreamHeader {
    U16 version = kStreamVersion;
    U16 blockCount;
    U32 firstBlock = 14;
    U16 objectCount; ///< Page objects of the document itself; only a host writes them.
    U32 firstObject;
};
static_assert(sizeof(HostStreamHeader) == 14);

/// Raises ErrVersion for another version, and ErrBadInput for a stream without blocks.
HostStreamHeader ReadStreamHeader(ByteSpan stream);

/// A stream taken apart, but for its text blocks. It points into the stream's bytes.
struct HostStream {
    std::uint32_t blockCount = 0;
    ByteSpan blocks; ///< For a BlockReader.
    std::vector<PageObject> objects;
    std::optional<CDocData> docData;   ///< Nothing when it is missing or not valid,
    std::vector<HostSection> sections; ///< and then there are no sections either.
};

HostStream ReadHostStream(ByteSpan stream);

/// A text frame has no sections, so whatever follows its document data is left unread.
HostStream ReadFrameStream(ByteSpan stream);

ByteBlock WriteHostStream(std::span<const HostBlock* const> blocks, const CDocData& docData,
                          std::span<const HostSection> sections = {});

} // namespace zk
