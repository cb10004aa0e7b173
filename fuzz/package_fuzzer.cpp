// Any bytes as a package to import.
#include "support/import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zk::test::RunImport({data, size});
    return 0;
}
