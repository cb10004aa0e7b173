// Keeps the work of a conversion in proportion to its input.
#pragma once

#include "core/errors.h"

#include <cstdint>

namespace zk {

/// A small input can stand for a vast document: XML deflates a thousandfold, and what is stored once, such as a picture
/// or a name, may be copied for each of its uses. Whatever unpacks or copies spends from the budget before it does so.
/// The unit is about a byte of memory, or the time that filling one takes.
class Budget {
public:
    /// What every conversion may spend, however small its input.
    static constexpr std::uint64_t kBase = 256 << 20;

    void Grant(std::uint64_t amount) { left_ += amount; }

    /// Raises ErrOutOfMemory when there is not that much left.
    void Spend(std::uint64_t amount)
    {
        Require(amount <= left_, ErrOutOfMemory);
        left_ -= amount;
    }

    /// For what the document can do without. False, with nothing spent, when it would take more than half of the rest.
    bool SpendIfAmple(std::uint64_t amount)
    {
        const bool ample = amount <= left_ / 2;
        left_ -= ample ? amount : 0;
        return ample;
    }

private:
    std::uint64_t left_ = kBase;
};

} // namespace zk
