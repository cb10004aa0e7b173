/*
 * Builds small trees node by node and compares the XML that they serialize to. Nodes are light
 * handles into a tree, and their setters return the node, so calls can be chained. Some tests
 * compare the exact text through Written, and others parse the output again and query it, which
 * leaves namespace declarations and layout out of the comparison. The last two tests are about
 * very deep trees and the budget that indentation draws on.
 */
#include "package/xml/dom_tree.h"
#include "package/xml/escaping.h"
#include "support/xml_query.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using Layout = CQevDomTree::Layout;

const std::string kW = R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";
const std::string kA = R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";
const std::string kR = R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

/// What follows the XML declaration.
std::string Written(const CQevDomTree& tree, Layout layout = Layout::kCompact)
{
    const ByteBlock bytes = tree.Serialize(layout);
    const std::string text(bytes.begin(), bytes.end());
    // Checked on each call, so the tests themselves compare only what comes after the first line
    // break.
    EXPECT_THAT(text, testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"));
    return text.substr(text.find('\n') + 1);
}

TEST(DomTree, IndentsChildrenAndKeepsTextInline)
{
    CQevDomTree tree;
    const CQevDomNode root = tree.CreateRoot(w::p);
    const CQevDomNode run = root.AddChild(w::r);
    root.AddChild(w::br);
    // This node is created after w:br but written before it, since output follows the tree and not
    // the order of creation.
    run.AddChild(w::t).SetText(u" é😀").SetAttribute(xml::space, u"preserve");

    // An element with text stays on one line, because a line break or tab added inside it would
    // become part of the text.
    EXPECT_EQ(Written(tree, Layout::kIndented),
              "<w:p" + kW + ">\n\t<w:r>\n\t\t<w:t xml:space=\"preserve\"> é😀</w:t>\n\t</w:r>\n\t<w:br/>\n</w:p>");
}

TEST(DomTree, DeclaresEachNamespaceOnceWhereItIsNotInScope)
{
    CQevDomTree tree;
    const CQevDomNode root = tree.CreateRoot(w::p, {NamespaceId::kW, NamespaceId::kContentTypes});
    // The prefix r is declared once, on a:blip, for both attributes. The declaration of a ends
    // with a:blipFill, so the a:ln that follows needs its own.
    root.AddChild(a::blipFill).AddChild(a::blip).SetAttribute(r::embed, u"1").SetAttribute(r::link, u"2");
    root.AddChild(a::ln).DeclareNamespace(NamespaceId::kR).AddChild(w::b).SetAttribute(r::id, u"3");

    EXPECT_EQ(Written(tree), "<w:p" + kW + "><a:blipFill" + kA + "><a:blip" + kR +
                                 R"( r:embed="1" r:link="2"/></a:blipFill>)" + "<a:ln" + kA + kR +
                                 R"(><w:b r:id="3"/></a:ln></w:p>)");

    // A second CreateRoot starts the tree afresh. The prefixes in the last argument end up in
    // mc:Ignorable, and the root itself is written without a prefix.
    tree.CreateRoot(ep::Properties, {NamespaceId::kW14}, u"w14").AddChild(ep::Application);
    const Xml properties(tree.Serialize(Layout::kCompact));
    EXPECT_EQ(properties.Markup("/*"), "<Properties mc:Ignorable='w14'><Application/></Properties>");
    EXPECT_EQ(properties.Root().FirstChild()->Name(), ep::Application);
    EXPECT_EQ(properties.Root().ResolvePrefix(u"w14"), NamespaceId::kW14);
}

TEST(DomTree, EscapesMarkupAndLeavesOutWhatXmlForbids)
{
    // Holds characters that need escaping, some that XML 1.0 does not allow, and two surrogates
    // without a partner: 0xDC00 has no high one before it, and nothing follows 0xD800.
    const std::u16string text{u'<', u'&', u'>',   u'"',   u'\t',  u'\n', u'\r',
                              0,    0xB,  0xFFFE, 0xFFFF, 0xDC00, u'x',  0xD800};
    CQevDomTree tree;
    tree.CreateRoot(w::t).SetAttribute(attr::val, text).SetText(text);

    // A parser turns a raw tab or line feed in an attribute into a space, so there they are
    // written as references. In text they can stand as they are, but a raw carriage return would
    // be read as a line feed.
    EXPECT_EQ(Written(tree),
              "<w:t" + kW + " val=\"&lt;&amp;&gt;&quot;&#9;&#10;&#13;x\">&lt;&amp;&gt;\"\t\n&#13;x</w:t>");
    EXPECT_TRUE(CarriedText(text) == u"<&>\"\t\n\rx");
}

TEST(DomTree, WritesNumbersAndReplacesValuesInPlace)
{
    CQevDomTree tree;
    const CQevDomNode root = tree.CreateRoot(v::group);
    // Setting x again changes its value but keeps its place before y. The magnitude of INT64_MIN
    // does not fit into the signed type, so it cannot be written by negating it first.
    root.AddChild(v::rect)
        .SetAttribute(attr::x, 1)
        .SetAttribute(attr::y, true)
        .SetAttribute(attr::x, INT64_MIN)
        .SetIntText(7);
    // The argument is a transparency from 0 to 255: 51 gives (255 - 51) / 255 = 0.8, and 0 leaves
    // the attribute out.
    for (const int transparency : {0, 51, 255})
        root.AddChild(v::fill).SetOpacity(transparency);

    EXPECT_EQ(Xml(tree.Serialize(Layout::kIndented)).Markup("/*/*"),
              "<v:rect x='-9223372036854775808' y='1'>7</v:rect><v:fill/><v:fill opacity='0.8'/><v:fill opacity='0'/>");
}

TEST(DomTree, RemovesChildlessNodesAnywhereAmongTheirSiblings)
{
    CQevDomTree tree;
    const CQevDomNode root = tree.CreateRoot(w::p);
    // The root stays even when it has no children.
    EXPECT_EQ(root.RemoveIfEmpty(), root);

    // The nodes to be removed are the first, the middle and the last one. The middle one has an
    // attribute, which does not save it: only children count.
    const CQevDomNode nodes[] = {root.AddChild(w::pPr), root.AddChild(w::r),
                                 root.AddChild(w::rPr).SetAttribute(w::val, 1), root.AddChild(w::ins),
                                 root.AddChild(w::del)};
    nodes[1].AddChild(w::t);
    nodes[3].AddChild(w::r);
    for (const CQevDomNode node : nodes)
        EXPECT_EQ(static_cast<bool>(node.RemoveIfEmpty()), node.HasChildren());
    // Appending after the last sibling was removed shows that the parent's end of the list was put
    // right.
    root.AddChild(w::br);

    EXPECT_EQ(Written(tree), "<w:p" + kW + "><w:r><w:t/></w:r><w:ins><w:r/></w:ins><w:br/></w:p>");
}

TEST(DomTree, WritesAHundredThousandLevels)
{
    CQevDomTree tree;
    CQevDomNode node = tree.CreateRoot(w::r);
    // The root is the first level, so 99,999 nodes are added. One nested call for each level could
    // exhaust the stack at this depth.
    for (int level = 1; level < 100'000; ++level)
        node = node.AddChild(w::r);
    EXPECT_EQ(Xml(tree.Serialize(Layout::kCompact)).Root().EndIndex(), 100'000u);
}

TEST(DomTree, PaysForDeepIndentationBeforeWritingAnything)
{
    // A line break with its tabs is free up to 64 characters, and has at most 254 tabs. Down a chain of 1000 levels,
    // the lines going in cost 1 + ... + 190 + 747 * 191 and those coming out 1 + ... + 190 + 746 * 191.
    constexpr std::uint64_t kCost = 2 * (190 * 191 / 2) + (747 + 746) * 191;
    // The first round leaves exactly enough and must use it up, and the second is one short. The
    // first line that costs anything is at depth 64, where a line break and 64 tabs make 65
    // characters and cost 1.
    for (const std::uint64_t left : {kCost, kCost - 1}) {
        Budget budget;
        budget.Spend(Budget::kBase - left);
        CQevDomTree tree(nullptr, &budget);
        CQevDomNode node = tree.CreateRoot(w::r);
        for (int level = 0; level < 1000; ++level)
            node = node.AddChild(w::r);

        std::size_t written = 0;
        const auto serialize = [&] {
            tree.Serialize(Layout::kIndented, [&](ByteSpan piece) { written += piece.size(); });
        };
        if (left == kCost) {
            serialize();
            EXPECT_FALSE(budget.SpendIfAmple(1));
        } else {
            EXPECT_THROW(serialize(), exception);
            // Not one byte has reached the sink, so the whole cost is charged before the first
            // piece goes out.
            EXPECT_EQ(written, 0u);
        }
    }
}

} // namespace
} // namespace zk::test
