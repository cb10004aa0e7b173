/*
 * Builds an element tree in three growing stores: nodes, properties and one string of values,
 * linked by index or offset instead of pointers. CreateRoot empties the stores and makes node 0;
 * further nodes come from AddChild on a handle. A setter writes its value, escaped or formatted,
 * at the end of values_, and the tree's SetProperty then ties those bytes to the node under a
 * name. Attributes, namespace declarations and text share that path and one list per node. No
 * store shrinks before the next CreateRoot.
 */
#include "package/xml/dom_tree.h"

#include "core/narrow.h"
#include "core/text/utf8.h"
#include "package/xml/escaping.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zk {
namespace {

template <class Number>
void AppendNumber(std::string& out, Number value)
{
    // Room for the longest int64, 20 characters with its sign, and for the shortest form of a
    // float. to_chars adds no terminator, so its end pointer bounds the view.
    std::array<char, 32> digits;
    out += std::string_view(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

} // namespace

CQevDomNode CQevDomNode::AddChild(NameToken name) const
{
    auto& nodes = Tree().nodes_;
    const auto child = Narrow<std::uint32_t>(nodes.Size());
    // Read before lastChild moves on. With children 1 and 2, a new node 3 gets previous = 2, then
    // nodes[2].next and the parent's lastChild become 3.
    const std::uint32_t previous = nodes[index_].lastChild;
    nodes.Append({.name = name, .parent = index_, .previous = previous});

    (previous == CQevDomTree::kNoLink ? nodes[index_].firstChild : nodes[previous].next) = child;
    nodes[index_].lastChild = child;
    return {*tree_, child};
}

template <class Append>
CQevDomNode CQevDomNode::SetProperty(NameToken name, Append appendValue) const
{
    // Taken before the append, as the value is whatever appendValue adds after it. Tree() raises
    // for none here, so the next lines use tree_ directly.
    const std::size_t offset = Tree().values_.size();
    appendValue(tree_->values_);
    tree_->SetProperty(index_, name, offset);
    return *this;
}

CQevDomNode CQevDomNode::SetAttribute(NameToken name, std::u16string_view value) const
{
    // Charged in UTF-16 units before escaping: a value of 100 units costs 36.
    Tree().SpendIfLong(value.size());
    return SetProperty(name, [value](std::string& out) { AppendEscaped(out, value, XmlPlace::kAttribute); });
}

CQevDomNode CQevDomNode::SetAttribute(NameToken name, std::string_view ascii) const
{
    // Text such as "a&b" or any non-ASCII takes the UTF-16 overload, which escapes it; the rest is
    // copied as it is.
    if (!IsPlainAscii(ascii))
        return SetAttribute(name, FromUtf8(ascii));
    return SetProperty(name, [ascii](std::string& out) { out += ascii; });
}

CQevDomNode CQevDomNode::SetAttribute(NameToken name, std::int64_t value) const
{
    return SetProperty(name, [value](std::string& out) { AppendNumber(out, value); });
}

CQevDomNode CQevDomNode::SetAttributeFloat(NameToken name, float value) const
{
    return SetProperty(name, [value](std::string& out) { AppendNumber(out, value); });
}

CQevDomNode CQevDomNode::SetOpacity(int transparency) const
{
    constexpr int kTransparent = 255;
    if (transparency <= 0)
        return *this;
    // 51 gives 204 / 255, written as 0.8. Anything above 255 is held at 0.
    return SetAttributeFloat(attr::opacity,
                             static_cast<float>(std::max(kTransparent - transparency, 0)) / kTransparent);
}

CQevDomNode CQevDomNode::SetText(std::u16string_view text) const
{
    Tree().SpendIfLong(text.size());
    return SetProperty(CQevDomTree::kTextProperty,
                       [text](std::string& out) { AppendEscaped(out, text, XmlPlace::kText); });
}

CQevDomNode CQevDomNode::SetIntText(std::int64_t value) const
{
    return SetProperty(CQevDomTree::kTextProperty, [value](std::string& out) { AppendNumber(out, value); });
}

CQevDomNode CQevDomNode::DeclareNamespace(NamespaceId id) const
{
    // The name alone carries the declaration, so the value stays empty, and declaring a namespace
    // twice finds the same property.
    return NamespacePrefix(id).empty() ? *this : SetProperty({id, LocalName::xmlns}, [](std::string&) {});
}

CQevDomNode CQevDomNode::RemoveIfEmpty() const
{
    // A none handle has index 0 too, so it returns here before HasChildren could raise.
    if (index_ == CQevDomTree::kRoot || HasChildren())
        return *this;

    constexpr std::uint32_t kNoLink = CQevDomTree::kNoLink;
    auto& nodes = tree_->nodes_;
    CQevDomTree::Node& node = nodes[index_];
    // Only the neighbours' links change; the node keeps its slot, so other indices stay valid and
    // NodeCount does not drop. Clearing the parent makes a second removal do nothing.
    if (node.parent != kNoLink) {
        (node.previous == kNoLink ? nodes[node.parent].firstChild : nodes[node.previous].next) = node.next;
        (node.next == kNoLink ? nodes[node.parent].lastChild : nodes[node.next].previous) = node.previous;
        node.parent = kNoLink;
    }
    return {};
}

NameToken CQevDomNode::Name() const
{
    return Tree().nodes_[index_].name;
}

bool CQevDomNode::HasChildren() const
{
    return Tree().nodes_[index_].firstChild != CQevDomTree::kNoLink;
}

CQevDomNode CQevDomNode::Parent() const
{
    const std::uint32_t parent = Tree().nodes_[index_].parent;
    return parent == CQevDomTree::kNoLink ? CQevDomNode() : CQevDomNode(*tree_, parent);
}

CQevPackagePart* CQevDomNode::OwnerPart() const
{
    return Tree().owner_;
}

CQevDomTree& CQevDomNode::Tree() const
{
    Require(tree_ != nullptr, ErrInternal);
    return *tree_;
}

CQevDomNode CQevDomTree::CreateRoot(NameToken name, std::span<const NamespaceId> namespaces,
                                    std::u16string_view ignorable)
{
    // Emptied together, since nodes point into properties_ and those into values_. Handles from
    // the former tree now name whatever takes their index.
    nodes_ = {};
    properties_ = {};
    values_.clear();
    nodes_.Append({.name = name});

    const CQevDomNode root = Root();
    for (const NamespaceId id : namespaces)
        root.DeclareNamespace(id);
    if (!ignorable.empty())
        root.SetAttribute(mc::Ignorable, ignorable);
    return root;
}

void CQevDomTree::SetProperty(std::uint32_t node, NameToken name, std::size_t offset)
{
    std::uint32_t last = kNoLink;
    std::uint32_t index = nodes_[node].firstProperty;
    // `last` trails one step behind, so that a new property can be linked at the tail and the list
    // keeps the order of setting.
    while (index != kNoLink && properties_[index].name != name)
        last = std::exchange(index, properties_[index].next);

    const auto begin = Narrow<std::uint32_t>(offset);
    // If values_ grew from 10 to 14 bytes, the value is offset 10, length 4.
    const auto length = Narrow<std::uint32_t>(values_.size()) - begin;
    if (index != kNoLink) {
        properties_[index].offset = begin;
        properties_[index].length = length;
        return;
    }
    index = Narrow<std::uint32_t>(properties_.Size());
    properties_.Append({.name = name, .offset = begin, .length = length});
    (last == kNoLink ? nodes_[node].firstProperty : properties_[last].next) = index;
}

} // namespace zk
