// Writes a CQevDomTree as UTF-8.
#include "package/xml/dom_tree.h"

#include "core/narrow.h"

#include <algorithm>
#include <array>

namespace zk {
namespace {

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::size_t kMaxIndent = 254;

/// Appends many short pieces to a block faster than the block itself can.
class Output {
public:
    explicit Output(std::size_t expectedSize) { bytes_.reserve(expectedSize); }

    void Put(char byte) { *Claim(1) = static_cast<std::uint8_t>(byte); }
    void Put(std::string_view utf8) { std::ranges::copy(utf8, reinterpret_cast<char*>(Claim(utf8.size()))); }
    void Put(std::u16string_view ascii)
    {
        std::ranges::transform(ascii, Claim(ascii.size()),
                               [](char16_t unit) { return static_cast<std::uint8_t>(unit); });
    }
    void Fill(char byte, std::size_t count) { std::fill_n(Claim(count), count, byte); }

    ByteBlock Finish()
    {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    static constexpr std::size_t kStep = 4096;

    std::uint8_t* Claim(std::size_t count)
    {
        if (bytes_.size() - used_ < count)
            bytes_.resize(used_ + count + kStep);
        return bytes_.data() + std::exchange(used_, used_ + count);
    }

    ByteBlock bytes_;
    std::size_t used_ = 0;
};

/// Which namespace each prefix stands for at the element being written.
class PrefixScope {
public:
    PrefixScope()
    {
        bound_.fill(NamespaceId::kNone);
        BindingOf(NamespaceId::kXml) = NamespaceId::kXml;
    }

    /// Whether the prefix of this namespace stands for it.
    bool Has(NamespaceId id) { return BindingOf(id) == id; }

    /// Whether it stands for any namespace.
    bool HasPrefixOf(NamespaceId id) { return BindingOf(id) != NamespaceId::kNone; }

    void Bind(NamespaceId id, std::uint32_t node)
    {
        NamespaceId& binding = BindingOf(id);
        hidden_.push_back({node, &binding, binding});
        binding = id;
    }

    void Leave(std::uint32_t node)
    {
        for (; !hidden_.empty() && hidden_.back().node == node; hidden_.pop_back())
            *hidden_.back().binding = hidden_.back().id;
    }

private:
    struct Hidden {
        std::uint32_t node;
        NamespaceId* binding;
        NamespaceId id;
    };

    /// Strict and transitional twins share a prefix, and all namespaces without one share the default.
    NamespaceId& BindingOf(NamespaceId id)
    {
        return NamespacePrefix(id).empty() ? default_ : bound_[ToUnderlying(ToTransitional(id))];
    }

    std::array<NamespaceId, kNamespaceCount> bound_;
    NamespaceId default_ = NamespaceId::kNone;
    std::vector<Hidden> hidden_;
};

} // namespace

class CQevDomTree::Serializer {
public:
    Serializer(const CQevDomTree& tree, Layout layout) : tree_(tree), layout_(layout), out_(ExpectedSize(tree)) {}

    ByteBlock Serialize()
    {
        out_.Put(kXmlDeclaration);
        for (std::uint32_t node = kRoot; node != kNoLink;) {
            WriteOpenTag(node);
            if (const std::uint32_t child = tree_.nodes_[node].firstChild; child != kNoLink) {
                out_.Put('>');
                ++depth_;
                BreakLine();
                node = child;
            } else {
                FinishLeaf(node);
                node = AdvanceFrom(node);
            }
        }
        return out_.Finish();
    }

private:
    static std::size_t ExpectedSize(const CQevDomTree& tree)
    {
        constexpr std::size_t kBytesPerElement = 24;
        constexpr std::size_t kBytesPerProperty = 12;
        return tree.nodes_.size() * kBytesPerElement + tree.properties_.size() * kBytesPerProperty +
               tree.values_.size();
    }

    /// Closes the ancestors that end with this node, and returns the node that comes next.
    std::uint32_t AdvanceFrom(std::uint32_t node)
    {
        scope_.Leave(node);
        while (tree_.nodes_[node].next == kNoLink) {
            if (node == kRoot)
                return kNoLink;
            node = tree_.nodes_[node].parent;
            --depth_;
            BreakLine();
            WriteEndTag(node);
            scope_.Leave(node);
        }
        BreakLine();
        return tree_.nodes_[node].next;
    }

    /// All of the start tag but its closing bracket.
    void WriteOpenTag(std::uint32_t node)
    {
        const NameToken name = tree_.nodes_[node].name;
        out_.Put('<');
        WriteName(name);
        if (!scope_.Has(name.Namespace()))
            WriteDeclaration(name.Namespace(), node);

        text_ = {};
        for (std::uint32_t index = tree_.nodes_[node].firstProperty; index != kNoLink;) {
            WriteProperty(tree_.properties_[index], node);
            index = tree_.properties_[index].next;
        }
    }

    void WriteProperty(const Property& property, std::uint32_t node)
    {
        const std::string_view value(tree_.values_.data() + property.offset, property.length);
        if (property.name == kTextProperty) {
            text_ = value;
            return;
        }

        const NamespaceId space = property.name.Namespace();
        if (!NamespacePrefix(space).empty() && !scope_.HasPrefixOf(space))
            WriteDeclaration(space, node);
        if (property.name.Local() == LocalName::xmlns)
            return;

        out_.Put(' ');
        WriteName(property.name);
        out_.Put("=\"");
        out_.Put(value);
        out_.Put('"');
    }

    void WriteDeclaration(NamespaceId id, std::uint32_t node)
    {
        scope_.Bind(id, node);
        out_.Put(NamespacePrefix(id).empty() ? " xmlns" : " xmlns:");
        out_.Put(NamespacePrefix(id));
        out_.Put("=\"");
        out_.Put(NamespaceUri(id));
        out_.Put('"');
    }

    void FinishLeaf(std::uint32_t node)
    {
        if (text_.empty())
            return out_.Put("/>");
        out_.Put('>');
        out_.Put(text_);
        WriteEndTag(node);
    }

    void WriteEndTag(std::uint32_t node)
    {
        out_.Put("</");
        WriteName(tree_.nodes_[node].name);
        out_.Put('>');
    }

    void WriteName(NameToken name)
    {
        if (const std::u16string_view prefix = NamespacePrefix(name.Namespace()); !prefix.empty()) {
            out_.Put(prefix);
            out_.Put(':');
        }
        out_.Put(LocalNameText(name.Local()));
    }

    void BreakLine()
    {
        if (layout_ == Layout::kIndented) {
            out_.Put('\n');
            out_.Fill('\t', std::min(depth_, kMaxIndent));
        }
    }

    const CQevDomTree& tree_;
    Layout layout_;
    Output out_;
    PrefixScope scope_;
    std::size_t depth_ = 0;
    std::string_view text_; ///< Of the element whose start tag was written last.
};

ByteBlock CQevDomTree::Serialize(Layout layout) const
{
    Require(!nodes_.empty(), ErrWrite);
    return Serializer(*this, layout).Serialize();
}

} // namespace zk
