#include "package/opc/relationship_type.h"

#include "core/errors.h"
#include "core/text/vocabulary.h"

namespace zk {
namespace {

using enum RelationshipType;

constexpr std::u16string_view kStrictBase = u"http://purl.oclc.org/ooxml/officeDocument/relationships/";
constexpr std::u16string_view kTransitionalBase =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::u16string_view kPackageBase = u"http://schemas.openxmlformats.org/package/2006/relationships/";
constexpr std::u16string_view kOfficeBase = u"http://schemas.microsoft.com/office/";

/// Some writers misspell the base of this one.
constexpr std::u16string_view kMisspeltCoreProperties =
    u"http://schemas.openxmlformats.org/officedocument/2006/relationships/metadata/core-properties";

// clang-format off
constexpr auto kStrictTypes = MakeVocabulary<RelationshipType>({
    {u"aFChunk", kOther}, {u"attachedTemplate", kOther}, {u"audio", kOther}, {u"chart", kOther},
    {u"chartsheet", kOther}, {u"commentAuthors", kOther}, {u"comments", kOther}, {u"connections", kOther},
    {u"control", kOther}, {u"customProperties", kCustomProperties}, {u"customProperty", kOther},
    {u"customXml", kCustomXml}, {u"customXmlProps", kOther}, {u"diagramColors", kOther}, {u"diagramData", kOther},
    {u"diagramLayout", kOther}, {u"diagramQuickStyle", kOther}, {u"dialogsheet", kOther}, {u"drawing", kOther},
    {u"endnotes", kOther}, {u"extendedProperties", kExtendedProperties}, {u"externalLink", kOther},
    {u"externalLinkPath", kOther}, {u"font", kOther}, {u"fontTable", kFontTable}, {u"footer", kFooter},
    {u"footnotes", kOther}, {u"frame", kOther}, {u"glossaryDocument", kOther}, {u"handoutMaster", kOther},
    {u"header", kHeader}, {u"hyperlink", kHyperlink}, {u"image", kImage}, {u"mailMergeHeaderSource", kOther},
    {u"mailMergeSource", kOther}, {u"metadata/thumbnail", kOther}, {u"notesMaster", kOther}, {u"notesSlide", kOther},
    {u"numbering", kNumbering}, {u"officeDocument", kOfficeDocument}, {u"oleObject", kOleObject}, {u"package", kOther},
    {u"pivotCacheDefinition", kOther}, {u"pivotCacheRecords", kOther}, {u"pivotTable", kOther},
    {u"printerSettings", kOther}, {u"queryTable", kOther}, {u"revisionHeaders", kOther}, {u"revisionLog", kOther},
    {u"settings", kSettings}, {u"sharedStrings", kOther}, {u"sheetMetadata", kOther}, {u"styles", kStyles},
    {u"subDocument", kOther}, {u"table", kOther}, {u"tableSingleCells", kOther}, {u"theme", kTheme},
    {u"themeOverride", kOther}, {u"transform", kOther}, {u"usernames", kOther}, {u"video", kOther},
    {u"volatileDependencies", kOther}, {u"webSettings", kOther}, {u"worksheet", kOther}, {u"xmlMaps", kOther},
});

constexpr auto kTransitionalTypes = MakeVocabulary<RelationshipType>({
    {u"aFChunk", kOther}, {u"attachedTemplate", kOther}, {u"audio", kOther}, {u"calcChain", kOther}, {u"chart", kOther},
    {u"chartsheet", kOther}, {u"commentAuthors", kOther}, {u"comments", kOther}, {u"connections", kOther},
    {u"control", kOther}, {u"custom-properties", kCustomProperties}, {u"customProperty", kOther},
    {u"customXml", kCustomXml}, {u"customXmlProps", kOther}, {u"diagramColors", kOther}, {u"diagramData", kOther},
    {u"diagramLayout", kOther}, {u"diagramQuickStyle", kOther}, {u"dialogsheet", kOther}, {u"drawing", kOther},
    {u"endnotes", kOther}, {u"extended-properties", kExtendedProperties}, {u"externalLink", kOther},
    {u"externalLinkPath", kOther}, {u"font", kOther}, {u"fontTable", kFontTable}, {u"footer", kFooter},
    {u"footnotes", kOther}, {u"frame", kOther}, {u"glossaryDocument", kOther}, {u"handoutMaster", kOther},
    {u"header", kHeader}, {u"hyperlink", kHyperlink}, {u"image", kImage}, {u"mailMergeHeaderSource", kOther},
    {u"mailMergeSource", kOther}, {u"metadata/core-properties", kOther}, {u"notesMaster", kOther},
    {u"notesSlide", kOther}, {u"numbering", kNumbering}, {u"officeDocument", kOfficeDocument},
    {u"oleObject", kOleObject}, {u"package", kOther}, {u"pivotCacheDefinition", kOther}, {u"pivotCacheRecords", kOther},
    {u"pivotTable", kOther}, {u"printerSettings", kOther}, {u"queryTable", kOther}, {u"recipientData", kOther},
    {u"revisionHeaders", kOther}, {u"revisionLog", kOther}, {u"settings", kSettings}, {u"sharedStrings", kOther},
    {u"sheetMetadata", kOther}, {u"styles", kStyles}, {u"subDocument", kOther}, {u"table", kOther},
    {u"tableSingleCells", kOther}, {u"theme", kTheme}, {u"themeOverride", kOther}, {u"transform", kOther},
    {u"usernames", kOther}, {u"video", kOther}, {u"vmlDrawing", kOther}, {u"volatileDependencies", kOther},
    {u"webSettings", kOther}, {u"worksheet", kOther}, {u"xmlMaps", kOther},
});

constexpr auto kPackageTypes = MakeVocabulary<RelationshipType>({
    {u"digital-signature/certificate", kOther}, {u"digital-signature/origin", kOther},
    {u"digital-signature/signature", kOther}, {u"metadata/core-properties", kCoreProperties},
    {u"metadata/thumbnail", kOther},
});

constexpr auto kOfficeTypes = MakeVocabulary<RelationshipType>({
    {u"2006/relationships/activeXControlBinary", kOther}, {u"2006/relationships/attachedToolbars", kOther},
    {u"2006/relationships/keyMapCustomizations", kOther}, {u"2006/relationships/stylesWithtEffects", kOther},
    {u"2006/relationships/ui/extensibility", kOther}, {u"2006/relationships/ui/userCustomization", kOther},
    {u"2006/relationships/vbaProject", kOther}, {u"2007/relationships/hdphoto", kOther},
    {u"2007/relationships/stylesWithEffects", kOther}, {u"2007/relationships/ui/extensibility", kOther},
    {u"2011/relationships/commentsExtended", kOther}, {u"2011/relationships/people", kOther},
});
// clang-format on

} // namespace

std::optional<RelationshipTypeMatch> FindRelationshipType(std::u16string_view uri)
{
    std::optional<RelationshipType> type;
    const bool strict = SkipPrefix(uri, kStrictBase);
    if (strict)
        type = kStrictTypes.Find(uri);
    else if (SkipPrefix(uri, kTransitionalBase))
        type = kTransitionalTypes.Find(uri);
    else if (SkipPrefix(uri, kPackageBase))
        type = kPackageTypes.Find(uri);
    else if (SkipPrefix(uri, kOfficeBase))
        type = kOfficeTypes.Find(uri);
    else if (uri == kMisspeltCoreProperties)
        type = kOther;

    if (!type)
        return std::nullopt;
    return RelationshipTypeMatch{*type, strict};
}

std::u16string RelationshipTypeUri(RelationshipType type)
{
    Require(type != kOther, ErrInternal);
    if (type == kCoreProperties)
        return std::u16string(kPackageBase).append(kPackageTypes.NameOf(type));
    return std::u16string(kTransitionalBase).append(kTransitionalTypes.NameOf(type));
}

} // namespace zk
