#include "platform/global_memory.h"

#include <windows.h>

namespace zk::platform {

QZ_Memory AllocateGlobal(std::size_t size) noexcept
{
    return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
}

void FreeGlobal(QZ_Memory memory) noexcept
{
    GlobalFree(memory);
}

std::size_t GlobalHandleSize(QZ_Memory memory) noexcept
{
    return GlobalSize(memory);
}

void* LockGlobal(QZ_Memory memory) noexcept
{
    return GlobalLock(memory);
}

void UnlockGlobal(QZ_Memory memory) noexcept
{
    GlobalUnlock(memory);
}

} // namespace zk::platform
