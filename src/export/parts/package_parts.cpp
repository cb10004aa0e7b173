/*
 * Sets up the package around its main document part and adds further parts, each with the
 * relationship that leads to it. A table decides by content type which relationship that is and
 * whether it starts at the package or at the main document.
 */
#include "export/parts/package_parts.h"

#include "core/errors.h"

#include <algorithm>

namespace zk::exp {
namespace {

struct PartKind {
    ContentType type;
    RelationshipType relationship;
    bool belongsToPackage;
};

constexpr PartKind kPartKinds[] = {
    {ContentType::kCoreProperties, RelationshipType::kCoreProperties, true},
    {ContentType::kExtendedProperties, RelationshipType::kExtendedProperties, true},
    {ContentType::kCustomProperties, RelationshipType::kCustomProperties, true},
    {ContentType::kFontTable, RelationshipType::kFontTable, false},
    {ContentType::kFooter, RelationshipType::kFooter, false},
    {ContentType::kHeader, RelationshipType::kHeader, false},
    {ContentType::kNumbering, RelationshipType::kNumbering, false},
    {ContentType::kSettings, RelationshipType::kSettings, false},
    {ContentType::kStyles, RelationshipType::kStyles, false},
};

} // namespace

// documentPart_ refers into package_, so package_ has to stay the earlier member.
PackageParts::PackageParts(Budget& budget)
    : package_(budget), documentPart_(package_.AddPart(u"/word/document.xml", ContentType::kDocumentMain))
{
    package_.AddRelationship(RelationshipType::kOfficeDocument, documentPart_.Name());
}

NewPart PackageParts::CreatePartByType(std::u16string_view name, ContentType type)
{
    const PartKind* kind = std::ranges::find(kPartKinds, type, &PartKind::type);
    // A type that the table lacks raises ErrInternal before anything is added to the package.
    Require(kind != std::end(kPartKinds), ErrInternal);
    RelationshipSource& source = kind->belongsToPackage ? static_cast<RelationshipSource&>(package_) : documentPart_;
    // Braces evaluate from left to right, so the part exists before its relationship is made.
    return {package_.AddPart(name, type).GetDomTree(), source.AddRelationship(kind->relationship, name)};
}

CQevDomNode CreateStoryRoot(CQevDomTree& tree, NameToken name)
{
    using enum NamespaceId;
    return tree.CreateRoot(name, {kR, kWp, kV, kO, kW10, kWpc, kWpg, kWps, kMc, kW14, kW15, kQz19, kQz23},
                           u"w14 w15 qz19 qz23");
}

} // namespace zk::exp
