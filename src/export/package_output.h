// Where the host wants the package: in a file, or in a block of global memory.
#pragma once

#include "core/global_mem.h"
#include "qz/filter.h"

#include <cstdint>

namespace zk::exp {

class PackageOutput {
public:
    /// Raises ErrWrite when there is neither a file nor a place for the handle. `size` may be null.
    PackageOutput(QZ_File file, QZ_Memory* handle, std::uint32_t* size);

    /// Hands the block over, or writes it to the file and frees it. Nothing of the host's is touched before this.
    void Deliver(GlobalMem package) const;

private:
    QZ_File file_;
    QZ_Memory* handle_;
    std::uint32_t* size_;
};

} // namespace zk::exp
