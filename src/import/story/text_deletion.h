// Stretches of a story's text that go at once, and where the rest of the text ends up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zk {

/// The 1-based positions from `first` to `last`; none when `last` is smaller.
struct TextRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

/// Whoever keeps positions in the story moves them with the same deletion that the story was given.
class TextDeletion {
public:
    /// The ranges may come in any order, overlap or be empty. All positions are those before the deletion.
    explicit TextDeletion(std::vector<TextRange> ranges);

    bool Empty() const { return ranges_.empty(); }

    /// In ascending order, without overlaps.
    std::span<const TextRange> Ranges() const { return ranges_; }

    /// The first position that goes. There must be one.
    std::uint32_t First() const { return ranges_.front().first; }

    /// The range that holds the position, or null.
    const TextRange* Find(std::uint32_t position) const;

    /// How many of the first `count` characters stay. This is also the new last position of a stretch.
    std::uint32_t MapEnd(std::uint32_t count) const;

    /// The new first position of a stretch.
    std::uint32_t MapStart(std::uint32_t position) const { return position == 0 ? 0 : MapEnd(position - 1) + 1; }

private:
    std::vector<TextRange> ranges_;
    std::vector<std::uint32_t> removedBefore_; ///< For each range, and for the end, the length of those before.
};

} // namespace zk
