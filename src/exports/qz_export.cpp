/*
 * Exports the host's document stream as a package and delivers it through the outputs that the
 * caller named, with each failure turned into a result code.
 */
#include "core/global_mem.h"
#include "core/stream/host_stream.h"
#include "export/export.h"
#include "export/package_output.h"
#include "exports/export_extensions.h"
#include "exports/frame.h"
#include "platform/memory_probe.h"
#include "qz/filter.h"

uint32_t QZ_CALL QZ_Export(QZ_Memory document, QZ_File file, QZ_Memory* package, const HostSettings* settings,
                           uint32_t* packageSize)
{
    return zk::RunInFrame([&] {
        zk::GlobalMem block = zk::GlobalMem::FromHandle(document);
        // The stream is a view of the locked memory, so block has to live until RunExport is done.
        const zk::ByteSpan stream = block.Lock();
        zk::ReadStreamHeader(stream); // A stream that is refused outright is reported before a missing output.
        const zk::exp::PackageOutput output(file, package, packageSize);
        // Settings may be left out, but a record that is given must be readable over its full
        // size.
        zk::Require(!settings || !zk::platform::IsBadReadRange(settings, sizeof(*settings)), zk::ErrInternal);

        zk::FilterExportExtensions extensions;
        output.Deliver(zk::CExport(stream, settings, extensions).RunExport());
    });
}
