#include "package/opc/relationship_list.h"

#include "package/xml/names.h"

#include <algorithm>

namespace zk {
namespace {

TargetMode ReadTargetMode(XmlElement relationship)
{
    const std::u16string_view mode = relationship.FindAttribute(attr::TargetMode).value_or(u"Internal");
    if (mode == u"Internal")
        return TargetMode::kInternal;
    return mode == u"External" ? TargetMode::kExternal : TargetMode::kUnknown;
}

/// Some writers spell out a target that they do not have.
std::u16string ReadTarget(XmlElement relationship)
{
    const std::u16string_view target = relationship.FindAttribute(attr::Target).value_or(u"");
    return std::u16string(target == u"NULL" || target == u"null" ? u"" : target);
}

} // namespace

RelationshipList::RelationshipList(XmlElement root)
{
    if (root.Name() != rel::Relationships)
        return;
    for (const XmlElement child : root.Children()) {
        if (child.Name() == rel::Relationship)
            Add(child);
    }
}

void RelationshipList::Add(XmlElement relationship)
{
    const std::u16string_view id = relationship.FindAttribute(attr::Id).value_or(u"");
    const auto match = FindRelationshipType(relationship.FindAttribute(attr::Type).value_or(u""));
    if (id.empty() || !match)
        return;
    entries_.push_back({match->type, match->strict, ReadTarget(relationship), ReadTargetMode(relationship)});
    indexById_.emplace(id, entries_.size() - 1);
}

const RelationshipEntry* RelationshipList::Find(std::u16string_view id) const
{
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? nullptr : &entries_[found->second];
}

std::u16string_view RelationshipList::InternalTarget(RelationshipType type) const
{
    for (const bool strict : {false, true}) {
        const auto first = std::ranges::find_if(
            entries_, [=](const RelationshipEntry& entry) { return entry.type == type && entry.strict == strict; });
        if (first != entries_.end() && first->mode == TargetMode::kInternal && !first->target.empty())
            return first->target;
    }
    return {};
}

} // namespace zk
