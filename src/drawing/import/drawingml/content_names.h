// One name for each element of a picture, shape, group or canvas, whichever of its namespaces it comes in.
#pragma once

#include "package/xml/name_token.h"

namespace zk {

/// The name as the constants have it. A strict document has the elements of shapes, groups and canvases all in its
/// drawing namespace; these count as being in `expected`.
constexpr NameToken ContentName(NameToken name, NamespaceId expected)
{
    switch (name.Namespace()) {
    case NamespaceId::kStrictWp: return name.In(expected);
    case NamespaceId::kWps2008: return name.In(NamespaceId::kWps);
    case NamespaceId::kWpg2008: return name.In(NamespaceId::kWpg);
    default: return name.Transitional();
    }
}

/// Whether the name is `wanted` in any of its namespaces.
constexpr bool IsContentName(NameToken name, NameToken wanted)
{
    return ContentName(name, wanted.Namespace()) == wanted;
}

} // namespace zk
