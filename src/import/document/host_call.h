// The host's side of one import: where its options and the package come from, and where the results go.
#pragma once

#include "core/global_mem.h"
#include "import/state/import_options.h"
#include "platform/bytes.h"

#include <qz/filter.h>

#include <cstdint>

namespace zk {

struct DocumentProperties;
struct PageRecord;

/// As QZ_Import receives them.
struct ImportArguments {
    QZ_Memory package = nullptr;
    QZ_File file = QZ_NO_FILE;
    const void* bytes = nullptr;
    std::uintptr_t* versionAndResult = nullptr;
    HostSettings* settings = nullptr;
};

class HostCall {
public:
    /// Takes the version out of the version word and clears it, so that a failure from here on leaves 0 there.
    /// Raises ErrInternal when that word or the settings record cannot be written.
    explicit HostCall(const ImportArguments& arguments);

    /// Raises ErrVersion for a host that is too old.
    ImportOptions ReadHostSettings() const;

    /// From the first source that is given. The bytes live as long as this object.
    ByteSpan ReadPackage();

    /// Gives the host the stream, the page set-up and the handles that it asked for: all of them, or nothing.
    void HandBack(GlobalMem stream, const PageRecord& page, const DocumentProperties& properties) const;

private:
    void ReadPackageFile();
    void CopyPackageBytes();

    ImportArguments arguments_;
    std::uint16_t version_ = 0;
    GlobalMem packageHandle_;
    ByteBlock packageCopy_;
};

} // namespace zk
