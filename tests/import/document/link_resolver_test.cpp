/*
 * Checks which link base an import stores and how link targets are turned into addresses or paths.
 * The first test sends its candidates through a whole import and reads the decoded document data.
 * The second drives a LinkResolver directly, giving it a base and a document location before
 * asking for a target.
 */
#include "import/document/link_resolver.h"

#include "import/state/import_options.h"
#include "support/import.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

TEST(LinkBase, IsTheFirstUsableOne)
{
    const struct {
        const char16_t* host;
        const char* document;
        const char16_t* further;
        std::u16string stored;
    } cases[] = {
        {nullptr, "", nullptr, u""},
        {u"http://host/a?q", "http://document/", u"http://further/", u"http://host/a/"},
        {u"relative", "file:///C:/My%20Files", u"http://further/", u"C:\\My Files\\"},
        {u"", "mailto:a@b", u"\\\\server\\share\\file.docx", u"\\\\server\\share\\"},
    };
    for (const auto& [host, document, further, stored] : cases) {
        HostSettings settings = MakeSettings();
        settings.linkBase = host;
        settings.furtherLinkBase = further;
        Docx docx;
        docx.ExtendedProperties(std::string("<HyperlinkBase>") + document + "</HyperlinkBase>");
        EXPECT_EQ(Import(docx, settings).docData.linkBase, stored) << document;
    }
}

TEST(LinkTargets, AreResolvedAgainstTheBaseAndTheDocumentsFolder)
{
    const struct {
        std::u16string base;
        std::u16string location;
        std::u16string target;
        std::u16string resolved;
    } cases[] = {
        {u"", u"", u"", u""},
        {u"", u"", u"folder/a%20b.doc", u"folder\\a b.doc"},
        {u"", u"", u"http://host/a?q#f", u"http://host/a?q#f"},
        {u"", u"", u"file:///C:/a%2520b/c.doc", u"C:\\a%20b\\c.doc"},
        {u"", u"", u"file:///C:/Caf%C3%A9/%E9t%E9.doc", u"C:\\Café\\été.doc"},
        {u"", u"", u"\\\\server\\share\\a.doc", u"\\\\server\\share\\a.doc"},
        {u"http://host/x/y/", u"", u"../a.htm?q#f", u"http://host/x/a.htm?q#f"},
        {u"http://host/x/", u"", u"/a.htm", u"http://host/a.htm"},
        {u"http://host", u"", u"a.htm", u"http://host/a.htm"},
        {u"https://host/x/", u"", u"//other/a.htm", u"https://other/a.htm"},
        {u"C:\\x\\y", u"", u"..\\a.doc", u"C:\\x\\a.doc"},
        {u"\\\\server\\share", u"", u"a.doc", u"\\\\server\\share\\a.doc"},
        {u"", u"D:\\docs", u"mailto:a@b", u"mailto:a@b"},
        {u"", u"D:\\docs", u"file:///C:/x/a.doc#mark", u"D:\\docs\\a.doc#mark"},
        {u"", u"D:\\docs", u"http://host/x/a.htm", u"D:/docs/a.htm"},
        {u"", u"http://host/docs/", u"C:\\x\\a.doc", u"http://host/docs/a.doc"},
        {u"", u"http://host/docs/", u"http://other/a.htm?b/c", u"http://host/docs/a.htm?b/c"},
        {u"", u"http://host/docs/", u"http://other", u"http://host/docs/"},
    };
    for (const auto& [base, location, target, resolved] : cases) {
        Budget budget;
        LinkResolver links(budget);
        links.SetLinkBase({.documentLocation = location, .linkBase = base}, u"");
        EXPECT_EQ(links.ResolveLinkTarget(target, LinkTargetUse::kHyperlink), resolved);
    }
    Budget budget;
    // A resource loses query and fragment but keeps its escapes, and no base has to be set first.
    EXPECT_EQ(LinkResolver(budget).ResolveLinkTarget(u"http://host/a%20b.png?q#f", LinkTargetUse::kResource),
              u"http://host/a%20b.png");
}

} // namespace
} // namespace zk::test
