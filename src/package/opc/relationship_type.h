// The kinds of relationship between the parts of a package.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// A kind stands for its strict and its transitional URI alike.
enum class RelationshipType : std::uint8_t {
    kOfficeDocument,
    kStyles,
    kTheme,
    kSettings,
    kFontTable,
    kCoreProperties,
    kExtendedProperties,
    kCustomProperties,
    kNumbering,
    kHeader,
    kFooter,
    kHyperlink,
    kImage,
    kOleObject,
    kCustomXml,
    kOther, ///< A published type that the filter has no use for.
};

struct RelationshipTypeMatch {
    RelationshipType type = RelationshipType::kOther;
    bool strict = false;
};

/// Exact and case-sensitive; nothing for a URI that is not a published type.
std::optional<RelationshipTypeMatch> FindRelationshipType(std::u16string_view uri);

/// The transitional URI. Raises ErrInternal for kOther.
std::u16string RelationshipTypeUri(RelationshipType type);

} // namespace zk
