#include "support/xml_query.h"

#include "core/byte_writer.h"
#include "core/text/numbers.h"
#include "core/text/utf8.h"
#include "package/xml/xml_parser.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zk::test {
namespace {

/// The document, an element or an attribute; ordered as in the document.
struct Node {
    static constexpr std::int64_t kNone = -1;

    std::int64_t element = kNone;
    std::int64_t attribute = kNone;

    auto operator<=>(const Node&) const = default;
};

using Nodes = std::set<Node>;

std::string TextOf(XmlElement element)
{
    if (element.Children().empty())
        return ToUtf8(element.Text());
    std::string text;
    for (const XmlElement child : element.Children())
        text += TextOf(child);
    return text;
}

std::string MarkupOf(XmlElement element)
{
    const std::string name = ToUtf8(element.QualifiedName());
    std::string tag = "<" + name;
    for (const XmlAttribute& attribute : element.Attributes())
        tag += " " + ToUtf8(attribute.qualifiedName) + "='" + ToUtf8(attribute.value) + "'";

    std::string content = element.Children().empty() ? TextOf(element) : "";
    for (const XmlElement child : element.Children())
        content += MarkupOf(child);
    return content.empty() ? tag + "/>" : tag + ">" + content + "</" + name + ">";
}

bool Skip(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Removes and returns what comes before the first of `stops` outside brackets and quotes.
std::string_view TakeUntil(std::string_view& text, std::string_view stops)
{
    std::size_t end = 0;
    for (int depth = 0; end < text.size() && (depth > 0 || stops.find(text[end]) == stops.npos); ++end) {
        if (text[end] == '\'' || text[end] == '"')
            end = std::min(text.find(text[end], end + 1), text.size() - 1);
        else
            depth += (text[end] == '[') - (text[end] == ']');
    }
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end);
    return taken;
}

void Expect(bool understood, std::string_view text)
{
    if (!understood)
        throw std::invalid_argument("path not understood at: " + std::string(text));
}

class Query {
public:
    explicit Query(XmlElement root) : store_(root.Store()) {}

    Nodes Select(std::string_view path, Node context = {}) const
    {
        Nodes nodes{path.starts_with('/') ? Node{} : context};
        do {
            if (Skip(path, "//"))
                nodes = WithDescendants(nodes);
            else
                Skip(path, "/");
            nodes = Step(TakeUntil(path, "/"), nodes);
        } while (!path.empty());
        return nodes;
    }

    XmlElement ElementOf(Node node) const
    {
        return {store_, static_cast<std::uint32_t>(std::max<std::int64_t>(node.element, 0))};
    }

    std::string NameOf(Node node) const
    {
        return ToUtf8(node.attribute == Node::kNone ? ElementOf(node).QualifiedName()
                                                    : AttributeOf(node).qualifiedName);
    }

    std::string ValueOf(Node node) const
    {
        return node.attribute == Node::kNone ? TextOf(ElementOf(node)) : ToUtf8(AttributeOf(node).value);
    }

private:
    XmlAttribute AttributeOf(Node node) const
    {
        return *XmlAttributeCursor{&store_, static_cast<std::uint32_t>(node.attribute)};
    }

    Nodes WithDescendants(Nodes nodes) const
    {
        for (const Node node : Nodes(nodes)) {
            for (std::int64_t index = node.element + 1; index < ElementOf(node).EndIndex(); ++index)
                nodes.insert({index});
        }
        return nodes;
    }

    Nodes Step(std::string_view step, const Nodes& contexts) const
    {
        const std::string_view test = TakeUntil(step, "[");
        Expect(!test.empty() && test.find_first_of(" ()|=!<>") == test.npos && test.find("::") == test.npos, test);

        Nodes result;
        for (const Node context : contexts) {
            std::vector<Node> nodes = Candidates(test, context);
            for (std::string_view predicates = step; !predicates.empty();) {
                Expect(Skip(predicates, "["), step);
                nodes = Filter(nodes, TakeUntil(predicates, "]"));
                Expect(Skip(predicates, "]"), step);
            }
            result.insert(nodes.begin(), nodes.end());
        }
        return result;
    }

    std::vector<Node> Candidates(std::string_view test, Node context) const
    {
        if (test == ".")
            return {context};
        if (test == "..")
            return {ParentOf(context)};
        std::vector<Node> nodes = Skip(test, "@") ? AttributesOf(context) : ChildrenOf(context);
        std::erase_if(nodes, [&](Node node) { return test != "*" && NameOf(node) != test; });
        return nodes;
    }

    Node ParentOf(Node node) const
    {
        if (node.attribute != Node::kNone)
            return {node.element};
        Node parent{std::max(node.element - 1, Node::kNone)};
        while (parent.element != Node::kNone && ElementOf(parent).EndIndex() <= node.element)
            --parent.element;
        return parent;
    }

    std::vector<Node> ChildrenOf(Node node) const
    {
        if (node.element == Node::kNone)
            return {Node{0}};
        std::vector<Node> children;
        for (const XmlElement child : ElementOf(node).Children())
            children.push_back({child.Index()});
        return children;
    }

    std::vector<Node> AttributesOf(Node node) const
    {
        std::vector<Node> attributes;
        const auto range = ElementOf(node).Attributes();
        for (auto cursor = range.begin(); node.element != Node::kNone && cursor != range.end(); ++cursor)
            attributes.push_back({node.element, cursor.index});
        return attributes;
    }

    std::vector<Node> Filter(const std::vector<Node>& nodes, std::string_view predicate) const
    {
        const auto position = predicate == "last()" ? nodes.size() : ParseDigits(FromUtf8(predicate));
        std::vector<Node> kept;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (position ? *position == i + 1 : Holds(predicate, nodes[i]))
                kept.push_back(nodes[i]);
        }
        return kept;
    }

    bool Holds(std::string_view condition, Node node) const
    {
        if (condition.ends_with(')') && Skip(condition, "not("))
            return !Holds(condition.substr(0, condition.size() - 1), node);

        const Nodes matches = Select(TakeUntil(condition, "="), node);
        if (!Skip(condition, "="))
            return !matches.empty();

        Expect(condition.find_first_of("'\"") == 0 && condition.find(condition[0], 1) == condition.size() - 1,
               condition);
        const std::string_view literal = condition.substr(1, condition.size() - 2);
        return std::ranges::any_of(matches, [&](Node match) { return ValueOf(match) == literal; });
    }

    const XmlStore& store_;
};

} // namespace

Xml::Xml(ByteSpan bytes) : document_(std::make_shared<XmlDocument>(XmlParser().Parse(bytes))) {}

Xml::Xml(std::string_view text) : Xml(BytesOfArray(text)) {}

Xml::Xml(std::u16string_view text) : document_(std::make_shared<XmlDocument>(XmlParser().Parse(text))) {}

std::vector<std::string> Xml::Values(std::string_view path) const
{
    const Query query(Root());
    std::vector<std::string> values;
    for (const Node node : query.Select(path))
        values.push_back(query.ValueOf(node));
    return values;
}

std::string Xml::Value(std::string_view path) const
{
    const std::vector<std::string> values = Values(path);
    return values.empty() ? "(none)" : values.front();
}

std::string Xml::Text(std::string_view path) const
{
    std::string text;
    for (const std::string& value : Values(path))
        text += value;
    return text;
}

std::vector<std::string> Xml::Names(std::string_view path) const
{
    const Query query(Root());
    std::vector<std::string> names;
    for (const Node node : query.Select(path))
        names.push_back(query.NameOf(node));
    return names;
}

std::string Xml::Markup(std::string_view path) const
{
    const Query query(Root());
    std::string markup;
    for (const Node node : query.Select(path))
        markup += MarkupOf(query.ElementOf(node));
    return markup;
}

} // namespace zk::test
