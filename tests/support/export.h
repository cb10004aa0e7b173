// Takes a stream through QZ_Export as a host would, and a package through both conversions.
//
//     EXPECT_EQ(RoundTrip(Docx(TextParagraph("Hello"))).Document().Text("//w:t"), "Hello");
#pragma once

#include "support/host_stream.h"
#include "support/import.h"
#include "support/xml_package.h"

namespace zk::test {

struct ExportResult {
    ErrorCode code = Success;
    ByteBlock package;
};

/// Settings with these exchange flags that leave the page and its colour to the stream.
HostSettings MakeExportSettings(std::uint32_t exchangeFlags = kExchangeAll);

/// To memory, with the fixed fonts. Fails the test when the export writes to the stream or misreports the size.
ExportResult RunExport(ByteSpan stream, const HostSettings* settings = nullptr);

/// The opened package; throws when the export fails.
XmlPackage Export(const StreamBuilder& stream, const HostSettings* settings = nullptr);

/// The package that an import and an export make of this one, with the settings and handles carried across. Throws when
/// either fails.
ByteBlock RoundTripBytes(ByteSpan package, const HostSettings& settings = MakeSettings());

XmlPackage RoundTrip(const Docx& docx, const HostSettings& settings = MakeSettings());

/// The main document after a round trip of this body alone.
Xml RoundTripBody(std::string_view body, std::uint32_t exchangeFlags = kExchangeAll);

} // namespace zk::test
