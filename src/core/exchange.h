// What crosses the boundary beside the document stream: the host's exchange flags and the document information.
#pragma once

#include "core/stored.h"
#include "platform/bytes.h"
#include "qz/filter.h"

#include <cstdint>
#include <string>

namespace zk {

enum class ExchangeFlag : std::uint32_t {
    kTitle = QZ_EXCHANGE_TITLE,
    kLinksAndBookmarks = QZ_EXCHANGE_HYPERLINKS,
    kNoOleObjects = QZ_EXCHANGE_NO_OLE_OBJECTS,
    kKeepFields = QZ_EXCHANGE_FIELDS,
    kDocumentInfo = QZ_EXCHANGE_DOCUMENT_INFO,
    kBookmarkRanges = QZ_EXCHANGE_BOOKMARKS,
    kCustomProperties = QZ_EXCHANGE_CUSTOM_PROPERTIES,
    kProtection = QZ_EXCHANGE_PROTECTION,
};
using ExchangeFlags = Flags<ExchangeFlag>;

/// The six texts of the document information handle, in their stored order. An absent one is empty.
struct DocumentInfoBlock {
    std::u16string created; ///< "2012-02-29T08:15:00" in UTC; a host may also give any W3CDTF text.
    std::u16string modified;
    std::u16string creator;
    std::u16string subject;
    std::u16string application;
    std::u16string keywords; ///< separated by tabs

    /// Each text with its terminator, then one more terminator.
    ByteBlock Serialize() const;

    /// A text that runs to the end of `bytes` without its terminator ends there, and those after it are empty.
    static DocumentInfoBlock Parse(ByteSpan bytes);
};

} // namespace zk
