/*
 * Runs QZ_Import on a package held in global memory and gathers what it gives back: the code, the
 * stream and the handles it put into the settings. Import goes on to decode the stream and throws
 * when the code is not Success. The XML helpers nest, from run to paragraph, to make bodies for
 * such packages.
 */
#include "support/import.h"

#include "core/byte_reader.h"
#include "support/data_files.h"
#include "support/fixed_fonts.h"

#include <stdexcept>

namespace zk::test {
namespace {

// The properties element takes its name from its parent and comes first: "w:p" gives w:pPr ahead
// of the content. Without properties it is left out.
std::string Element(const std::string& name, std::string_view content, std::string_view properties)
{
    std::string xml = "<" + name + ">";
    if (!properties.empty())
        xml.append("<" + name + "Pr>").append(properties).append("</" + name + "Pr>");
    return xml.append(content).append("</" + name + ">");
}

} // namespace

HostSettings MakeSettings(std::uint32_t exchangeFlags)
{
    HostSettings settings{};
    settings.version = QZ_INTERFACE_VERSION;
    settings.exchangeFlags = exchangeFlags;
    return settings;
}

ImportResult RunImport(ByteSpan package, const HostSettings& settings)
{
    UseFixedFonts();
    KeepInput(package, ".docx");
    const GlobalMem source = GlobalMem::FromBytes(package);
    ImportResult result;
    // The import writes into this copy, so `settings` still holds the old handles for the
    // comparison below.
    result.settings = settings;
    // Carries the interface version in and the stream's handle out.
    std::uintptr_t word = QZ_INTERFACE_VERSION;
    result.code =
        static_cast<ErrorCode>(QZ_Import(source.Handle(), QZ_NO_FILE, nullptr, &word, &result.settings, nullptr));

    // Takes over only handles that the import has changed. One that the caller passed in and that
    // came back the same stays the caller's, and the result's member is made from null.
    const auto adoptNew = [](QZ_Memory now, QZ_Memory before) {
        return GlobalMem::Adopt(now == before ? nullptr : now);
    };
    result.title = adoptNew(result.settings.title, settings.title);
    result.documentInfo = adoptNew(result.settings.documentInfo, settings.documentInfo);
    result.customProperties = adoptNew(result.settings.customProperties, settings.customProperties);
    result.protectionString = adoptNew(result.settings.protectionString, settings.protectionString);

    GlobalMem stream = GlobalMem::Adopt(reinterpret_cast<QZ_Memory>(word));
    const ByteSpan bytes = stream.Lock();
    result.stream.assign(bytes.begin(), bytes.end());
    return result;
}

DecodedStream Import(const Docx& docx, const HostSettings& settings)
{
    const ImportResult result = RunImport(docx.Build(), settings);
    if (result.code != Success)
        throw std::runtime_error("the import failed with code " + std::to_string(result.code));
    return DecodeStream(result.stream);
}

DecodedStream ImportBody(std::string_view body, std::uint32_t exchangeFlags)
{
    return Import(Docx(body), MakeSettings(exchangeFlags));
}

std::optional<std::u16string> TextIn(GlobalMem& handle)
{
    // Tells a missing text from an empty one, which gives an empty string instead.
    if (!handle)
        return std::nullopt;
    return ByteReader(handle.Lock()).ReadTerminatedText();
}

std::string RunXml(std::string_view text, std::string_view properties)
{
    // The text goes in unescaped, so "&" has to be written as "&amp;". The attribute keeps blanks
    // at either end.
    return Element("w:r", "<w:t xml:space='preserve'>" + std::string(text) + "</w:t>", properties);
}

std::string ParagraphXml(std::string_view content, std::string_view properties)
{
    return Element("w:p", content, properties);
}

std::string TextParagraph(std::string_view text, std::string_view properties)
{
    // The properties are those of the paragraph; the run gets none.
    return ParagraphXml(RunXml(text), properties);
}

} // namespace zk::test
