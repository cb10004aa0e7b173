// The global memory in which a host and the filter hand each other documents.
#pragma once

#include <qz/filter.h>

#include <new>
#include <span>

#ifdef _WIN32
#include <windows.h>
#endif

/// Owns a block, or none, and keeps it locked.
class GlobalBlock {
public:
    /// Takes over a handle that the filter gave out.
    explicit GlobalBlock(QZ_Memory handle) : handle_(handle), bytes_(handle ? Lock(handle) : std::span<char>()) {}

    GlobalBlock(GlobalBlock&& other) noexcept : handle_(other.handle_), bytes_(other.bytes_)
    {
        other.handle_ = nullptr;
    }

    ~GlobalBlock()
    {
        if (handle_)
            Free(handle_);
    }

    static GlobalBlock OfSize(std::size_t size)
    {
        QZ_Memory handle = Allocate(size);
        if (!handle)
            throw std::bad_alloc();
        return GlobalBlock(handle);
    }

    QZ_Memory Handle() const { return handle_; }
    std::span<char> Bytes() const { return bytes_; }

private:
#ifdef _WIN32
    static QZ_Memory Allocate(std::size_t size)
    {
        return GlobalAlloc(GMEM_MOVEABLE, size);
    }
    static std::span<char> Lock(QZ_Memory handle)
    {
        return {static_cast<char*>(GlobalLock(handle)), GlobalSize(handle)};
    }
    static void Free(QZ_Memory handle)
    {
        GlobalFree(handle);
    }
#else
    static QZ_Memory Allocate(std::size_t size)
    {
        return QZ_GlobalAlloc(size);
    }
    static std::span<char> Lock(QZ_Memory handle)
    {
        return {static_cast<char*>(QZ_GlobalData(handle)), QZ_GlobalSize(handle)};
    }
    static void Free(QZ_Memory handle)
    {
        QZ_GlobalFree(handle);
    }
#endif

    QZ_Memory handle_;
    std::span<char> bytes_;
};
