/*
 * Serves the host's file handles with POSIX calls on descriptors, which stay the host's to close.
 * Reading, writing and cutting off are repeated when a signal interrupts them. Errors come back as
 * an empty optional, a count of 0 or false.
 */
#include "platform/files.h"

#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace zk::platform {
namespace {

int Descriptor(QZ_File file)
{
    // A handle outside the range of int would be narrowed to some other descriptor; with -1 the
    // system call fails instead.
    return std::in_range<int>(file) ? static_cast<int>(file) : -1;
}

template <class Call>
auto RetryInterrupted(Call call)
{
    auto result = call();
    // The result is tested first, because errno means nothing after a call that succeeded.
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

std::optional<std::uint64_t> FileSize(QZ_File file) noexcept
{
    struct stat status {};
    if (fstat(Descriptor(file), &status) != 0)
        return std::nullopt;
    return status.st_size;
}

std::optional<std::uint64_t> FilePosition(QZ_File file) noexcept
{
    const off_t position = lseek(Descriptor(file), 0, SEEK_CUR);
    if (position < 0)
        return std::nullopt;
    return position;
}

std::size_t ReadSome(QZ_File file, std::span<std::uint8_t> buffer) noexcept
{
    const ssize_t count = RetryInterrupted([&] { return read(Descriptor(file), buffer.data(), buffer.size()); });
    return count > 0 ? count : 0;
}

std::size_t WriteSome(QZ_File file, ByteSpan bytes) noexcept
{
    const ssize_t count = RetryInterrupted([&] { return write(Descriptor(file), bytes.data(), bytes.size()); });
    return count > 0 ? count : 0;
}

bool TruncateAtPosition(QZ_File file) noexcept
{
    struct stat status {};
    if (fstat(Descriptor(file), &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode))
        return true;
    const auto position = FilePosition(file);
    return position && RetryInterrupted([&] { return ftruncate(Descriptor(file), *position); }) == 0;
}

} // namespace zk::platform
