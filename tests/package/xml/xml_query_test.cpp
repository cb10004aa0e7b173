// Most other tests see their results through these queries.
#include "support/xml_query.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

TEST(XmlQuery, SelectsAsXPathDoes)
{
    const Xml xml(std::string_view("<d><p k='a/]'><t>1</t><t>2</t></p><p k='b' l='c'><r><t>3</t></r></p><p/></d>"));
    // A position counts within each parent, so //t[1] gives 1 and 3. In a/] the slash and bracket
    // are quoted and end nothing, and in [not(t)][1] the second filter counts only what the first
    // one left.
    const std::pair<const char*, const char*> cases[] = {
        {"/d/p/t", "12"},
        {"//t[1]", "13"},
        {"//p[1]/t[last()]", "2"},
        {"//p[@k='a/]']", "12"},
        {"//p[r/t]/@*", "bc"},
        {"//p[t='2']/@k", "a/]"},
        {"//p[.//t='3']/@l", "c"},
        {"//p[not(t)][1]/*", "3"},
        {"//r/../@k", "b"},
        {"//@k", "a/]b"},
        {"/p", ""},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(xml.Text(path), text) << path;

    // Syntax outside the supported subset throws, so a mistyped query cannot pass as an empty
    // result.
    for (const char* path : {"//p[@k and @l]", "//p[@k='b' or @l='c']", "//p[@k!='b']", "count(//p)", "//p[1"})
        EXPECT_THROW(xml.Count(path), std::invalid_argument) << path;
}

} // namespace
} // namespace zk::test
