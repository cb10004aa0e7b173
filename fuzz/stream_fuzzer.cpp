// Any bytes as a host document stream to export. What is exported must be a package of well-formed parts.
#include "support/export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zk::test::ExportResult exported = zk::test::RunExport({data, size});
    if (exported.code == zk::Success)
        zk::test::XmlPackage(exported.package).Document();
    return 0;
}
