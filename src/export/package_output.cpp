#include "export/package_output.h"

#include "core/file_io.h"
#include "core/global_mem.h"
#include "core/narrow.h"
#include "platform/files.h"
#include "platform/memory_probe.h"

namespace zk::exp {

PackageOutput::PackageOutput(QZ_File file, QZ_Memory* handle, std::uint32_t* size)
    : file_(file), handle_(handle), size_(size)
{
    Require(file != QZ_NO_FILE || !platform::IsBadWriteRange(handle, sizeof(*handle)), ErrWrite);
}

void PackageOutput::Deliver(GlobalMem package) const
{
    const auto size = Narrow<std::uint32_t>(package.Size(), ErrWrite);
    if (file_ == QZ_NO_FILE) {
        *handle_ = package.HandOver();
    } else {
        Require(platform::TruncateAtPosition(file_), ErrWrite);
        WriteFileExact(file_, package.Lock(), ErrWrite);
    }
    if (!platform::IsBadWriteRange(size_, sizeof(*size_)))
        *size_ = size;
}

} // namespace zk::exp
