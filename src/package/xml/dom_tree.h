// The tree in which an XML part, or any other XML text, is built before it is written.
#pragma once

#include "core/budget.h"
#include "core/byte_sink.h"
#include "core/chunked_vector.h"
#include "package/xml/names.h"
#include "platform/bytes.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zk {

class CQevDomTree;
class CQevPackagePart;

/// An element of a tree, or none: a small handle, passed by value and valid while the tree lives. The setters return
/// the node, so that `pPr.AddChild(w::jc).SetAttribute(w::val, u"both")` is one statement.
///
/// An attribute is written with the prefix of its name: `w::val` as w:val, `attr::cx` as cx. Setting it again replaces
/// its value. Characters that XML forbids are left out of values and texts.
class CQevDomNode {
public:
    CQevDomNode() = default;

    explicit operator bool() const { return tree_ != nullptr; }
    bool operator==(const CQevDomNode&) const = default;

    /// Appends an element. Its namespace is declared where it is written, unless it is in scope there.
    CQevDomNode AddChild(NameToken name) const;

    CQevDomNode SetAttribute(NameToken name, std::u16string_view value) const;
    CQevDomNode SetAttribute(NameToken name, std::string_view ascii) const;

    /// In decimal; a bool comes out as 1 or 0.
    CQevDomNode SetAttribute(NameToken name, std::int64_t value) const;
    CQevDomNode SetAttributeFloat(NameToken name, float value) const;

    /// The VML `opacity` for a transparency from 0 (opaque: nothing is written) to 255.
    CQevDomNode SetOpacity(int transparency) const;

    /// Replaces the text of an element that has no children.
    CQevDomNode SetText(std::u16string_view text) const;
    CQevDomNode SetIntText(std::int64_t value) const;

    /// Declares the prefix of a namespace here, once for everything below.
    CQevDomNode DeclareNamespace(NamespaceId id) const;

    /// Takes the node out of its parent unless it has children; attributes and text do not count, and the root stays.
    /// Returns the node, or none when it was removed.
    CQevDomNode RemoveIfEmpty() const;

    NameToken Name() const;
    bool HasChildren() const;

    /// None for the root.
    CQevDomNode Parent() const;

    /// The package part that the tree belongs to, if any.
    CQevPackagePart* OwnerPart() const;

private:
    friend class CQevDomTree;

    CQevDomNode(CQevDomTree& tree, std::uint32_t index) : tree_(&tree), index_(index) {}

    /// Raises ErrInternal for none.
    CQevDomTree& Tree() const;

    template <class Append>
    CQevDomNode SetProperty(NameToken name, Append appendValue) const;

    CQevDomTree* tree_ = nullptr;
    std::uint32_t index_ = 0;
};

class CQevDomTree {
public:
    enum class Layout {
        kIndented, ///< Each element on a line of its own, indented with tabs.
        kCompact,  ///< No white space between elements.
    };

    /// The budget pays for what a small source can make large: long attribute values and deep indentation.
    explicit CQevDomTree(CQevPackagePart* owner = nullptr, Budget* budget = nullptr) : owner_(owner), budget_(budget) {}
    CQevDomTree(const CQevDomTree&) = delete;
    CQevDomTree& operator=(const CQevDomTree&) = delete;

    /// Starts the tree afresh. The root declares `namespaces` in their order, and has `ignorable`, unless that is
    /// empty, as its mc:Ignorable.
    CQevDomNode CreateRoot(NameToken name, std::span<const NamespaceId> namespaces = {},
                           std::u16string_view ignorable = {});
    CQevDomNode CreateRoot(NameToken name, std::initializer_list<NamespaceId> namespaces,
                           std::u16string_view ignorable = {})
    {
        return CreateRoot(name, std::span(namespaces.begin(), namespaces.size()), ignorable);
    }

    std::size_t NodeCount() const { return nodes_.Size(); }

    /// None before CreateRoot.
    CQevDomNode Root() { return nodes_.Size() == 0 ? CQevDomNode() : CQevDomNode(*this, kRoot); }

    /// The tree as UTF-8, led by the XML declaration. Raises ErrWrite without a root.
    ByteBlock Serialize(Layout layout) const;
    void Serialize(Layout layout, const ByteSink& sink) const;

private:
    friend class CQevDomNode;
    class Serializer;

    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kNoLink = UINT32_MAX;

    struct Node {
        NameToken name;
        std::uint32_t parent = kNoLink;
        std::uint32_t previous = kNoLink;
        std::uint32_t next = kNoLink;
        std::uint32_t firstChild = kNoLink;
        std::uint32_t lastChild = kNoLink;
        std::uint32_t firstProperty = kNoLink;
    };

    /// An attribute; a namespace declaration, named `xmlns` in that namespace; or the text, which has no name.
    struct Property {
        NameToken name;
        std::uint32_t next = kNoLink;
        std::uint32_t offset = 0; ///< Of its value in `values_`.
        std::uint32_t length = 0;
    };

    static constexpr NameToken kTextProperty{};

    /// Gives the node's property the end of `values_`, from `offset` on, as its value.
    void SetProperty(std::uint32_t node, NameToken name, std::size_t offset);

    /// What a value or a line may take before it is charged.
    static constexpr std::size_t kFreeLength = 64;

    void SpendIfLong(std::size_t length) const
    {
        if (length > kFreeLength && budget_)
            budget_->Spend(length - kFreeLength);
    }

    CQevPackagePart* owner_;
    Budget* budget_;
    ChunkedVector<Node> nodes_;
    ChunkedVector<Property> properties_;
    std::string values_; ///< UTF-8, escaped already.
};

} // namespace zk
