// Counts the allocations of this program and makes them fail: those of operator new, and so of global memory and
// libpng, and those of expat and zlib. GLib is left alone, as it ends the process when it gets no memory.
#pragma once

#include <cstddef>

namespace zk::test {

/// The blocks that this thread has allocated, less those that it has freed.
std::ptrdiff_t LiveAllocations();

enum class Shortage {
    kPassing, ///< One allocation fails.
    kLasting, ///< All that follow it fail too.
};

/// While it lives, this thread's allocations fail after the given number of them.
class FailingAllocations {
public:
    FailingAllocations(std::size_t granted, Shortage shortage);
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    ~FailingAllocations();

    /// Counts one more allocation, and says whether it is to fail.
    bool Refuse();

    bool AnyRefused() const { return asked_ > granted_; }

private:
    std::size_t granted_;
    Shortage shortage_;
    std::size_t asked_ = 0;
};

} // namespace zk::test
