/*
 * Manages a global memory block through one handle, a flag for ownership and the span of the
 * current lock. Moving, handing over and freeing keep the three in step, so a block is unlocked
 * before it leaves or is freed.
 */
#include "core/global_mem.h"

#include "core/byte_writer.h"
#include "core/errors.h"
#include "platform/global_memory.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

GlobalMem CopyToGlobal(ByteSpan bytes, std::size_t trailingZeros)
{
    // The sum is made in 64 bits so that it cannot wrap where size_t has 32. The block starts as
    // zeros, so the trailing ones need no writing.
    GlobalMem memory = GlobalMem::FromSize(std::uint64_t{bytes.size()} + trailingZeros);
    std::copy(bytes.begin(), bytes.end(), memory.Lock().data());
    memory.Unlock();
    return memory;
}

} // namespace

GlobalMem::GlobalMem(GlobalMem&& other) noexcept
{
    *this = std::move(other);
}

GlobalMem& GlobalMem::operator=(GlobalMem&& other) noexcept
{
    // Moving an object onto itself would otherwise free its own block.
    if (this != &other) {
        Free();
        handle_ = std::exchange(other.handle_, nullptr);
        // The lock travels with the handle, so a span taken earlier stays valid and the new holder
        // unlocks it.
        locked_ = std::exchange(other.locked_, {});
        owned_ = other.owned_;
    }
    return *this;
}

GlobalMem::~GlobalMem()
{
    Free();
}

GlobalMem GlobalMem::FromHandle(QZ_Memory handle) noexcept
{
    return {handle, false};
}

GlobalMem GlobalMem::Adopt(QZ_Memory handle) noexcept
{
    return {handle, true};
}

GlobalMem GlobalMem::FromSize(std::uint64_t size)
{
    if (size == 0)
        return {};
    // A size beyond size_t is treated like a failed allocation instead of being cut short.
    QZ_Memory handle =
        std::in_range<std::size_t>(size) ? platform::AllocateGlobal(static_cast<std::size_t>(size)) : nullptr;
    if (!handle)
        ThrowBadAlloc();
    return Adopt(handle);
}

GlobalMem GlobalMem::FromBytes(ByteSpan bytes)
{
    return CopyToGlobal(bytes, 0);
}

std::size_t GlobalMem::Size() const noexcept
{
    return handle_ ? platform::GlobalHandleSize(handle_) : 0;
}

std::span<std::uint8_t> GlobalMem::Lock()
{
    // A second call returns the same span without locking again, so one Unlock is enough.
    if (const std::size_t size = locked_.empty() ? Size() : 0) {
        void* data = platform::LockGlobal(handle_);
        if (!data)
            ThrowBadAlloc();
        locked_ = {static_cast<std::uint8_t*>(data), size};
    }
    return locked_;
}

void GlobalMem::Unlock() noexcept
{
    if (!std::exchange(locked_, {}).empty())
        platform::UnlockGlobal(handle_);
}

QZ_Memory GlobalMem::HandOver() noexcept
{
    Unlock();
    return std::exchange(handle_, nullptr);
}

void GlobalMem::Free() noexcept
{
    // The handle is cleared before the block is freed, so a repeated call finds nothing to free.
    QZ_Memory handle = HandOver();
    if (handle && owned_)
        platform::FreeGlobal(handle);
}

GlobalMem StringToGlobal(std::u16string_view text)
{
    // "ab" takes 6 bytes, and an empty text still takes 2 for its terminator.
    return CopyToGlobal(BytesOfArray(text), sizeof(char16_t));
}

} // namespace zk
