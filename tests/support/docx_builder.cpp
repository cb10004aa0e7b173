/*
 * Builds packages for the tests from fragments of XML. The methods of `Docx` collect parts,
 * relationships and content types in three maps and return the object, so that calls can be
 * chained; `Build` turns the maps into zip entries. Attribute values are escaped, but content goes
 * in as it is given, so a test can write whatever XML it likes, even broken XML.
 */
#include "support/docx_builder.h"

#include "core/byte_writer.h"
#include "core/text/utf8.h"
#include "package/opc/part_name.h"
#include "package/xml/escaping.h"
#include "package/zip/zip_writer.h"

namespace zk::test {
namespace {

const std::string kStrict = "http://purl.oclc.org/ooxml/";
const std::string kTransitional = "http://schemas.openxmlformats.org/";
const std::string kWord = "http://schemas.microsoft.com/office/word/";
const std::string kOfficeType = "application/vnd.openxmlformats-officedocument.";

// Types by file extension. A part whose type is not the one listed here needs an override, which
// `Part` records.
constexpr std::pair<const char*, const char*> kDefaultTypes[] = {
    {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
    {"xml", "application/xml"},
    {"png", "image/png"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"gif", "image/gif"},
    {"bmp", "image/bmp"},
    {"tiff", "image/tiff"},
    {"wmf", "image/x-wmf"},
    {"emf", "image/x-emf"},
    {"bin", "application/vnd.openxmlformats-officedocument.oleObject"},
};

// The two forms differ in their base and in the year: `drawingml` and `main` give a path of
// `drawingml/main` when strict, and `drawingml/2006/main` otherwise.
std::string StandardUri(Conformance conformance, const std::string& family, const std::string& name)
{
    return conformance == Conformance::kStrict ? kStrict + family + "/" + name
                                               : kTransitional + family + "/2006/" + name;
}

// Starts with a space, so that it can follow an element name or another attribute directly: `Id`
// and `ole` give ` Id="ole"`.
std::string Attribute(const std::string& name, std::string_view value)
{
    std::string text = " " + name + "=\"";
    AppendEscaped(text, FromUtf8(value), XmlPlace::kAttribute);
    return text + '"';
}

} // namespace

// Declares every prefix that the fragments may use, whether or not a part needs it. Only the first
// seven URIs depend on the conformance.
std::string NamespaceDeclarations(Conformance conformance)
{
    const std::pair<std::string, std::string> namespaces[] = {
        {"w", StandardUri(conformance, "wordprocessingml", "main")},
        {"r", StandardUri(conformance, "officeDocument", "relationships")},
        {"m", StandardUri(conformance, "officeDocument", "math")},
        {"vt", StandardUri(conformance, "officeDocument", "docPropsVTypes")},
        {"a", StandardUri(conformance, "drawingml", "main")},
        {"pic", StandardUri(conformance, "drawingml", "picture")},
        {"wp", StandardUri(conformance, "drawingml", "wordprocessingDrawing")},
        {"mc", kTransitional + "markup-compatibility/2006"},
        {"cp", kTransitional + "package/2006/metadata/core-properties"},
        {"wne", kWord + "2006/wordml"},
        {"w14", kWord + "2010/wordml"},
        {"w15", kWord + "2012/wordml"},
        {"wp14", kWord + "2010/wordprocessingDrawing"},
        {"wps", kWord + "2010/wordprocessingShape"},
        {"wpg", kWord + "2010/wordprocessingGroup"},
        {"wpc", kWord + "2010/wordprocessingCanvas"},
        {"v", "urn:schemas-microsoft-com:vml"},
        {"o", "urn:schemas-microsoft-com:office:office"},
        {"w10", "urn:schemas-microsoft-com:office:word"},
        {"dc", "http://purl.org/dc/elements/1.1/"},
        {"dcterms", "http://purl.org/dc/terms/"},
        {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
        {"qz19", "http://www.example.com/qz/wordml/19"},
        {"qz23", "http://www.example.com/qz/wordml/23"},
        {"qz24", "http://www.example.com/qz/wordml/24"},
        {"qz25", "http://www.example.com/qz/wordml/25"},
    };
    std::string declarations;
    for (const auto& [prefix, uri] : namespaces)
        declarations += Attribute("xmlns:" + prefix, uri);
    return declarations;
}

ByteBlock ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

ByteBlock ZipOf(const std::map<std::string, std::string>& entries)
{
    ZipWriter archive;
    for (const auto& [name, content] : entries)
        archive.AddPart(FromUtf8(name), BytesOfArray(content));
    return archive.WriteArchive();
}

// An empty source makes this a relationship of the package itself. The main part gets its type
// here but its text only in `Build`, so that `BeforeBody` can still add to it.
Docx::Docx(std::string_view body, Conformance conformance) : conformance_(conformance), body_(body)
{
    overrides_[kMainPart] = kOfficeType + "wordprocessingml.document.main+xml";
    Relate("main", "officeDocument", kMainPart, "");
}

Docx& Docx::BeforeBody(std::string_view content)
{
    beforeBody_ = content;
    return *this;
}

Docx& Docx::Styles(std::string_view content)
{
    return WordPart("styles", "styles", "w:styles", content);
}

Docx& Docx::Numbering(std::string_view content)
{
    return WordPart("numbering", "numbering", "w:numbering", content);
}

Docx& Docx::Settings(std::string_view content)
{
    return WordPart("settings", "settings", "w:settings", content);
}

Docx& Docx::FontTable(std::string_view content)
{
    return WordPart("fontTable", "fontTable", "w:fonts", content);
}

Docx& Docx::Header(const std::string& id, std::string_view content)
{
    // The id also names the file: `Header("one", ...)` makes `word/one.xml`.
    return WordPart(id, "header", "w:hdr", content);
}

Docx& Docx::Footer(const std::string& id, std::string_view content)
{
    return WordPart(id, "footer", "w:ftr", content);
}

Docx& Docx::Theme(std::string_view content)
{
    // The target is relative to the folder of the main part, while the name of the part below
    // starts from the root of the package.
    Relate("theme", "theme", "theme/theme1.xml");
    return Part("word/theme/theme1.xml", Wrap("a:theme", content), kOfficeType + "theme+xml");
}

Docx& Docx::CoreProperties(std::string_view content)
{
    // This type lies outside the family that short names are expanded to, so it is given in full,
    // and `RelationshipXml` leaves it as it is.
    Relate("core", kTransitional + "package/2006/relationships/metadata/core-properties", "docProps/core.xml", "");
    return Part("docProps/core.xml", Wrap("cp:coreProperties", content),
                "application/vnd.openxmlformats-package.core-properties+xml");
}

Docx& Docx::ExtendedProperties(std::string_view content)
{
    return PropertiesPart("extended", content);
}

Docx& Docx::CustomProperties(std::string_view content)
{
    return PropertiesPart("custom", content);
}

Docx& Docx::Relate(const std::string& id, const std::string& type, const std::string& target, const std::string& source)
{
    // Elements are only appended for their source, with no look at ids that are already there.
    // `RelationshipXml` leaves the tag open, so that `RelateExternal` can add its mode before
    // closing it.
    relationships_[source] += RelationshipXml(id, type, target) + "/>";
    return *this;
}

Docx& Docx::RelateExternal(const std::string& id, const std::string& type, const std::string& target,
                           const std::string& source)
{
    relationships_[source] += RelationshipXml(id, type, target) + " TargetMode=\"External\"/>";
    return *this;
}

Docx& Docx::Part(const std::string& name, ByteSpan bytes, const std::string& contentType)
{
    // A second part of the same name replaces the first. Without a content type no override is
    // recorded, and the extension decides.
    parts_[name].assign(bytes.begin(), bytes.end());
    if (!contentType.empty())
        overrides_[name] = contentType;
    return *this;
}

Docx& Docx::Part(const std::string& name, std::string_view text, const std::string& contentType)
{
    return Part(name, BytesOfArray(text), contentType);
}

Docx& Docx::Image(const std::string& id, const std::string& fileName, ByteSpan bytes)
{
    // No type is given, so the extension of `fileName` has to be one of `kDefaultTypes`.
    return Relate(id, "image", "media/" + fileName).Part("word/media/" + fileName, bytes);
}

ByteBlock Docx::Build() const
{
    // Works on a copy, so the object can be built again or extended afterwards. `emplace` does not
    // replace an entry, so a test that has given the main part, a relationships part or the
    // content types through `Part` keeps its own version.
    std::map<std::string, std::string> entries = parts_;
    entries.emplace(kMainPart, Wrap("w:document", beforeBody_ + "<w:body>" + body_ + "</w:body>"));

    for (const auto& [source, elements] : relationships_) {
        const std::string root =
            "<Relationships" + Attribute("xmlns", kTransitional + "package/2006/relationships") + ">";
        // Each source gets a relationships part of its own: that of `word/one.xml` is
        // `word/_rels/one.xml.rels`, and that of the empty source is `_rels/.rels`.
        entries.emplace(ToUtf8(RelationshipsPartName(FromUtf8(source))), root + elements + "</Relationships>");
    }

    std::string types = "<Types" + Attribute("xmlns", kTransitional + "package/2006/content-types") + ">";
    for (const auto& [extension, type] : kDefaultTypes)
        types += "<Default" + Attribute("Extension", extension) + Attribute("ContentType", type) + "/>";
    // Names in the content types start with a slash, those of the zip entries do not.
    for (const auto& [name, type] : overrides_)
        types += "<Override" + Attribute("PartName", "/" + name) + Attribute("ContentType", type) + "/>";
    entries.emplace("[Content_Types].xml", types + "</Types>");
    return ZipOf(entries);
}

// The default namespace is for a root without a prefix, as `PropertiesPart` has; the others leave
// it out.
std::string Docx::Wrap(const std::string& root, std::string_view content, std::string_view defaultNamespace) const
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + NamespaceDeclarations(conformance_);
    if (!defaultNamespace.empty())
        xml += Attribute("xmlns", defaultNamespace);
    return xml.append(">").append(content).append("</" + root + ">");
}

std::string Docx::RelationshipXml(const std::string& id, const std::string& type, const std::string& target) const
{
    // A short type such as `image` becomes the standard URI for the chosen conformance; one that
    // starts with `http:` is taken as it is.
    const std::string uri =
        type.starts_with("http:") ? type : StandardUri(conformance_, "officeDocument", "relationships/" + type);
    return "<Relationship" + Attribute("Id", id) + Attribute("Type", uri) + Attribute("Target", target);
}

// `id` names the relationship and the file, `kind` the type of both. For a header `one`, the
// target is `one.xml`, the part `word/one.xml`, and the content type ends in `header+xml`.
Docx& Docx::WordPart(const std::string& id, const std::string& kind, const std::string& root, std::string_view content)
{
    Relate(id, kind, id + ".xml");
    return Part("word/" + id + ".xml", Wrap(root, content), kOfficeType + "wordprocessingml." + kind + "+xml");
}

Docx& Docx::PropertiesPart(const std::string& kind, std::string_view content)
{
    const std::string name = "docProps/" + kind + ".xml";
    // For `extended` this gives `extendedProperties` when strict and `extended-properties`
    // otherwise. The word serves both as relationship type and as namespace, while the content
    // type keeps its hyphen in either case.
    const std::string word = kind + (conformance_ == Conformance::kStrict ? "Properties" : "-properties");
    Relate(kind, word, name, "");
    return Part(name, Wrap("Properties", content, StandardUri(conformance_, "officeDocument", word)),
                kOfficeType + kind + "-properties+xml");
}

} // namespace zk::test
