// Takes the name of a part apart.
#pragma once

#include <string>
#include <string_view>

namespace zk {

inline constexpr std::u16string_view kRelationshipsSuffix = u".rels";

/// Up to and including the last "/"; empty when there is none.
constexpr std::u16string_view PartFolder(std::u16string_view name)
{
    return name.substr(0, name.rfind(u'/') + 1);
}

/// What follows the last dot of the file name; empty when it has none.
constexpr std::u16string_view PartExtension(std::u16string_view name)
{
    const std::size_t last = name.find_last_of(u"./:\\");
    return last != name.npos && name[last] == u'.' ? name.substr(last + 1) : std::u16string_view();
}

/// The part that holds the relationships of this one; those of the package for "/".
inline std::u16string RelationshipsPartName(std::u16string_view name, std::u16string_view suffix = kRelationshipsSuffix)
{
    const std::u16string_view folder = PartFolder(name);
    return std::u16string(folder).append(u"_rels/").append(name.substr(folder.size())).append(suffix);
}

} // namespace zk
