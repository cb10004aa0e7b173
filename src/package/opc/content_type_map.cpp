/*
 * Sorts the entries of the content types XML into defaults by extension and overrides by part
 * name, then answers lookups from these two maps, an override before a default.
 */
#include "package/opc/content_type_map.h"

#include "package/opc/part_name.h"
#include "package/xml/names.h"

namespace zk {

ContentTypeMap::ContentTypeMap(XmlElement root)
{
    // Another root element leaves both maps empty instead of raising an error.
    if (root.Name() != ct::Types)
        return;
    for (const XmlElement entry : root.Children()) {
        if (entry.Name() == ct::Default)
            defaults_.Add(entry, attr::Extension);
        else if (entry.Name() == ct::Override)
            overrides_.Add(entry, attr::PartName);
    }
}

std::optional<ContentType> ContentTypeMap::OfPart(std::u16string_view name) const
{
    // Otherwise the empty name would be looked up as "/".
    if (name.empty())
        return std::nullopt;
    std::optional<ContentType> type = overrides_.Find(name);
    // A name such as "word/document.xml" also matches the override "/word/document.xml".
    if (!type && !name.starts_with(u'/'))
        type = overrides_.Find(std::u16string(u"/").append(name));
    return type ? type : defaults_.Find(PartExtension(name));
}

void ContentTypeMap::Entries::Add(XmlElement entry, LocalName nameAttribute)
{
    const std::u16string_view name = entry.FindAttribute(nameAttribute).value_or(u"");
    const auto type = FindDeclaredContentType(entry.FindAttribute(attr::ContentType).value_or(u""));
    // A part whose override is dropped here falls back to the default of its extension.
    if (name.empty() || !type)
        return;
    types_.emplace(name, CanonicalImageContentType(*type));
    firstNames_.try_emplace(CanonicalImageContentType(*type), name);
}

std::optional<ContentType> ContentTypeMap::Entries::Find(std::u16string_view name) const
{
    const auto found = types_.find(name);
    return found == types_.end() ? std::nullopt : std::optional(found->second);
}

std::u16string_view ContentTypeMap::Entries::FirstName(ContentType type) const
{
    const auto found = firstNames_.find(type);
    // Types are folded before they are stored, so asking for an alias such as kBmpAlias finds
    // nothing. The view points into the map.
    return found == firstNames_.end() ? std::u16string_view() : found->second;
}

} // namespace zk
