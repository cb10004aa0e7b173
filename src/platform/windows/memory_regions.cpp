#include "platform/memory_probe.h"

#include <cstdint>

#include <windows.h>

namespace zk::platform {

MemoryRegion QueryRegion(const void* address) noexcept
{
    constexpr DWORD kUnreadable = PAGE_NOACCESS | PAGE_EXECUTE | PAGE_GUARD;
    constexpr DWORD kUnwritable = kUnreadable | PAGE_READONLY | PAGE_EXECUTE_READ;

    MEMORY_BASIC_INFORMATION info{};
    if (!VirtualQuery(address, &info, sizeof info) || info.State != MEM_COMMIT)
        return {};
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.BaseAddress);
    return {.bytesToEnd = info.RegionSize - offset,
            .readable = (info.Protect & kUnreadable) == 0,
            .writable = (info.Protect & kUnwritable) == 0};
}

} // namespace zk::platform
