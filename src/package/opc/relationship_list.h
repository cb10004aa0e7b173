// The relationships of one part, or of the package, as they were read.
#pragma once

#include "package/opc/relationship_type.h"
#include "package/xml/xml_document.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

enum class TargetMode { kInternal, kExternal, kUnknown };

struct RelationshipEntry {
    RelationshipType type = RelationshipType::kOther;
    bool strict = false;   ///< The type was given by its strict URI.
    std::u16string target; ///< As written; may be empty.
    TargetMode mode = TargetMode::kInternal;
};

/// Relationships without an id or of an unknown type are dropped.
class RelationshipList {
public:
    RelationshipList() = default;
    explicit RelationshipList(XmlElement root);

    /// The first with this id, or null.
    const RelationshipEntry* Find(std::u16string_view id) const;

    /// The target of the first transitional relationship of the type, else of the first strict one, provided that it is
    /// internal; empty when there is none.
    std::u16string_view InternalTarget(RelationshipType type) const;

private:
    void Add(XmlElement relationship);

    std::vector<RelationshipEntry> entries_;
    std::map<std::u16string, std::size_t, std::less<>> indexById_;
};

} // namespace zk
