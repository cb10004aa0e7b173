// A block of global memory: the form in which packages, streams and texts cross between host and filter.
#pragma once

#include "platform/bytes.h"
#include "qz/filter.h"

#include <string_view>

namespace zk {

/// Holds one handle, or none. It unlocks what it locked and frees what it owns.
class GlobalMem {
public:
    GlobalMem() = default;
    GlobalMem(GlobalMem&& other) noexcept;
    GlobalMem& operator=(GlobalMem&& other) noexcept;
    ~GlobalMem();

    /// The host's block, or null, which is used in place and never freed.
    static GlobalMem FromHandle(QZ_Memory handle) noexcept;

    /// Takes a block over, as a host does with what the filter gives it.
    static GlobalMem Adopt(QZ_Memory handle) noexcept;

    /// A new block of zeros; none for size 0. Raises the allocation failure.
    static GlobalMem FromSize(std::uint64_t size);

    /// A new block with a copy of the bytes, unlocked; none when there are none.
    static GlobalMem FromBytes(ByteSpan bytes);

    explicit operator bool() const noexcept { return handle_ != nullptr; }
    QZ_Memory Handle() const noexcept { return handle_; }

    /// 0 without a block, and for a handle that is none.
    std::size_t Size() const noexcept;

    /// The whole block, in place until it is unlocked; empty where Size() is 0.
    std::span<std::uint8_t> Lock();
    void Unlock() noexcept;

    /// Unlocks the block and gives it away; whoever receives the handle frees it.
    [[nodiscard]] QZ_Memory HandOver() noexcept;

private:
    GlobalMem(QZ_Memory handle, bool owned) noexcept : handle_(handle), owned_(owned) {}

    void Free() noexcept;

    QZ_Memory handle_ = nullptr;
    std::span<std::uint8_t> locked_;
    bool owned_ = false;
};

/// A new block with the text and its terminator, even when the text is empty.
GlobalMem StringToGlobal(std::u16string_view text);

} // namespace zk
