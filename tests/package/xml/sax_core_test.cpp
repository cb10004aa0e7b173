/*
 * Checks the walk that SaxCore makes over a parsed document and the values that it reads on the
 * way. Run calls a start function, which pushes the first handler, and for each element shown a
 * handler decides what happens to its content by pushing further handlers or none. Tracer does
 * this and records what it is shown, so that a whole walk can be compared as one string. Values
 * are read inside a handler, because they belong to the element being visited.
 */
#include "core/text/utf8.h"
#include "core/text/vocabulary.h"
#include "package/xml/sax_core.h"
#include "package/xml/xml_capture.h"
#include "package/xml/xml_parser.h"
#include "support/docx_builder.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

XmlDocument Body(const std::string& content)
{
    // The document outlives the temporary parser. The prefix x stands for a foreign namespace, and
    // the usual prefixes are declared here for all the content.
    return XmlParser().Parse(
        ToBytes("<w:body xmlns:x='urn:x'" + NamespaceDeclarations() + ">" + content + "</w:body>"));
}

/// Accepts each element in the way that its name stands for, and writes down what it is shown.
class Tracer {
public:
    std::string Trace(const XmlDocument& document, bool readDrawings = true)
    {
        trace_.clear();
        sax_.Run(document,
                 [this] {
                     sax_.PushChildHandler({this, &Tracer::OnElement});
                 },
                 {.read = readDrawings, .onVmlChild = [this] { trace_ += "vml "; }});
        return trace_;
    }

private:
    void OnElement()
    {
        trace_ += ToUtf8(sax_.Current().QualifiedName()) + " ";
        // A name that is not listed pushes nothing, so its content is passed over, as happens with
        // w:del.
        switch (sax_.Element()) {
        case w::p: return sax_.PushHandlers({this, &Tracer::OnElement}, {this, &Tracer::OnEnd});
        case w::r:
        // Transparent elements hand their children to the handler that is already in charge, here
        // OnElement again.
        case wp::anchor: return sax_.PushTransparent();
        case w::pPr: return sax_.PushChildHandler([this] { trace_ += "property "; });
        case w::t: return sax_.PushEndHandler([this] { trace_ += "'" + ToUtf8(sax_.Text()) + "' "; });
        }
    }

    void OnEnd()
    {
        trace_ += "/" + ToUtf8(sax_.Current().QualifiedName()) + "@" + std::to_string(sax_.Ordinal()) + " ";
    }

    SaxCore sax_;
    std::string trace_;
};

TEST(SaxCore, ShowsHandlersOnlyWhatTheyAcceptAndCountsTheRest)
{
    const XmlDocument document = Body("<w:p><w:pPr><w:jc><w:p/></w:jc></w:pPr><w:del><w:r/></w:del><x:r><w:r/></x:r>"
                                      "<w:r><w:t>a<w:r>b</w:r>c</w:t></w:r></w:p><w:p/>");
    // The foreign x:r is never shown, nor is the run in it, but both are counted. Up to the end of
    // the first paragraph twelve elements have begun, including the body, and the second paragraph
    // makes thirteen. The text of w:t includes that of the run inside it.
    const std::string expected = "w:p w:pPr property w:del w:r w:t 'abc' /w:p@12 w:p /w:p@13 ";
    Tracer tracer;
    EXPECT_EQ(tracer.Trace(document), expected);
    // A second walk with the same object must find nothing left over from the first.
    EXPECT_EQ(tracer.Trace(document), expected);
}

TEST(SaxCore, ResolvesAlternateContent)
{
    const auto choice = [](const std::string& prefix, const std::string& content = "<w:drawing/>") {
        return "<mc:Choice Requires='" + prefix + "'>" + content + "</mc:Choice>";
    };
    const auto in = [](const std::string& parent, const std::string& branches) {
        return "<" + parent +
               "><mc:AlternateContent xmlns:s='http://schemas.microsoft.com/office/word/2010/wordprocessingShape'>" +
               branches + "</mc:AlternateContent></" + parent + ">";
    };
    const std::string fallback = "<mc:Fallback><w:pict/></mc:Fallback>";
    // None of the readable drawings is in the w14 branch, so the inner block comes down to w:br.
    const std::string nested =
        "<mc:AlternateContent>" + choice("w14") + choice("wpg", "<w:br/>") + "</mc:AlternateContent>";

    // The first branch that fits wins, even when that is a Fallback standing before a Choice.
    // Requirements go by namespace, so s works like wps, and a Choice for v calls onVmlChild
    // instead. Inside wp:anchor, wps does not fit but wp14 does. With drawings switched off, a
    // Choice that fits still uses up the block, and so its Fallback is not shown either. Branches
    // outside mc:AlternateContent are ignored.
    const struct {
        std::string content;
        const char* whenReading;
        const char* whenNot;
    } cases[] = {
        {in("w:r", choice("wps") + choice("wpg") + fallback), "w:r w:drawing ", "w:r "},
        {in("w:r", choice("s") + fallback), "w:r w:drawing ", "w:r "},
        {in("w:r", choice("v") + fallback), "w:r vml ", "w:r "},
        {in("w:r", choice("wps wpg") + choice("w14") + choice("undeclared") + fallback), "w:r w:pict ", "w:r w:pict "},
        {in("w:r", fallback + choice("wps")), "w:r w:pict ", "w:r w:pict "},
        {in("w:r", choice("wps", nested) + fallback), "w:r w:br ", "w:r "},
        {in("wp:anchor", choice("wps", "<w:br/>") + choice("wp14") + fallback), "wp:anchor w:drawing ", "wp:anchor "},
        {"<w:r>" + choice("wps") + fallback + "</w:r>", "w:r ", "w:r "},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Tracer().Trace(Body(test.content), true), test.whenReading) << test.content;
        EXPECT_EQ(Tracer().Trace(Body(test.content), false), test.whenNot) << test.content;
    }
}

TEST(SaxCore, ReadsTypedValues)
{
    SaxCore sax;
    const auto read = [&](const std::string& attributes, auto reader) {
        // The outer optional tells whether the handler ran at all, and value() throws if it did
        // not. A reader may itself return an empty optional, which is a valid result.
        std::optional<decltype(reader())> result;
        const auto onChild = [&] { result.emplace(reader()); };
        sax.Run(Body("<w:e " + attributes + "/>"), [&] { sax.PushChildHandler(onChild); });
        return result.value();
    };
    static constexpr auto kWords = MakeEnumVocabulary({u"both", u"left"});
    const auto asInt = [&] { return sax.ReadIntVal(-1); };
    const auto asOnOff = [&] { return sax.ReadOnOffVal(); };
    const auto asColor = [&] { return sax.ReadHexColorVal(); };
    const auto asWord = [&] { return sax.ReadEnumVal(kWords); };

    // The foreign x:val is ignored, and a val without a prefix counts. Text that is not a number
    // gives the default, but a missing attribute gives nothing.
    EXPECT_EQ(read("x:val='3' val='12'", asInt), 12);
    EXPECT_EQ(read("w:val='12pt'", asInt), -1);
    EXPECT_EQ(read("", asInt), std::nullopt);
    EXPECT_FALSE(read("w:val='off'", asOnOff));
    // Only some words mean off, and no is not one of them. A missing value means on.
    EXPECT_TRUE(read("w:val='no'", asOnOff));
    EXPECT_TRUE(read("", asOnOff));
    // The text has red first, while the number has red in its lowest byte: 1F 4E 79 becomes
    // 0x794E1F.
    EXPECT_EQ(read("w:val='1f4E79'", asColor), 0x794E1Fu);
    EXPECT_EQ(read("w:val='auto'", asColor), std::nullopt);
    EXPECT_EQ(read("w:val='left'", asWord), 1);
    EXPECT_EQ(read("w:val='Left'", asWord), std::nullopt);
    EXPECT_EQ(read("", [&] { return sax.ResolveValuePrefix(u"dcterms:W3CDTF"); }), NamespaceId::kDcterms);
    EXPECT_EQ(read("", [&] { return sax.GetParentElement(); }), w::body);
}

TEST(SaxCore, PassesOnWhatAHandlerRaisesAndCanWalkAgain)
{
    const XmlDocument document = Body("");
    SaxCore sax;
    EXPECT_EQ(ErrorOf([&] { sax.Run(document, [] { ThrowError(ErrWrite); }); }), ErrWrite);
    // A walk within a walk of the same object is refused. The last check shows that neither
    // failure leaves it blocked.
    EXPECT_EQ(ErrorOf([&] { sax.Run(document, [&] { sax.Run(document, [] {}); }); }), ErrInternal);
    EXPECT_EQ(ErrorOf([&] { sax.Run(document, [] {}); }), Success);
}

TEST(SaxCore, WalksAndCapturesAHundredThousandLevels)
{
    constexpr std::size_t kLevels = 100'000;
    const auto nest = [](const std::string& attributes) {
        std::string content;
        // The first half of the rounds writes start tags and the second half the end tags.
        for (std::size_t i = 0; i < 2 * kLevels; ++i)
            content += i < kLevels ? "<w:r" + attributes + ">" : "</w:r>";
        return Body(content);
    };

    const XmlDocument document = nest("");
    EXPECT_EQ(Tracer().Trace(document).size(), kLevels * std::string("w:r ").size());
    EXPECT_EQ(XmlParser().Parse(CaptureContentControl(document.Root())).Root().EndIndex(), kLevels + 1);
    // The same depth is refused when every level adds a namespace declaration.
    EXPECT_EQ(ErrorOf([&] { nest(" xmlns:p='urn:p'"); }), ErrBadDocument);
}

} // namespace
} // namespace zk::test
