// A parsed XML text, read-only and compact: what the SAX core walks, and the tree in which stored XML is read back.
#pragma once

#include "package/xml/name_token.h"
#include "package/xml/xml_store.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zk {

/// Like every text that a document hands out, these views stay valid as long as the document lives.
struct XmlAttribute {
    /// Without a prefix an attribute is in its element's namespace. In an unknown namespace its local name is unknown.
    NameToken name;
    std::u16string_view value;
    std::u16string_view qualifiedName;

    bool HasPrefix() const { return qualifiedName.find(u':') != std::u16string_view::npos; }
};

struct XmlNamespaceDeclaration {
    std::u16string_view prefix; ///< Empty for the default namespace.
    std::u16string_view uri;
    NamespaceId id;
};

/// The items from one index of a store up to another, for a range-for.
template <class Cursor>
class XmlRange {
public:
    XmlRange(const XmlStore& store, std::uint32_t first, std::uint32_t last) : begin_{&store, first}, end_{&store, last}
    {
    }

    Cursor begin() const { return begin_; }
    Cursor end() const { return end_; }
    bool empty() const { return begin_ == end_; }

private:
    Cursor begin_;
    Cursor end_;
};

struct XmlAttributeCursor {
    const XmlStore* store;
    std::uint32_t index;

    XmlAttribute operator*() const
    {
        const XmlStore::Attribute& attribute = store->attributes[index];
        return {attribute.name, store->Value(attribute.value), store->Spelling(attribute.spelling)};
    }
    void operator++() { ++index; }
    bool operator==(const XmlAttributeCursor&) const = default;
};

struct XmlElementCursor;

/// One element of a document; pass it by value.
class XmlElement {
public:
    XmlElement(const XmlStore& store, std::uint32_t index) : store_(&store), index_(index) {}

    NameToken Name() const { return Record().name; }
    std::u16string_view QualifiedName() const { return store_->Spelling(Record().spelling); }

    /// The character data of the element and of all its descendants.
    std::u16string_view Text() const { return store_->Text(Record().textBegin, Record().textEnd); }

    /// In document order, without the namespace declarations.
    XmlRange<XmlAttributeCursor> Attributes() const
    {
        return {*store_, Record().firstAttribute, store_->AttributesEnd(index_)};
    }

    /// The value of the first attribute with this local name, in any known namespace.
    std::optional<std::u16string_view> FindAttribute(LocalName name) const;

    /// The value of the attribute with this transitional name or its strict twin.
    std::optional<std::u16string_view> FindAttribute(NameToken name) const;

    XmlRange<XmlElementCursor> Children() const;
    std::optional<XmlElement> FirstChild() const;

    /// The first child with this local name, in any namespace.
    std::optional<XmlElement> FindChild(LocalName name) const;

    /// The namespace that a prefix stands for at this element; kUnknown when it is not declared.
    NamespaceId ResolvePrefix(std::u16string_view prefix) const;

    /// The declarations in force at this element, ordered by prefix.
    std::vector<XmlNamespaceDeclaration> NamespacesInScope() const;

    /// The number of start tags before this element's own.
    std::uint32_t Index() const { return index_; }

    /// The index of the first element that follows this one and all its descendants.
    std::uint32_t EndIndex() const { return Record().end; }

    const XmlStore& Store() const { return *store_; }

private:
    const XmlStore::Element& Record() const { return store_->elements[index_]; }

    const XmlStore* store_;
    std::uint32_t index_;
};

struct XmlElementCursor {
    const XmlStore* store;
    std::uint32_t index;

    XmlElement operator*() const { return {*store, index}; }
    void operator++() { index = store->elements[index].end; }
    bool operator==(const XmlElementCursor&) const = default;
};

inline XmlRange<XmlElementCursor> XmlElement::Children() const
{
    return {*store_, index_ + 1, EndIndex()};
}

/// Made by XmlParser. Copies share their elements and texts, which stay valid as long as any of them lives.
class XmlDocument {
public:
    explicit XmlDocument(std::shared_ptr<const XmlStore> store, std::uint32_t root = 0)
        : store_(std::move(store)), root_(root)
    {
    }

    XmlElement Root() const { return {*store_, root_}; }

    /// One of its elements as the root of a document, with the namespaces that are in scope there. Nothing is copied.
    XmlDocument Subtree(XmlElement root) const { return XmlDocument(store_, root.Index()); }

    /// About the number of characters that it takes to write.
    std::uint64_t ApproximateLength() const;

private:
    std::shared_ptr<const XmlStore> store_;
    std::uint32_t root_;
};

} // namespace zk
