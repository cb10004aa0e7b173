// Writes a CQevDomTree as UTF-8.
#include "package/xml/dom_tree.h"

#include "core/byte_writer.h"
#include "core/narrow.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace zk {
namespace {

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

/// A line feed and the deepest indent.
constexpr auto kLineBreak = [] {
    std::array<char, 255> text{};
    text.fill('\t');
    text.front() = '\n';
    return text;
}();

/// What leads the names of each namespace: its prefix and a colon, or nothing.
class Qualifiers {
public:
    Qualifiers()
    {
        for (std::size_t index = 0; index < kNamespaceCount; ++index) {
            if (const std::u16string_view prefix = NamespacePrefix(static_cast<NamespaceId>(index)); !prefix.empty())
                texts_[index] = ToUtf8(prefix) + ':';
        }
    }

    std::string_view Of(NamespaceId id) const
    {
        return ToUnderlying(id) < kNamespaceCount ? texts_[ToUnderlying(id)] : std::string_view();
    }

private:
    std::array<std::string, kNamespaceCount> texts_;
};

/// The qualified name of each element and attribute, made when it is first written.
class QualifiedNames {
public:
    explicit QualifiedNames(const Qualifiers& qualifiers) : qualifiers_(qualifiers) {}

    std::string_view Of(NameToken name)
    {
        const auto space = ToUnderlying(name.Namespace());
        const auto local = ToUnderlying(name.Local());
        if (space >= kNamespaceCount || local >= std::tuple_size_v<Texts>) // Either part is then empty.
            return space >= kNamespaceCount ? LocalNameText(name.Local()) : qualifiers_.Of(name.Namespace());
        std::unique_ptr<Texts>& texts = tables_[space];
        if (!texts)
            texts = std::make_unique<Texts>();
        std::string_view& text = (*texts)[local];
        if (text.empty())
            text =
                made_.emplace_back(std::string(qualifiers_.Of(name.Namespace())).append(LocalNameText(name.Local())));
        return text;
    }

private:
    using Texts = std::array<std::string_view, ToUnderlying(LocalName::kUnknown) + 1>;

    const Qualifiers& qualifiers_;
    std::array<std::unique_ptr<Texts>, kNamespaceCount> tables_;
    std::deque<std::string> made_; ///< Behind the views, which a deque leaves in place as it grows.
};

/// Gathers many short pieces into few long ones for a sink.
class Output {
public:
    explicit Output(const ByteSink& sink) : sink_(sink) {}

    void Put(char byte) { Put({&byte, 1}); }

    void Put(std::string_view text)
    {
        if (text.size() > buffer_.size() - used_)
            return FlushAndPass(text);
        std::char_traits<char>::copy(buffer_.data() + std::exchange(used_, used_ + text.size()), text.data(),
                                     text.size());
    }

    /// The first `length` characters of `text`. Copying all of an array of fixed size costs less than a copy of a
    /// length that is only known now, which compilers make into a slow string instruction.
    template <std::size_t kSize>
    void PutStart(const std::array<char, kSize>& text, std::size_t length)
    {
        if (kSize > buffer_.size() - used_)
            return Put({text.data(), length});
        std::char_traits<char>::copy(buffer_.data() + used_, text.data(), kSize);
        used_ += length;
    }

    void Flush() { sink_(BytesOfArray(std::string_view(buffer_.data(), std::exchange(used_, 0)))); }

private:
    void FlushAndPass(std::string_view text)
    {
        Flush();
        sink_(BytesOfArray(text));
    }

    const ByteSink& sink_;
    std::size_t used_ = 0;
    std::array<char, 16 * 1024> buffer_;
};

/// Which namespace each prefix stands for at the element being written.
class PrefixScope {
public:
    explicit PrefixScope(const Qualifiers& qualifiers) : qualifiers_(qualifiers)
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
        return qualifiers_.Of(id).empty() ? default_ : bound_[ToUnderlying(ToTransitional(id))];
    }

    const Qualifiers& qualifiers_;
    std::array<NamespaceId, kNamespaceCount> bound_;
    NamespaceId default_ = NamespaceId::kNone;
    std::vector<Hidden> hidden_;
};

} // namespace

class CQevDomTree::Serializer {
public:
    Serializer(const CQevDomTree& tree, Layout layout, const ByteSink& sink) : tree_(tree), layout_(layout), out_(sink)
    {
    }

    void Serialize()
    {
        if (layout_ == Layout::kIndented)
            PayForIndentation();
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
        out_.Flush();
    }

private:
    /// Deep indentation can make the text many times larger than the tree. It is paid for before a byte is written, so
    /// that a tree too deep for the budget fails at once instead of after most of its text has been deflated.
    void PayForIndentation() const
    {
        std::uint64_t cost = 0;
        std::size_t depth = 0;
        for (std::uint32_t node = kRoot; node != kNoLink;) {
            if (const std::uint32_t child = tree_.nodes_[node].firstChild; child != kNoLink) {
                cost += CostOfLineBreak(++depth);
                node = child;
                continue;
            }
            for (; tree_.nodes_[node].next == kNoLink && node != kRoot; node = tree_.nodes_[node].parent)
                cost += CostOfLineBreak(--depth);
            if (node == kRoot)
                break;
            cost += CostOfLineBreak(depth);
            node = tree_.nodes_[node].next;
        }
        if (tree_.budget_)
            tree_.budget_->Spend(cost);
    }

    static std::size_t LineBreakLength(std::size_t depth) { return std::min(1 + depth, kLineBreak.size()); }

    static std::size_t CostOfLineBreak(std::size_t depth)
    {
        return std::max(LineBreakLength(depth), kFreeLength) - kFreeLength;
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
            const Property& property = tree_.properties_[index];
            WriteProperty(property, node);
            index = property.next;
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
        if (!qualifiers_.Of(space).empty() && !scope_.HasPrefixOf(space))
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
        out_.Put(ToUtf8(NamespacePrefix(id)));
        out_.Put("=\"");
        out_.Put(ToUtf8(NamespaceUri(id)));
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

    void WriteName(NameToken name) { out_.Put(names_.Of(name)); }

    void BreakLine()
    {
        if (layout_ != Layout::kIndented)
            return;
        out_.PutStart(kLineBreak, LineBreakLength(depth_));
    }

    const CQevDomTree& tree_;
    Layout layout_;
    Output out_;
    Qualifiers qualifiers_;
    PrefixScope scope_{qualifiers_};
    QualifiedNames names_{qualifiers_};
    std::size_t depth_ = 0;
    std::string_view text_; ///< Of the element whose start tag was written last.
};

ByteBlock CQevDomTree::Serialize(Layout layout) const
{
    ByteBlock text;
    Serialize(layout, [&text](ByteSpan piece) { text.insert(text.end(), piece.begin(), piece.end()); });
    return text;
}

void CQevDomTree::Serialize(Layout layout, const ByteSink& sink) const
{
    Require(nodes_.Size() > 0, ErrWrite);
    Serializer(*this, layout, sink).Serialize();
}

} // namespace zk
