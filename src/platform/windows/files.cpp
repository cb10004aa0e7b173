#include "platform/files.h"

#include <algorithm>

#include <windows.h>

namespace zk::platform {
namespace {

HANDLE Handle(QZ_File file)
{
    return reinterpret_cast<HANDLE>(file);
}

/// Very large transfers fail on network drives for want of system buffers.
DWORD ChunkOf(std::size_t size)
{
    constexpr std::size_t kLargestChunk = 16 << 20;
    return static_cast<DWORD>(std::min(size, kLargestChunk));
}

} // namespace

std::optional<std::uint64_t> FileSize(QZ_File file) noexcept
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(Handle(file), &size))
        return std::nullopt;
    return size.QuadPart;
}

std::optional<std::uint64_t> FilePosition(QZ_File file) noexcept
{
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(Handle(file), LARGE_INTEGER{}, &position, FILE_CURRENT))
        return std::nullopt;
    return position.QuadPart;
}

std::size_t ReadSome(QZ_File file, std::span<std::uint8_t> buffer) noexcept
{
    DWORD count = 0;
    return ReadFile(Handle(file), buffer.data(), ChunkOf(buffer.size()), &count, nullptr) ? count : 0;
}

std::size_t WriteSome(QZ_File file, ByteSpan bytes) noexcept
{
    DWORD count = 0;
    return WriteFile(Handle(file), bytes.data(), ChunkOf(bytes.size()), &count, nullptr) ? count : 0;
}

bool TruncateAtPosition(QZ_File file) noexcept
{
    const DWORD type = GetFileType(Handle(file));
    return type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR || SetEndOfFile(Handle(file));
}

} // namespace zk::platform
