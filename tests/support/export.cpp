/*
 * Runs QZ_Export on a stream held in global memory and builds the round trips on top of that call.
 * RunExport reports the code and the package even on failure, while the functions above it turn a
 * failing code into an exception. A round trip hands the stream and the updated settings of
 * RunImport on to RunExport.
 */
#include "support/export.h"

#include "support/data_files.h"
#include "support/fixed_fonts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zk::test {
namespace {

void ExpectSuccess(const std::string& conversion, ErrorCode code)
{
    if (code != Success)
        throw std::runtime_error("the " + conversion + " failed with code " + std::to_string(code));
}

} // namespace

HostSettings MakeExportSettings(std::uint32_t exchangeFlags)
{
    HostSettings settings = MakeSettings(exchangeFlags);
    // Replaces the zeros that MakeSettings leaves, so that the margins come from the stream.
    settings.leftMargin = settings.topMargin = settings.rightMargin = settings.bottomMargin = -1;
    settings.pageColor = QZ_PAGE_COLOR_NONE;
    return settings;
}

ExportResult RunExport(ByteSpan stream, const HostSettings* settings)
{
    UseFixedFonts();
    KeepInput(stream, ".stream");
    GlobalMem source = GlobalMem::FromBytes(stream);
    QZ_Memory handle = nullptr;
    std::uint32_t size = 0;
    const auto code = static_cast<ErrorCode>(QZ_Export(source.Handle(), QZ_NO_FILE, &handle, settings, &size));
    EXPECT_TRUE(std::ranges::equal(source.Lock(), stream)) << "the export changed the host's stream";

    GlobalMem package = GlobalMem::Adopt(handle);
    const ByteSpan bytes = package.Lock();
    EXPECT_EQ(size, bytes.size());
    // Copied, because `bytes` points into memory that `package` holds only until the return.
    return {code, ByteBlock(bytes.begin(), bytes.end())};
}

XmlPackage Export(const StreamBuilder& stream, const HostSettings* settings)
{
    const ExportResult result = RunExport(stream.Build(), settings);
    // Throws before XmlPackage tries to open what a failed export left.
    ExpectSuccess("export", result.code);
    return XmlPackage(result.package);
}

ByteBlock RoundTripBytes(ByteSpan package, const HostSettings& settings)
{
    ImportResult imported = RunImport(package, settings);
    ExpectSuccess("import", imported.code);
    const std::optional<std::u16string> protection = TextIn(imported.protectionString);
    // The settings only borrow this pointer, so `protection` has to live until RunExport returns,
    // as does `imported`, which owns the new handles.
    if (protection)
        imported.settings.protectionText = protection->c_str();
    ExportResult exported = RunExport(imported.stream, &imported.settings);
    ExpectSuccess("export", exported.code);
    return std::move(exported.package);
}

XmlPackage RoundTrip(const Docx& docx, const HostSettings& settings)
{
    return XmlPackage(RoundTripBytes(docx.Build(), settings));
}

Xml RoundTripBody(std::string_view body, std::uint32_t exchangeFlags)
{
    return RoundTrip(Docx(body), MakeSettings(exchangeFlags)).Document();
}

} // namespace zk::test
