// What the writers of a shape's stored XML share: its two namespaces, and attributes that may be left out.
#pragma once

#include "package/xml/dom_tree.h"

#include <optional>

namespace zk {

constexpr NameToken StrictA(LocalName name)
{
    return {NamespaceId::kStrictA, name};
}

constexpr NameToken StrictWp(LocalName name)
{
    return {NamespaceId::kStrictWp, name};
}

inline void SetIfTrue(CQevDomNode element, LocalName name, bool value)
{
    if (value)
        element.SetAttribute(name, value);
}

/// A bool comes out as 1 or 0.
template <class Number>
void SetNumber(CQevDomNode element, LocalName name, std::optional<Number> value)
{
    if (value)
        element.SetAttribute(name, *value);
}

template <class Words>
void SetName(CQevDomNode element, LocalName name, const Words& vocabulary, std::optional<typename Words::Value> value)
{
    if (value)
        element.SetAttribute(name, vocabulary.NameOf(*value));
}

} // namespace zk
