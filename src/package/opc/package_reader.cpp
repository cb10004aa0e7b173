/*
 * Opens a package from memory and works out which part plays which role. Content types are read
 * first, because they can change the suffix of relationships parts and name parts that no
 * relationship leads to. The package's relationships follow, then the main document and its
 * relationships, and from these the other well-known names. Afterwards callers open parts by name
 * and switch the current part, whose folder and relationships serve the lookups by id and the
 * relative targets. Unpacking and target lookups spend from the shared budget.
 */
#include "package/opc/package_reader.h"

#include "core/errors.h"
#include "core/text/ascii.h"
#include "core/values/uri.h"

#include <algorithm>

namespace zk {
namespace {

/// Enough for any amount of ordinary XML that deflates to a hundredth of its size.
constexpr std::uint64_t kBudgetPerByte = 1024;

/// A target is resolved, decoded and stored for each use.
constexpr std::uint64_t kTargetCharacterCost = 8;

// Where the relationship is listed. Targets from the package are taken as they stand, those from
// the main document are resolved against its folder.
enum class RelatedFrom { kPackage, kMainDocument };

// How one part is found: by the relationship, or by an override with the content type when the
// relationship gives no name.
struct WellKnownRoute {
    WellKnownPart part;
    RelatedFrom source;
    RelationshipType relationship;
    ContentType contentType;
};

// The main document is absent because its relationships are needed before the loop over these
// routes can run. A well-known part without a row here keeps an empty name.
constexpr WellKnownRoute kWellKnownRoutes[] = {
    {WellKnownPart::kStyles, RelatedFrom::kMainDocument, RelationshipType::kStyles, ContentType::kStyles},
    {WellKnownPart::kTheme, RelatedFrom::kMainDocument, RelationshipType::kTheme, ContentType::kTheme},
    {WellKnownPart::kSettings, RelatedFrom::kMainDocument, RelationshipType::kSettings, ContentType::kSettings},
    {WellKnownPart::kFontTable, RelatedFrom::kMainDocument, RelationshipType::kFontTable, ContentType::kFontTable},
    {WellKnownPart::kNumbering, RelatedFrom::kMainDocument, RelationshipType::kNumbering, ContentType::kNumbering},
    {WellKnownPart::kCoreProperties, RelatedFrom::kPackage, RelationshipType::kCoreProperties,
     ContentType::kCoreProperties},
    {WellKnownPart::kExtendedProperties, RelatedFrom::kPackage, RelationshipType::kExtendedProperties,
     ContentType::kExtendedProperties},
    {WellKnownPart::kCustomProperties, RelatedFrom::kPackage, RelationshipType::kCustomProperties,
     ContentType::kCustomProperties},
};

// In order of preference: an override for a document wins over one for a template, wherever they
// stand in the XML.
constexpr ContentType kMainDocumentTypes[] = {ContentType::kDocumentMain, ContentType::kTemplateMain,
                                              ContentType::kMacroEnabledTemplateMain};

} // namespace

bool IsCompoundFile(ByteSpan bytes)
{
    // The size test comes first, so that taking the leading eight bytes stays within the span. A
    // file of exactly 512 bytes does not count.
    constexpr std::size_t kHeaderSize = 512;
    constexpr std::uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    return bytes.size() > kHeaderSize && std::ranges::equal(bytes.first(sizeof(kSignature)), kSignature);
}

void PackageReader::Open(ByteSpan bytes)
{
    Require(!IsCompoundFile(bytes) && archive_.OpenFromMemory(bytes), ErrBadInput);
    // Must precede the first read, since unpacking the content types already spends. A package of
    // 10,000 bytes adds 10,240,000.
    budget_.Grant(bytes.size() * kBudgetPerByte);
    ReadContentTypes();
    ReadPackageRelationships();
    ResolveWellKnownParts();
}

const Part* PackageReader::OpenPartByName(std::u16string_view name) const
{
    if (name.empty())
        return nullptr;
    if (const Part* part = archive_.FindPart(name))
        return part;

    // Second attempt, for archives with backslashes: "/word/styles.xml" is looked up as
    // "word\styles.xml".
    SkipPrefix(name, u"/");
    std::u16string withBackslashes(name);
    ReplaceChar(withBackslashes, u'/', u'\\');
    return archive_.FindPart(withBackslashes);
}

std::optional<ByteBlock> PackageReader::Unpack(const Part& part) const
{
    // Spent before the data is inflated, and again at each call, because nothing is kept here.
    budget_.Spend(part.LargestSize());
    return part.GetData();
}

ByteBlock PackageReader::UnpackOrRaise(const Part& part) const
{
    std::optional<ByteBlock> data = Unpack(part);
    Require(data.has_value(), ErrRead);
    return std::move(*data);
}

std::optional<XmlDocument> PackageReader::ParsePart(std::u16string_view name)
{
    const Part* part = OpenPartByName(name);
    if (!part)
        return std::nullopt;
    return parser_.Parse(UnpackOrRaise(*part));
}

std::optional<XmlBeginning> PackageReader::ParsePartBeginning(WellKnownPart part)
{
    const Part* opened = OpenPartByName(PartName(part));
    if (!opened)
        return std::nullopt;
    return parser_.ParseBeginning(UnpackOrRaise(*opened));
}

void PackageReader::ReadPartRelationships(std::u16string_view partName)
{
    // Folder and list change together, as the targets in the list are relative to this folder.
    currentFolder_ = PartFolder(partName);
    partRelationships_ = ReadRelationships(partName);
}

const RelationshipEntry* PackageReader::FindRelationshipById(std::u16string_view id) const
{
    const RelationshipEntry* entry = partRelationships_.Find(id);
    // Only a hit costs: the target "media/image1.png" with the folder "word/" spends (16 + 5) * 8
    // = 168.
    if (entry)
        budget_.Spend((entry->target.size() + currentFolder_.size()) * kTargetCharacterCost);
    return entry;
}

std::u16string PackageReader::ResolveRelativeTarget(std::u16string_view target) const
{
    // An empty target must stay empty and not become the folder's name, because
    // ResolveWellKnownParts takes empty as the sign to try the overrides.
    if (target.empty() || target.starts_with(u'/'))
        return std::u16string(target);

    // Only below a root can ".." leave the first folder.
    std::u16string name = currentFolder_.starts_with(u'/') ? currentFolder_ : u'/' + currentFolder_;
    // No separator is added, so the folder has to end with its own. From "word/" and
    // "../customXml/item1.xml" comes "/word/../customXml/item1.xml", then "/customXml/item1.xml",
    // and without the borrowed slash "customXml/item1.xml".
    name += target;
    RemoveDotSegments(name);
    return currentFolder_.starts_with(u'/') ? name : name.substr(1);
}

void PackageReader::ReadContentTypes()
{
    const auto types = ParsePart(kContentTypesEntryName);
    Require(types.has_value(), ErrBadInput);
    contentTypes_ = ContentTypeMap(types->Root());
}

// A package may give its relationships parts another extension, by saying so in its content types.
void PackageReader::ReadPackageRelationships()
{
    const std::u16string otherSuffix =
        std::u16string(u".").append(contentTypes_.FirstExtension(ContentType::kRelationships));
    // The usual suffix wins when both parts exist. The other one, once adopted, holds for all
    // relationships read later, including those of the main document.
    if (!OpenPartByName(RelationshipsPartName(u"/")) && OpenPartByName(RelationshipsPartName(u"/", otherSuffix)))
        relationshipSuffix_ = otherSuffix;
    packageRelationships_ = ReadRelationships(u"/");
}

RelationshipList PackageReader::ReadRelationships(std::u16string_view name)
{
    const auto relationships = ParsePart(RelationshipsPartName(name, relationshipSuffix_));
    // A part without relationships is normal and gets an empty list.
    return relationships ? RelationshipList(relationships->Root()) : RelationshipList();
}

void PackageReader::ResolveWellKnownParts()
{
    std::u16string& mainDocument = wellKnown_[static_cast<std::size_t>(WellKnownPart::kMainDocument)];
    mainDocument = FindMainDocument();
    Require(!mainDocument.empty(), ErrBadInput);
    // Needed before the loop, which reads the main document's list and folder.
    ReadPartRelationships(mainDocument);

    for (const WellKnownRoute& route : kWellKnownRoutes) {
        std::u16string& name = wellKnown_[static_cast<std::size_t>(route.part)];
        if (route.source == RelatedFrom::kPackage)
            name = packageRelationships_.InternalTarget(route.relationship);
        else
            name = ResolveRelativeTarget(partRelationships_.InternalTarget(route.relationship));
        // Only an empty name leads to the override; whether the archive holds the named part is
        // not checked. If both ways fail, the name stays empty and OpenPartByName returns null for
        // it.
        if (name.empty())
            name = contentTypes_.FirstOverride(route.contentType);
    }
}

// For this part alone an override counts for more than a relationship.
std::u16string PackageReader::FindMainDocument() const
{
    for (const ContentType type : kMainDocumentTypes) {
        if (const std::u16string_view name = contentTypes_.FirstOverride(type); !name.empty())
            return std::u16string(name);
    }
    // May be empty, which ResolveWellKnownParts turns into ErrBadInput.
    return std::u16string(packageRelationships_.InternalTarget(RelationshipType::kOfficeDocument));
}

} // namespace zk
