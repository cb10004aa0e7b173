#include "package/opc/package_writer.h"

#include "core/errors.h"
#include "core/text/ascii.h"
#include "core/text/numbers.h"
#include "package/opc/content_type_map.h"
#include "package/opc/part_name.h"
#include "package/zip/zip_writer.h"

#include <algorithm>
#include <atomic>

namespace zk {
namespace {

struct DefaultContentType {
    std::u16string_view extension;
    ContentType type;
};

constexpr DefaultContentType kDefaultContentTypes[] = {
    {u"rels", ContentType::kRelationships},
    {u"xml", ContentType::kApplicationXml},
    {u"jpeg", ContentType::kJpeg},
    {u"jpg", ContentType::kJpeg},
    {u"bmp", ContentType::kBmp},
    {u"gif", ContentType::kGif},
    {u"png", ContentType::kPng},
    {u"tiff", ContentType::kTiff},
    {u"tif", ContentType::kTiff},
    {u"wmf", ContentType::kWmf},
    {u"emf", ContentType::kEmf},
    {u"wdp", ContentType::kMsPhoto},
    {u"jxr", ContentType::kMsPhoto},
    {u"bin", ContentType::kOleObject},
};

/// Only a binary part may rely on the default for its extension, and only when that names its type.
bool NeedsOverride(const CQevPackagePart& part)
{
    const ContentType type = CanonicalImageContentType(part.Type());
    const std::u16string_view extension = PartExtension(part.Name());
    return type == ContentType::kApplicationXml ||
           std::ranges::none_of(kDefaultContentTypes, [=](const DefaultContentType& entry) {
               return entry.type == type && entry.extension == extension;
           });
}

std::u16string EncodeSpaces(std::u16string_view target)
{
    std::u16string encoded;
    encoded.reserve(target.size());
    for (const char16_t unit : target) {
        if (unit == u' ')
            encoded += u"%20";
        else
            encoded += unit;
    }
    return encoded;
}

std::u16string_view EntryName(std::u16string_view partName)
{
    Require(SkipPrefix(partName, u"/"), ErrWrite);
    return partName;
}

void AddXmlEntry(ZipWriter& archive, std::u16string_view entryName, const CQevDomTree& tree)
{
    archive.AddPartFrom(entryName,
                        [&tree](const ByteSink& sink) { tree.Serialize(CQevDomTree::Layout::kIndented, sink); });
}

} // namespace

std::uint32_t NextRelationshipNumber()
{
    static std::atomic<std::uint32_t> relationshipCounter = 0;
    return ++relationshipCounter;
}

std::u16string MakeRelationshipId(std::uint32_t number)
{
    constexpr std::size_t kMinDigits = 5;
    std::u16string id = u"rId";
    AppendInt(id, number, kMinDigits);
    return id;
}

std::uint32_t RelationshipSource::AddRelationship(RelationshipType type, std::u16string_view partName,
                                                  std::uint32_t number)
{
    SkipPrefix(partName, PartFolder(name_)); // A part in another folder keeps its absolute name.
    return Add({number, type, EncodeSpaces(partName)});
}

std::uint32_t RelationshipSource::AddExternalRelationship(RelationshipType type, std::u16string_view address,
                                                          std::uint32_t number)
{
    std::u16string target = address.find(u':') == 1 ? u"file:///" : u"";
    target += EncodeSpaces(address);
    return Add({.number = number, .type = type, .target = std::move(target), .external = true});
}

std::uint32_t RelationshipSource::Add(CQevPackageRelation relation)
{
    budget_.Spend(relation.target.size() * sizeof(char16_t));
    if (relation.number == 0)
        relation.number = NextRelationshipNumber();
    return relations_.emplace_back(std::move(relation)).number;
}

void RelationshipSource::SaveRelationships(ZipWriter& archive) const
{
    if (relations_.empty())
        return;

    CQevDomTree tree;
    const CQevDomNode root = tree.CreateRoot(rel::Relationships);
    for (const CQevPackageRelation& relation : relations_) {
        const CQevDomNode node = root.AddChild(rel::Relationship)
                                     .SetAttribute(attr::Id, MakeRelationshipId(relation.number))
                                     .SetAttribute(attr::Type, RelationshipTypeUri(relation.type))
                                     .SetAttribute(attr::Target, relation.target);
        if (relation.external)
            node.SetAttribute(attr::TargetMode, u"External");
    }
    AddXmlEntry(archive, EntryName(RelationshipsPartName(name_)), tree);
}

void CQevPackagePart::Save(ZipWriter& archive) const
{
    SaveRelationships(archive);
    if (payload_)
        archive.AddPart(EntryName(name_), payloadHead_, *payload_);
    else
        AddXmlEntry(archive, EntryName(name_), tree_);
}

SavedArchive CQevPackage::SavePackage()
{
    ZipWriter archive;
    archive.AddPart(kContentTypesEntryName, BuildContentTypes());
    SaveRelationships(archive);
    for (; !parts_.empty(); parts_.pop_front())
        parts_.front().Save(archive);
    return archive.SaveToGlobal();
}

ByteBlock CQevPackage::BuildContentTypes() const
{
    CQevDomTree tree;
    const CQevDomNode root = tree.CreateRoot(ct::Types);
    for (const DefaultContentType& entry : kDefaultContentTypes) {
        root.AddChild(ct::Default)
            .SetAttribute(attr::Extension, entry.extension)
            .SetAttribute(attr::ContentType, ContentTypeText(entry.type));
    }
    for (const CQevPackagePart& part : parts_) {
        if (NeedsOverride(part)) {
            root.AddChild(ct::Override)
                .SetAttribute(attr::PartName, part.Name())
                .SetAttribute(attr::ContentType, ContentTypeText(part.Type()));
        }
    }
    return tree.Serialize(CQevDomTree::Layout::kIndented);
}

} // namespace zk
