/*
 * Collects the document's title, information and custom properties from the global memory handles
 * in the host's settings. A handle is locked only if its exchange flag is set, and what is not
 * announced stays absent. The hyperlink base is not filled in here.
 */
#include "export/source/document_properties.h"

#include "core/byte_reader.h"
#include "core/exchange.h"
#include "core/global_mem.h"
#include "core/text/ascii.h"

namespace zk::exp {
namespace {

/// The size of the information block when all its six texts are empty.
constexpr std::size_t kEmptyInfoSize = 7 * sizeof(char16_t);

DocumentProperties::Text UnlessEmpty(std::u16string text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

DocumentProperties::Text ReadTitle(ByteSpan bytes)
{
    // Two bytes hold no more than a terminator, so the title is absent. A longer block that starts
    // with a terminator gives a title that is present but empty.
    if (bytes.size() <= sizeof(char16_t))
        return std::nullopt;
    return ByteReader(bytes).ReadTextToTerminatorOrEnd();
}

void ReadInformation(DocumentProperties& properties, ByteSpan bytes)
{
    // Up to 14 bytes the block is not parsed, and its fields stay absent.
    if (bytes.size() <= kEmptyInfoSize)
        return;
    DocumentInfoBlock info = DocumentInfoBlock::Parse(bytes);
    // This has to precede the move of the keywords below.
    TabsToCommas(info.keywords);
    properties.created = ParseW3cDateTimeDefaultUtc(info.created);
    properties.modified = ParseW3cDateTimeDefaultUtc(info.modified);
    properties.creator = UnlessEmpty(std::move(info.creator));
    properties.subject = UnlessEmpty(std::move(info.subject));
    properties.application = UnlessEmpty(std::move(info.application));
    properties.keywords = UnlessEmpty(std::move(info.keywords));
}

} // namespace

DocumentProperties ReadHostProperties(const HostSettings& settings)
{
    const auto exchange = ExchangeFlags::FromWord(settings.exchangeFlags);
    DocumentProperties properties;
    if (exchange.Has(ExchangeFlag::kTitle))
        properties.title = ReadTitle(GlobalMem::FromHandle(settings.title).Lock());
    if (exchange.Has(ExchangeFlag::kDocumentInfo))
        ReadInformation(properties, GlobalMem::FromHandle(settings.documentInfo).Lock());
    if (exchange.Has(ExchangeFlag::kCustomProperties))
        properties.custom = ParseCustomProperties(GlobalMem::FromHandle(settings.customProperties).Lock());
    return properties;
}

} // namespace zk::exp
