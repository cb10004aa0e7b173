// Reads the core, extended and custom properties of a package.
#pragma once

#include "package/opc/package_reader.h"
#include "package/xml/handler.h"

#include <string>

namespace zk {

class SaxCore;
struct DocumentProperties;
struct DocumentSettings;
struct ImportOptions;

class PropertiesReader {
public:
    PropertiesReader(SaxCore& sax, PackageReader& package, DocumentProperties& properties, DocumentSettings& settings)
        : sax_(sax), package_(package), properties_(properties), settings_(settings)
    {
    }

    /// The custom properties are read only when the host asks for them.
    void LoadPropertyParts(const ImportOptions& options);

private:
    void LoadPart(WellKnownPart part, NameToken root, Handler onChild);

    void OnCoreProperty();
    void ReadDate(std::u16string& date);
    void OnExtendedProperty();
    void OnCustomProperty();

    SaxCore& sax_;
    PackageReader& package_;
    DocumentProperties& properties_;
    DocumentSettings& settings_;
};

} // namespace zk
