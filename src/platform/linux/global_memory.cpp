#include "platform/global_memory.h"

namespace zk::platform {

QZ_Memory AllocateGlobal(std::size_t size) noexcept
{
    return QZ_GlobalAlloc(size);
}

void FreeGlobal(QZ_Memory memory) noexcept
{
    QZ_GlobalFree(memory);
}

std::size_t GlobalHandleSize(QZ_Memory memory) noexcept
{
    return QZ_GlobalSize(memory);
}

void* LockGlobal(QZ_Memory memory) noexcept
{
    return QZ_GlobalData(memory);
}

// Blocks never move here, so a lock holds nothing.
void UnlockGlobal(QZ_Memory) noexcept {}

} // namespace zk::platform
