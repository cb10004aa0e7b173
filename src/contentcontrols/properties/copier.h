// Copies a stored element into the token list as a table describes it. What the table does not name is left behind.
#pragma once

#include "package/xml/xml_document.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zk {

class ExportTokenList;

/// What is written for a stored value; nothing when the attribute is left out.
using ValueRule = std::optional<std::u16string_view> (*)(std::u16string_view value);

struct AttributeCopier {
    NameToken name;
    ValueRule rule = nullptr;
    bool required = false; ///< The element would be invalid without it, and is then left out as a whole.
};

enum class Occurs {
    kOnce,       ///< The first that can be copied, at the place that it has in its parent's table.
    kRepeatedly, ///< All of them in their stored order, ahead of the others.
    kAsType,     ///< As kOnce, but only the first stored element of all that occur like this.
};

/// Extension elements have no place in the schema's order and stay behind the element that they followed.
struct ElementCopier {
    NameToken name;
    std::span<const AttributeCopier> attributes;
    const ElementCopier* children = nullptr;
    std::size_t childCount = 0;
    Occurs occurs = Occurs::kOnce;
    bool needsChild = false;

    static constexpr std::size_t kMostChildren = 64;

    template <std::size_t N>
    constexpr ElementCopier With(const std::array<ElementCopier, N>& table) const
    {
        static_assert(N <= kMostChildren);
        return {name, attributes, table.data(), N, occurs, needsChild};
    }

    /// As With, for an element that is left out unless one of the children was copied.
    template <std::size_t N>
    constexpr ElementCopier WithOneOf(const std::array<ElementCopier, N>& table) const
    {
        return ElementCopier{.name = name, .attributes = attributes, .occurs = occurs, .needsChild = true}.With(table);
    }

    /// A stored name counts in the copier's namespace, in its strict twin, and in none.
    bool Accepts(NameToken stored) const;
};

/// False, with the list as it was, when the element lacks something that it needs.
bool CopyElement(XmlElement stored, const ElementCopier& copier, ExportTokenList& out);

} // namespace zk
