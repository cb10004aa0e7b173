// A sequence for millions of small items.
#pragma once

#include <cstddef>
#include <vector>

namespace zk {

/// Grows a chunk at a time: unlike a vector it neither copies all its items nor needs one large free range of
/// addresses.
template <class T>
class ChunkedVector {
public:
    T& operator[](std::size_t index) { return chunks_[index / kChunkSize][index % kChunkSize]; }
    const T& operator[](std::size_t index) const { return chunks_[index / kChunkSize][index % kChunkSize]; }

    std::size_t Size() const { return size_; }

    void Append(const T& item)
    {
        if (size_ == chunks_.size() * kChunkSize)
            AddChunk();
        chunks_.back().push_back(item);
        ++size_;
    }

private:
    static constexpr std::size_t kChunkSize = 2048;

    /// The first chunk grows with its items, so that a short sequence stays small.
    void AddChunk()
    {
        chunks_.emplace_back();
        if (size_ > 0)
            chunks_.back().reserve(kChunkSize);
    }

    std::vector<std::vector<T>> chunks_;
    std::size_t size_ = 0;
};

} // namespace zk
