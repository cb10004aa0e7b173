// Takes a package through QZ_Import as a host would.
//
//     const auto stream = Import(Docx("<w:p><w:r><w:t>Hello</w:t></w:r></w:p>"));
//     EXPECT_EQ(stream.text, u"Hello\n");
#pragma once

#include "core/errors.h"
#include "core/exchange.h"
#include "core/global_mem.h"
#include "support/docx_builder.h"
#include "support/host_stream.h"

#include <qz/filter.h>

#include <optional>
#include <string>

namespace zk::test {

/// What qzhost asks for.
inline constexpr std::uint32_t kExchangeAll = QZ_EXCHANGE_TITLE | QZ_EXCHANGE_HYPERLINKS | QZ_EXCHANGE_FIELDS |
                                              QZ_EXCHANGE_DOCUMENT_INFO | QZ_EXCHANGE_BOOKMARKS |
                                              QZ_EXCHANGE_CUSTOM_PROPERTIES | QZ_EXCHANGE_PROTECTION;

/// A settings record with the version and these flags, and nothing else given.
HostSettings MakeSettings(std::uint32_t exchangeFlags = kExchangeAll);

/// All that an import gave back.
struct ImportResult {
    ErrorCode code = Success;
    ByteBlock stream;

    /// As the import left it. Its handles live as long as this result, so it can go on to an export.
    HostSettings settings{};
    GlobalMem title;
    GlobalMem documentInfo;
    GlobalMem customProperties;
    GlobalMem protectionString;
};

/// From a block of global memory, with the fixed fonts.
ImportResult RunImport(ByteSpan package, const HostSettings& settings = MakeSettings());

/// The decoded stream; throws when the import fails.
DecodedStream Import(const Docx& docx, const HostSettings& settings = MakeSettings());

/// The same for a document of this body alone.
DecodedStream ImportBody(std::string_view body, std::uint32_t exchangeFlags = kExchangeAll);

/// The terminated text in a handle; nothing without a handle.
std::optional<std::u16string> TextIn(GlobalMem& handle);

// Snippets. Properties are the content of w:rPr or w:pPr.

std::string RunXml(std::string_view text, std::string_view properties = {});
std::string ParagraphXml(std::string_view content, std::string_view properties = {});

/// A paragraph of one plain run.
std::string TextParagraph(std::string_view text, std::string_view properties = {});

} // namespace zk::test
