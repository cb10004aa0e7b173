// Gives libFuzzer its custom mutator and cross-over for inputs of entries. The fuzzer that includes it says how they
// change.
#pragma once

#include "chance.h"
#include "entries.h"

namespace zk::fuzz {

/// Makes one change, with pieces of `donor`.
void MutateEntries(Entries& entries, const Entries& donor, Chance& chance);

} // namespace zk::fuzz

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed)
{
    zk::fuzz::Chance chance(seed);
    zk::fuzz::Entries entries({data, size});
    const zk::fuzz::Entries donor({other, otherSize});
    do
        MutateEntries(entries, donor, chance);
    while (chance.OneIn(2));
    return entries.Join({out, maxSize});
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return LLVMFuzzerCustomCrossOver(data, size, data, size, data, maxSize, seed);
}
