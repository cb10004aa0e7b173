// Parses many short texts that begin with the same long start tag.
#pragma once

#include "package/xml/xml_document.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

class XmlParser;

/// A stored content control repeats all the namespace declarations of its document, which are many times the length of
/// its properties. They are parsed only when they differ from those of the text before.
class RepeatingParser {
public:
    explicit RepeatingParser(XmlParser& parser) : parser_(parser) {}

    /// Gives and raises what XmlParser::Parse does.
    XmlDocument Parse(std::u16string_view text);

private:
    std::optional<XmlDocument> ParseDeclarations(std::u16string_view openTag);

    XmlParser& parser_;
    std::u16string openTag_;                  ///< What stood before the first '>'.
    std::optional<XmlDocument> declarations_; ///< That tag as a document, if it holds nothing but declarations.
};

} // namespace zk
