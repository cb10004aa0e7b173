// Wraps snippets of XML into a DOCX package. All texts are UTF-8.
//
//     const ByteBlock docx = Docx("<w:p><w:r><w:t>Hello</w:t></w:r></w:p>").Styles("<w:style .../>").Build();
#pragma once

#include "platform/bytes.h"

#include <map>
#include <string>
#include <string_view>

namespace zk::test {

enum class Conformance { kTransitional, kStrict };

/// The declarations of every usual prefix: w, r, a, pic, wp, m, mc, w14, w15, wp14, wps, wpg, wpc, wne, v, o, w10,
/// qz19, qz23, qz24, qz25, cp, dc, dcterms, xsi and vt. It begins with a blank.
std::string NamespaceDeclarations(Conformance conformance = Conformance::kTransitional);

ByteBlock ToBytes(std::string_view text);

/// An archive of exactly these entries.
ByteBlock ZipOf(const std::map<std::string, std::string>& entries);

/// Each snippet is the content of its part's root, on which every usual prefix is declared.
class Docx {
public:
    /// `body` is the content of w:body.
    explicit Docx(std::string_view body = "<w:p/>", Conformance conformance = Conformance::kTransitional);

    /// Content of w:document in front of w:body, such as w:background.
    Docx& BeforeBody(std::string_view content);

    Docx& Styles(std::string_view content);
    Docx& Numbering(std::string_view content);
    Docx& Settings(std::string_view content);
    Docx& FontTable(std::string_view content);
    Docx& Theme(std::string_view content); ///< The content of a:theme.
    Docx& CoreProperties(std::string_view content);
    Docx& ExtendedProperties(std::string_view content); ///< Its namespace is the default one.
    Docx& CustomProperties(std::string_view content);   ///< Likewise.

    /// The part word/<id>.xml, related from the main document under this id.
    Docx& Header(const std::string& id, std::string_view content);
    Docx& Footer(const std::string& id, std::string_view content);

    /// `type` is the end of the type's URI ("image"), or all of it; `source` the name of a part, or empty for the
    /// package.
    Docx& Relate(const std::string& id, const std::string& type, const std::string& target,
                 const std::string& source = kMainPart);
    Docx& RelateExternal(const std::string& id, const std::string& type, const std::string& target,
                         const std::string& source = kMainPart);

    /// Any entry, as it is, in place of one that would be made. It gets an override when a content type is given.
    Docx& Part(const std::string& name, ByteSpan bytes, const std::string& contentType = {});
    Docx& Part(const std::string& name, std::string_view text, const std::string& contentType = {});

    /// The part word/media/<fileName>, related from the main document as an image. Its type follows from its extension:
    /// png, jpeg, jpg, gif, bmp, tiff, wmf, emf or bin.
    Docx& Image(const std::string& id, const std::string& fileName, ByteSpan bytes);

    ByteBlock Build() const;

    static constexpr const char* kMainPart = "word/document.xml";

private:
    std::string Wrap(const std::string& root, std::string_view content, std::string_view defaultNamespace = {}) const;
    std::string RelationshipXml(const std::string& id, const std::string& type, const std::string& target) const;
    Docx& WordPart(const std::string& id, const std::string& kind, const std::string& root, std::string_view content);
    Docx& PropertiesPart(const std::string& kind, std::string_view content);

    Conformance conformance_;
    std::string beforeBody_;
    std::string body_;
    std::map<std::string, std::string> parts_;
    std::map<std::string, std::string> overrides_;
    std::map<std::string, std::string> relationships_; ///< The elements, by their source.
};

} // namespace zk::test
