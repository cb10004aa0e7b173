// Any bytes as a host document stream to export. Seed it with what `qzhost import` writes.
#include "core/global_mem.h"
#include "qz/filter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto stream = zk::GlobalMem::FromBytes({data, size});
    QZ_Memory handle = nullptr;
    QZ_Export(stream.Handle(), QZ_NO_FILE, &handle, nullptr, nullptr);
    const auto package = zk::GlobalMem::Adopt(handle);
    return 0;
}
