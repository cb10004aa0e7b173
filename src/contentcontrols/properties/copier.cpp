/*
 * Writes a stored element to the end of a token list, with just the attributes and children that
 * its table names. CopyElement opens the element, lets CopyAttributes and then CopyChildren fill
 * it, and closes it; CopyChildren puts the known children in order and hands each back to
 * CopyElement. When a required attribute or child is missing, the list is cut back to where that
 * element began, so a failure stays local unless the parent needed that child.
 */
#include "contentcontrols/properties/copier.h"

#include "contentcontrols/properties/token_list.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

namespace zk {
namespace {

using TableRows = std::bitset<ElementCopier::kMostChildren>;

bool Matches(NameToken stored, NameToken wanted)
{
    return stored.Transitional() == wanted || stored == wanted.In(NamespaceId::kNone);
}

/// The name as it was written: the parser puts an attribute without a prefix into its element's namespace.
NameToken StoredName(const XmlAttribute& attribute)
{
    return attribute.HasPrefix() ? attribute.name : attribute.name.In(NamespaceId::kNone);
}

/// False when a required attribute is missing.
bool CopyAttributes(XmlElement stored, std::span<const AttributeCopier> table, ExportTokenList& out)
{
    TableRows copied;
    for (const XmlAttribute& attribute : stored.Attributes()) {
        const NameToken name = StoredName(attribute);
        const auto row = std::ranges::find_if(table, [&](const auto& known) { return Matches(name, known.name); });
        if (row == table.end())
            continue;
        // A value that its rule refuses, or that is too long for the list, leaves the row unset,
        // so a required attribute then counts as missing.
        if (const auto value = row->rule(attribute.value); value && out.WriteTokenAttribute(row->name, *value))
            copied.set(row - table.begin());
    }
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (table[row].required && !copied[row])
            return false;
    }
    return true;
}

struct KnownChild {
    XmlElement element;
    std::size_t row;   ///< In its parent's table.
    std::size_t place; ///< In the output.
};

std::vector<KnownChild> ChildrenInSchemaOrder(XmlElement stored, std::span<const ElementCopier> table)
{
    std::vector<KnownChild> children;
    bool hasType = false;
    std::size_t place = 0;
    for (const XmlElement child : stored.Children()) {
        const auto copier = std::ranges::find_if(table, [&](const auto& known) { return known.Accepts(child.Name()); });
        // The first type element takes the single slot here, before anything is copied; the
        // exchange runs for type rows alone.
        if (copier == table.end() || (copier->occurs == Occurs::kAsType && std::exchange(hasType, true)))
            continue;
        const std::size_t row = copier - table.begin();
        // An extension element leaves `place` alone and so inherits that of the last known w
        // element before it. With alias in row 1 and id in row 3, the stored order id, w15:color,
        // alias gets the places 3, 3, 1 and comes out as alias, id, w15:color.
        if (copier->name.Namespace() == NamespaceId::kW)
            place = copier->occurs == Occurs::kRepeatedly ? 0 : row;
        children.push_back({child, row, place});
    }
    std::ranges::sort(children, {},
                      [](const KnownChild& child) { return std::pair(child.place, child.element.Index()); });
    return children;
}

/// Whether any child was copied. The tables hold no cycle, so their depth bounds the recursion.
bool CopyChildren(XmlElement stored, std::span<const ElementCopier> table, ExportTokenList& out)
{
    TableRows copied;
    for (const KnownChild& child : ChildrenInSchemaOrder(stored, table)) {
        const ElementCopier& copier = table[child.row];
        // A row is marked only after a successful copy, so a later duplicate can stand in for a
        // first one that failed.
        if ((copier.occurs == Occurs::kRepeatedly || !copied[child.row]) && CopyElement(child.element, copier, out))
            copied.set(child.row);
    }
    return copied.any();
}

} // namespace

bool ElementCopier::Accepts(NameToken stored) const
{
    return Matches(stored, name);
}

bool CopyElement(XmlElement stored, const ElementCopier& copier, ExportTokenList& out)
{
    const std::size_t start = out.Size();
    out.WriteTokenElement(copier.name);
    const bool complete = CopyAttributes(stored, copier.attributes, out) &&
                          (CopyChildren(stored, {copier.children, copier.childCount}, out) || !copier.needsChild);
    out.WriteTokenEnd();
    if (!complete)
        out.Truncate(start);
    return complete;
}

} // namespace zk
