// What crosses the boundary beside the document stream: the host's exchange flags and the document information.
#pragma once

#include "core/stored.h"
#include "platform/bytes.h"

#include <cstdint>
#include <string>

namespace zk {

enum class ExchangeFlag : std::uint32_t {
    kTitle = 0x80,
    kLinksAndBookmarks = 0x400, ///< HYPERLINK fields and bookmarks become host fields.
    kNoOleObjects = 0x10000,    ///< Embedded objects are read as their pictures.
    kKeepFields = 0x80000,      ///< Fields and content controls keep their instruction or XML.
    kDocumentInfo = 0x2000000,
    kBookmarkRanges = 0x4000000, ///< Bookmarks that cover text become editable ranges.
    kCustomProperties = 0x8000000,
    kProtection = 0x10000000,
};
using ExchangeFlags = Flags<ExchangeFlag>;

/// The six texts of the document information handle, in their stored order. An absent one is empty.
struct DocumentInfoBlock {
    std::u16string created; ///< W3CDTF
    std::u16string modified;
    std::u16string creator;
    std::u16string subject;
    std::u16string application;
    std::u16string keywords; ///< separated by tabs

    /// Each text with its terminator, then one more terminator.
    ByteBlock Serialize() const;

    /// Reads the texts up to the first one that does not end inside `bytes`; the others stay empty.
    static DocumentInfoBlock Parse(ByteSpan bytes);
};

} // namespace zk
