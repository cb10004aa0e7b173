// Any bytes as a package to import. Seed it with documents.
#include "core/global_mem.h"
#include "qz/filter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto package = zk::GlobalMem::FromBytes({data, size});
    std::uintptr_t word = QZ_INTERFACE_VERSION;
    QZ_Import(package.Handle(), QZ_NO_FILE, nullptr, &word, nullptr, nullptr);
    const auto stream = zk::GlobalMem::Adopt(reinterpret_cast<QZ_Memory>(word));
    return 0;
}
