// The random choices of a mutator, which follow from the seed that libFuzzer gives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <span>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace zk::fuzz {

class Chance {
public:
    explicit Chance(unsigned seed) : random_(seed) {}

    /// 0 when the limit is.
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : random_() % limit; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    /// The list must not be empty.
    template <class List>
    auto& AnyOf(List& list)
    {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937 random_;
};

/// Lets libFuzzer change a string or a block of bytes in its own ways.
template <class Bytes>
void MutateBlindly(Bytes& bytes)
{
    constexpr std::size_t kRoomToGrow = 32;
    const std::size_t size = bytes.size();
    bytes.resize(size + kRoomToGrow);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

} // namespace zk::fuzz
