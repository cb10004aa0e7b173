// The memory that host and filter hand to each other. GlobalMem is the way to use it.
#pragma once

#include "qz/filter.h"

#include <cstddef>

namespace zk::platform {

/// A movable block of zeros; null when memory is exhausted.
QZ_Memory AllocateGlobal(std::size_t size) noexcept;
void FreeGlobal(QZ_Memory memory) noexcept;

/// 0 for anything that is not a live block.
std::size_t GlobalHandleSize(QZ_Memory memory) noexcept;

/// The block's bytes, in place until the matching UnlockGlobal; null on failure.
void* LockGlobal(QZ_Memory memory) noexcept;
void UnlockGlobal(QZ_Memory memory) noexcept;

} // namespace zk::platform
