/*
 * Checks how addresses are normalised in place and divided into ranges of the resulting text. Most
 * cases go through a helper that brackets each part, so one string shows both the new text and its
 * ranges. Separate tests cover file URLs, the reduction to a base address, dot segments and
 * percent escapes. The functions under test change their argument, which is why loops copy the
 * text first.
 */
#include "core/text/utf8.h"
#include "core/values/uri.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

/// The normalised text with its parts in brackets.
std::string Parts(std::u16string text, UriKind kind, UriUse use = UriUse::kLink)
{
    const UriInfo info = ParseUri(text, use);
    EXPECT_EQ(info.kind, kind) << ToUtf8(text);
    // The parts run from the back of the text to the front, and the closing bracket goes in before
    // the opening one. Each insertion thus leaves the offsets still to be used valid.
    for (const auto& part : {info.fragment, info.query, info.path, info.authority, info.scheme}) {
        if (part)
            text.insert(part->End(), u"]").insert(part->start, u"[");
    }
    return ToUtf8(text);
}

TEST(Uri, TargetsAreNormalisedAndTakenApart)
{
    // Backslashes turn into slashes in the path but stay as they are in the query.
    EXPECT_EQ(Parts(u"http://me@host:80/a\\b?q\\r#f?g", UriKind::kUrl), "[http]://[me@host:80]/[a/b]?[q\\r]#[f?g]");
    // An empty query or fragment disappears together with its delimiter.
    EXPECT_EQ(Parts(u"https://host?#", UriKind::kUrl), "[https]://[host]");
    EXPECT_EQ(Parts(u"mailto:a@b?subject=x", UriKind::kUrl), "[mailto]:a@b?[subject=x]");
    EXPECT_EQ(Parts(u"C:", UriKind::kDrivePath), "[C]:/[]");
    // A drive path has no query, so the question mark belongs to the path.
    EXPECT_EQ(Parts(u"c:a\\b?#f", UriKind::kDrivePath), "[c]:/[a/b?]#[f]");
    EXPECT_EQ(Parts(u"\\\\server\\share\\f", UriKind::kUncPath), "//[server]/[share/f]");
    EXPECT_EQ(Parts(u"..\\a b:c", UriKind::kRelative), "[../a b:c]");
    EXPECT_EQ(Parts(u"/a/b", UriKind::kRelative), "/[a/b]");
    EXPECT_EQ(Parts(u"#top", UriKind::kRelative), "[]#[top]");
    EXPECT_EQ(Parts(u"\\\\?\\C:\\f", UriKind::kUnknown), "\\\\?\\C:\\f");
    EXPECT_EQ(Parts(u"#", UriKind::kUnknown), "");
}

TEST(Uri, FileUrlsHaveOneFormForADriveAndOneForAServer)
{
    for (std::u16string text :
         {u"file:///C:/d/f", u"FILE:C|d\\f", u"file://LocalHost/C|/d/f", u"file:\\\\\\\\C:\\d\\f"}) {
        EXPECT_EQ(ParseUri(text).fileForm, UriKind::kDrivePath);
        EXPECT_EQ(text, u"file:///C:/d/f");
    }
    for (std::u16string text : {u"file://localhost2/f", u"file:///\\\\localhost2\\f"}) {
        EXPECT_EQ(ParseUri(text).fileForm, UriKind::kUncPath);
        EXPECT_EQ(text, u"file://///localhost2/f");
    }
}

TEST(Uri, ABaseIsAnAbsoluteFolder)
{
    constexpr auto kPage = u"http://h/dir/page.htm?q#f";
    EXPECT_EQ(Parts(kPage, UriKind::kUrl, UriUse::kResource), "[http]://[h]/[dir/page.htm]");
    // A base file loses everything after its last slash, while a base folder gains a closing
    // slash.
    EXPECT_EQ(Parts(kPage, UriKind::kUrl, UriUse::kBaseFile), "[http]://[h]/[dir/]");
    EXPECT_EQ(Parts(kPage, UriKind::kUrl, UriUse::kBaseFolder), "[http]://[h]/[dir/page.htm/]");
    EXPECT_EQ(Parts(u"C:\\f", UriKind::kDrivePath, UriUse::kBaseFile), "[C]:/[]");
    // Without an absolute, hierarchical address there is no base, and the text stays untouched.
    EXPECT_EQ(Parts(u"dir/f", UriKind::kUnknown, UriUse::kBaseFile), "dir/f");
    EXPECT_EQ(Parts(u"mailto:a", UriKind::kUnknown, UriUse::kBaseFolder), "mailto:a");
}

TEST(Uri, DotSegments)
{
    // A final dot segment leaves its slash behind. Surplus ".." segments are kept: in
    // "/a/../../../b" the first one removes "a" and two remain.
    const std::pair<std::u16string, std::u16string_view> kCases[] = {
        {u"/a/b/../c/./d", u"/a/c/d"},   {u"a/b/..", u"a/"},           {u"/a/.", u"/a/"}, {u"/a/b/../../c", u"/c"},
        {u"/a/../../../b", u"/../../b"}, {u"/a/..b/.c", u"/a/..b/.c"}, {u"", u""}};
    for (auto [path, expected] : kCases) {
        RemoveDotSegments(path);
        EXPECT_EQ(path, expected);
    }
}

TEST(Uri, PercentEscapesDecodeOnceAsUtf8WhereTheySpellIt)
{
    // "%2541" becomes "%41" and is not decoded again. Escaped bytes join into one character if
    // they directly follow each other, so in "%C3A9" the literal "A9" does not complete the
    // sequence.
    const std::pair<std::u16string, std::u16string_view> kCases[] = {
        {u"%2f%C3%A4%2541%zz%4", u"/ä%41%zz%4"},
        {u"Caf%c3%a9", u"Café"},
        {u"%E2%82%AC%F0%9F%98%80", u"€\U0001F600"},
        // Bytes that are not UTF-8 stand for themselves.
        {u"%E9t%E9", u"été"},
        {u"%A9%C3", u"©Ã"},
        {u"%C3%41%C3A9%C3é", u"ÃAÃA9Ãé"},
        {u"%C0%AF%ED%A0%80", u"À¯í\u00A0\u0080"},
        {u"%F4%90%80%80%E2%82", u"ô\u0090\u0080\u0080â\u0082"},
        {u"%E0%80%80%F0%80%80%80", u"à\u0080\u0080ð\u0080\u0080\u0080"},
        // A control character or a non-character stays escaped, as it would end the address or could not be written.
        {u"a%00b%0A%0d%1F%7F%20", u"a%00b%0A%0d%1F\u007F "},
        {u"%EF%BF%BE%ef%bf%bf%EF%BF%BD", u"%EF%BF%BE%ef%bf%bf\uFFFD"},
        {u"%", u"%"},
    };
    for (auto [text, expected] : kCases) {
        PercentDecode(text);
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace zk
