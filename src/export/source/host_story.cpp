/*
 * Decodes stored blocks into the stories that the writers work on.
 */
#include "export/source/host_story.h"

#include "core/stream/block_reader.h"
#include "core/stream/host_stream.h"

namespace zk::exp {

std::vector<HostBlock> ReadBlocks(ByteSpan bytes, std::uint32_t count)
{
    BlockReader reader(bytes);
    std::vector<HostBlock> blocks;
    // One reader serves all the blocks, each starting where the one before ended.
    while (blocks.size() < count)
        blocks.push_back(reader.ParseBlock());
    return blocks;
}

HostStory ReadFrameStory(ByteSpan stream)
{
    // An older version is refused before the frame's stream is read.
    Require(ByteReader(stream).Read<HostStreamHeader>().version >= kStreamVersion, ErrBadInput);
    HostStream frame = ReadFrameStream(stream);
    return {ReadBlocks(frame.blocks, frame.blockCount), std::move(frame.docData)};
}

} // namespace zk::exp
