/*
 * Answers questions about an element by walking the flat arrays of its store. Attributes and
 * children are searched in document order and the first match wins, while prefixes are followed
 * along the chain of declarations from the innermost outwards. The two namespace walks charge the
 * store's budget, because a long chain may be walked again for many elements.
 */
#include "package/xml/xml_document.h"

#include <algorithm>

namespace zk {

std::optional<std::u16string_view> XmlElement::FindAttribute(LocalName name) const
{
    for (const XmlAttribute& attribute : Attributes()) {
        if (attribute.name.Local() == name)
            return attribute.value;
    }
    return std::nullopt;
}

std::optional<std::u16string_view> XmlElement::FindAttribute(NameToken name) const
{
    for (const XmlAttribute& attribute : Attributes()) {
        // Only the attribute's side is made transitional, so a caller must pass the transitional
        // name.
        if (attribute.name.Transitional() == name)
            return attribute.value;
    }
    return std::nullopt;
}

std::optional<XmlElement> XmlElement::FirstChild() const
{
    if (Children().empty())
        return std::nullopt;
    return *Children().begin();
}

std::optional<XmlElement> XmlElement::FindChild(LocalName name) const
{
    for (const XmlElement child : Children()) {
        if (child.Name().Local() == name)
            return child;
    }
    return std::nullopt;
}

NamespaceId XmlElement::ResolvePrefix(std::u16string_view prefix) const
{
    // The innermost declaration is met first, so it hides outer ones of the same prefix.
    for (std::uint32_t scope = Record().scope; scope != XmlStore::kOutermostScope;) {
        const XmlStore::Declaration& declaration = store_->declarations[scope];
        store_->Spend(prefix.size());
        if (store_->Spelling(declaration.prefix) == prefix)
            return declaration.id;
        scope = declaration.outer;
    }
    return NamespaceId::kUnknown;
}

std::vector<XmlNamespaceDeclaration> XmlElement::NamespacesInScope() const
{
    constexpr std::size_t kMovesPerByte = 4;
    std::vector<XmlNamespaceDeclaration> inScope;
    for (std::uint32_t scope = Record().scope; scope != XmlStore::kOutermostScope;) {
        const XmlStore::Declaration& declaration = store_->declarations[scope];
        const std::u16string_view prefix = store_->Spelling(declaration.prefix);
        // Charges for the comparisons and for the entries that an insertion into the sorted vector
        // may have to move.
        store_->Spend(prefix.size() + inScope.size() / kMovesPerByte + 1);
        const auto place = std::ranges::lower_bound(inScope, prefix, {}, &XmlNamespaceDeclaration::prefix);
        // A prefix that is already listed came from a declaration further in, which hides this
        // one.
        if (place == inScope.end() || place->prefix != prefix)
            inScope.insert(place, {prefix, store_->Value(declaration.uri), declaration.id});
        scope = declaration.outer;
    }
    return inScope;
}

std::uint64_t XmlDocument::ApproximateLength() const
{
    constexpr std::uint64_t kCharactersPerName = 16;
    const XmlElement root = Root();
    // The root's text already includes that of its descendants, so it is counted once for the
    // whole subtree.
    std::uint64_t length = kCharactersPerName * (root.EndIndex() - root_) + root.Text().size();

    const std::uint32_t first = store_->elements[root_].firstAttribute;
    // The attributes of a subtree are one run, which ends with those of its last element.
    const std::uint32_t end = store_->AttributesEnd(root.EndIndex() - 1);
    if (first < end) {
        const XmlStore::Span last = store_->attributes[end - 1].value;
        // Measures the values as one stretch instead of adding them up. With 3 elements, 10
        // characters of text and 2 attributes whose values fill the offsets 100 to 109, the result
        // is 48 + 10 + 32 + 9 = 99.
        length +=
            kCharactersPerName * (end - first) + last.offset + last.length - store_->attributes[first].value.offset;
    }
    return length;
}

} // namespace zk
