// What [Content_Types].xml says about the parts of a package.
#pragma once

#include "package/opc/content_type.h"
#include "package/xml/xml_document.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

inline constexpr std::u16string_view kContentTypesEntryName = u"[Content_Types].xml";

/// Entries of unknown types are dropped and aliases folded; of two entries for one name the first holds.
class ContentTypeMap {
public:
    ContentTypeMap() = default;
    explicit ContentTypeMap(XmlElement root);

    std::optional<ContentType> OfPart(std::u16string_view name) const;

    /// The first extension whose default is this type; empty when there is none.
    std::u16string_view FirstExtension(ContentType type) const { return defaults_.FirstName(type); }

    /// The first part that is overridden with this type; empty when there is none.
    std::u16string_view FirstOverride(ContentType type) const { return overrides_.FirstName(type); }

private:
    class Entries {
    public:
        void Add(XmlElement entry, LocalName nameAttribute);
        std::optional<ContentType> Find(std::u16string_view name) const;
        std::u16string_view FirstName(ContentType type) const;

    private:
        std::map<std::u16string, ContentType, std::less<>> types_;
        std::map<ContentType, std::u16string> firstNames_;
    };

    Entries defaults_;
    Entries overrides_;
};

} // namespace zk
