// Asks an XML text questions in a small subset of XPath. All texts are UTF-8.
//
//     path       /w:document/w:body/w:p    //w:r/w:t    //w:pPr/*    //w:jc/@w:val    //w:pgSz/@*    //w:t/..
//     predicate  [2]    [last()]    [@w:val]    [@w:val='x']    [w:rPr/w:b]    [w:t='x']    [.//w:t='x']    [not(w:b)]
//
// Names match as they are written, prefix and all. A path that is not understood throws.
#pragma once

#include "package/xml/xml_document.h"
#include "platform/bytes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk::test {

class Xml {
public:
    /// Raises ErrBadDocument when the text is ill-formed.
    explicit Xml(ByteSpan bytes);
    explicit Xml(std::string_view text);
    explicit Xml(std::u16string_view text);

    std::size_t Count(std::string_view path) const { return Names(path).size(); }
    bool Has(std::string_view path) const { return Count(path) > 0; }

    /// For each match in document order: an attribute's value, or an element's text. White space that only indents
    /// children is left out.
    std::vector<std::string> Values(std::string_view path) const;

    /// The value of the first match, or "(none)".
    std::string Value(std::string_view path) const;

    /// The values of all matches joined together.
    std::string Text(std::string_view path) const;

    /// The qualified name of each match; with `/*`, the order of an element's children.
    std::vector<std::string> Names(std::string_view path) const;

    /// The matching elements written on one line, without indentation and namespace declarations, attributes in single
    /// quotes: `<w:rPr><w:b/><w:sz w:val='24'/></w:rPr>`.
    std::string Markup(std::string_view path) const;

    XmlElement Root() const { return document_->Root(); }

private:
    std::shared_ptr<const XmlDocument> document_;
};

} // namespace zk::test
