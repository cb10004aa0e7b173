// Turns the positions of objects that flow with the text into offsets from their anchor paragraphs.
#pragma once

#include <cstdint>

namespace zk {

class SectionList;
struct CFIShape;
struct HostBlock;

/// One for each block, whose objects it takes in order.
class BlockPositions {
public:
    BlockPositions(const HostBlock& block, const SectionList& sections) : block_(block), sections_(sections) {}

    /// Sets `placed` of a top-level object and its descendants, and anchors them at the start of their paragraph.
    void Position(CFIShape& shape);

private:
    /// The host cannot tie an object to the page. So one that is goes to the top of its paragraph, and the later ones
    /// of that paragraph keep their distance below it. Returns that distance.
    std::int64_t DistanceBelowHighest(std::uint32_t paragraph, std::int64_t topOnPage);

    const HostBlock& block_;
    const SectionList& sections_;
    std::uint32_t paragraph_ = 0;
    std::int64_t highestTop_ = 0;
};

} // namespace zk
