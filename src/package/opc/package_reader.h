// Reads the structure of a DOCX package: content types, relationships and the well-known parts.
#pragma once

#include "core/budget.h"
#include "package/opc/content_type.h"
#include "package/opc/content_type_map.h"
#include "package/opc/part_name.h"
#include "package/opc/relationship_list.h"
#include "package/xml/xml_parser.h"
#include "package/zip/zip_package.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

enum class WellKnownPart {
    kMainDocument,
    kStyles,
    kTheme,
    kSettings,
    kFontTable,
    kCoreProperties,
    kExtendedProperties,
    kCustomProperties,
    kNumbering,
};

/// Whether the bytes are an OLE compound file.
bool IsCompoundFile(ByteSpan bytes);

class PackageReader {
public:
    /// Opening a package adds to the budget by its size. Unpacking, parsing and every use of a target spend from it.
    explicit PackageReader(Budget& budget) : budget_(budget), parser_(&budget) {}

    /// Opens the archive, reads its content types and relationships, resolves the well-known parts and makes the main
    /// document the current part. Raises ErrBadInput for a compound file or anything else that is no archive, and when
    /// the content types or the main document are missing. The bytes must outlive this object.
    void Open(ByteSpan bytes);

    /// Empty when the package names no such part.
    const std::u16string& PartName(WellKnownPart part) const { return wellKnown_[static_cast<std::size_t>(part)]; }

    /// Null when there is none. A leading "/" is optional, and archives written with backslashes are served.
    const Part* OpenPartByName(std::u16string_view name) const;

    /// The bytes of a part; nothing when its entry is damaged.
    std::optional<ByteBlock> Unpack(const Part& part) const;

    /// Inflates and parses a part; nothing when there is none of that name. Raises ErrRead when the entry is damaged
    /// and ErrBadDocument when its XML is. Keep the document to walk it more than once.
    std::optional<XmlDocument> ParsePart(std::u16string_view name);
    std::optional<XmlDocument> ParsePart(WellKnownPart part) { return ParsePart(PartName(part)); }

    /// For a part that is of use even when its XML breaks off.
    std::optional<XmlBeginning> ParsePartBeginning(WellKnownPart part);

    /// The parser of this package, which also serves texts captured from it.
    XmlParser& Parser() { return parser_; }

    /// By its override, else by its extension; aliases are folded.
    std::optional<ContentType> ContentTypeOfPart(std::u16string_view name) const { return contentTypes_.OfPart(name); }

    /// Makes the named part the current one, whose relationships the next two operations serve.
    void ReadPartRelationships(std::u16string_view partName);

    /// Null when there is none; valid until the current part changes.
    const RelationshipEntry* FindRelationshipById(std::u16string_view id) const;

    /// The part name that a target of the current part's relationships stands for.
    std::u16string ResolveRelativeTarget(std::u16string_view target) const;

private:
    ByteBlock UnpackOrRaise(const Part& part) const;
    void ReadContentTypes();
    void ReadPackageRelationships();
    void ResolveWellKnownParts();
    std::u16string FindMainDocument() const;
    RelationshipList ReadRelationships(std::u16string_view name);

    Budget& budget_;
    ZipPackage archive_;
    XmlParser parser_;
    ContentTypeMap contentTypes_;
    std::u16string relationshipSuffix_{kRelationshipsSuffix};
    RelationshipList packageRelationships_;
    RelationshipList partRelationships_;
    std::u16string currentFolder_;
    std::array<std::u16string, static_cast<std::size_t>(WellKnownPart::kNumbering) + 1> wellKnown_;
};

} // namespace zk
