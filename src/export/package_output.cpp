/*
 * Hands a finished archive to the host as a memory block or through its open file, having checked
 * the destination at construction.
 */
#include "export/package_output.h"

#include "core/file_io.h"
#include "platform/files.h"
#include "platform/memory_probe.h"

namespace zk::exp {

PackageOutput::PackageOutput(QZ_File file, QZ_Memory* handle, std::uint32_t* size)
    : file_(file), handle_(handle), size_(size)
{
    Require(file != QZ_NO_FILE || !platform::IsBadWriteRange(handle, sizeof(*handle)), ErrWrite);
}

void PackageOutput::Deliver(SavedArchive package) const
{
    Require(package.block && package.size > 0, ErrOutOfMemory);
    if (file_ == QZ_NO_FILE) {
        *handle_ = package.block.HandOver();
    } else {
        // Cuts off old content from the current position on, so nothing of a longer file remains
        // behind the archive.
        Require(platform::TruncateAtPosition(file_), ErrWrite);
        WriteFileExact(file_, package.block.Lock().first(package.size), ErrWrite);
    }
    if (!platform::IsBadWriteRange(size_, sizeof(*size_)))
        *size_ = package.size;
}

} // namespace zk::exp
