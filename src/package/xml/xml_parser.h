// Turns XML text into an XmlDocument.
#pragma once

#include "package/xml/xml_document.h"
#include "platform/bytes.h"

#include <memory>
#include <string_view>

namespace zk {

/// A text as far as it is well-formed.
struct XmlBeginning {
    XmlDocument document;
    bool isWhole = false;
};

/// Keep one for many texts: it is set up once and remembers the names it has met. Its documents may outlive it.
/// Text that is ill-formed or has a document type declaration raises ErrBadDocument; no entity is ever fetched.
class XmlParser {
public:
    /// A budget must outlive the documents. Text that was not unpacked or copied needs none.
    explicit XmlParser(Budget* budget = nullptr);
    ~XmlParser();

    /// Bytes in the encoding that their byte-order mark or declaration names, else UTF-8.
    XmlDocument Parse(ByteSpan bytes);

    /// The same, but a fault behind the root's start tag ends the elements that are open there and raises nothing.
    XmlBeginning ParseBeginning(ByteSpan bytes);

    /// Text in memory, whatever encoding its declaration names.
    XmlDocument Parse(std::u16string_view text);

    /// The same, with the namespace declarations of `outer` in force: a lone element that this parser has read.
    XmlDocument ParseWithin(const XmlDocument& outer, std::u16string_view text);

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace zk
