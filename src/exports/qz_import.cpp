/*
 * Runs one import for the host with the factories for drawings and content controls, and returns a
 * failure as a result code.
 */
#include "contentcontrols/import/control_reader.h"
#include "drawing/import/drawing_import.h"
#include "exports/frame.h"
#include "import/import.h"

#include <qz/filter.h>

#include <memory>

uint32_t QZ_CALL QZ_Import(QZ_Memory package, QZ_File file, const void* bytes, uintptr_t* versionAndResult,
                           HostSettings* settings, void*)
{
    return zk::RunInFrame([&] {
        zk::HostCall host({package, file, bytes, versionAndResult, settings});
        const zk::ImportExtensions extensions{zk::MakeDrawingImport, zk::MakeContentControlImport};
        // The importer is gone after this statement, before the host call and the extensions that
        // it was given.
        std::make_unique<zk::CImport>(host, extensions)->RunImport();
    });
}
