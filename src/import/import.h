// One call of QZ_Import: turns a package into a host document stream.
#pragma once

#include "import/document/host_call.h"
#include "import/import_readers.h"

#include <optional>

namespace zk {

class CImport {
public:
    /// Checks the host's version and takes its options.
    CImport(HostCall& host, const ImportExtensions& extensions)
        : host_(host), readers_(std::in_place, host.ReadHostSettings(), extensions)
    {
    }

    /// When it raises, the host has been given nothing.
    void RunImport();

private:
    void BeginImport();
    void ReadDocumentParts();
    void ReadStories();
    void HandBack();

    HostCall& host_;
    std::optional<ImportReaders> readers_;
};

} // namespace zk
