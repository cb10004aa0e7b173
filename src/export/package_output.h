// Where the host wants the package: in a file, or in a block of global memory.
#pragma once

#include "package/zip/zip_writer.h"
#include "qz/filter.h"

#include <cstdint>

namespace zk::exp {

class PackageOutput {
public:
    /// Raises ErrWrite when there is neither a file nor a place for the handle. `size` may be null.
    PackageOutput(QZ_File file, QZ_Memory* handle, std::uint32_t* size);

    /// Hands the block over, or writes the archive to the file and frees the block. Nothing of the host's is touched
    /// before this. An archive that came out empty is ErrOutOfMemory.
    void Deliver(SavedArchive package) const;

private:
    QZ_File file_;
    QZ_Memory* handle_;
    std::uint32_t* size_;
};

} // namespace zk::exp
