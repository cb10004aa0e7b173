/*
 * Checks how XML text becomes a document with resolved names, and what is then read from it.
 * XmlParser turns bytes or UTF-16 text into an XmlDocument, or fails with an error code and stays
 * usable. RepeatingParser wraps such a parser and has to give the same results text after text.
 * The remaining tests turn a subtree back into text that stands on its own, and read table flags
 * from attributes.
 */
#include "core/byte_writer.h"
#include "package/xml/names.h"
#include "package/xml/repeating_parser.h"
#include "package/xml/table_flags.h"
#include "package/xml/xml_capture.h"
#include "package/xml/xml_parser.h"
#include "support/docx_builder.h"
#include "support/errors.h"
#include "support/xml_query.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using namespace std::literals;

TEST(XmlNames, AreResolvedByNamespaceWhateverThePrefix)
{
    // An inner declaration can rebind x, so x:ln belongs to DrawingML although the root uses x for
    // WordprocessingML. The prefix q is bound to an address that the name tables do not know.
    const Xml xml(R"(<x:p val="1" x:sz="2" q:val="3" x:novel="4" xml:space="preserve"
                          xmlns:x="http://purl.oclc.org/ooxml/wordprocessingml/main" xmlns:q="urn:q">
                       <x:ln xmlns:x="http://schemas.openxmlformats.org/drawingml/2006/main"/><x:sdtContent/>
                       <shape xmlns="urn:schemas-microsoft-com:vml"><p xmlns=""/></shape><q:p/></x:p>)"sv);

    // Transitional() maps the strict names to their twins, so the tokens below fit both forms. The
    // xmlns declarations do not show up among the attributes.
    std::vector<NameToken> names{xml.Root().Name().Transitional()};
    for (const XmlAttribute& attribute : xml.Root().Attributes())
        names.push_back(attribute.name.Transitional());
    for (const XmlElement child : xml.Root().Children())
        names.push_back(child.Name().Transitional());

    EXPECT_EQ(xml.Root().Name().Namespace(), NamespaceId::kStrictW);
    // The attribute q:val loses its local name as well as its namespace, but the element q:p keeps
    // the local name p.
    EXPECT_THAT(names, testing::ElementsAre(w::p, w::val, w::sz, NameToken(NamespaceId::kUnknown, LocalName::kUnknown),
                                            NameToken(NamespaceId::kW, LocalName::kUnknown), xml::space, a::ln,
                                            w::sdtContent, v::shape, w::p.In(NamespaceId::kUnknown)));
    // An empty xmlns takes the element out of any namespace, which is not the same as an unknown
    // one.
    EXPECT_EQ(xml.Root().FindChild(LocalName::shape)->FirstChild()->Name(), w::p.In(NamespaceId::kNone));
}

TEST(XmlNames, PairEachStrictNamespaceWithItsTransitionalTwin)
{
    // The pairs cannot be had by swapping the front of the address: extendedProperties becomes
    // extended-properties, with 2006 put in before it.
    const std::u16string base = u"http://schemas.openxmlformats.org/";
    EXPECT_EQ(NamespaceUri(ToTransitional(FindNamespaceId(u"http://purl.oclc.org/ooxml/drawingml/picture"))),
              base + u"drawingml/2006/picture");
    EXPECT_EQ(
        NamespaceUri(ToTransitional(FindNamespaceId(u"http://purl.oclc.org/ooxml/officeDocument/extendedProperties"))),
        base + u"officeDocument/2006/extended-properties");
    EXPECT_EQ(FindNamespaceId(u"urn:other"), NamespaceId::kUnknown);

    for (std::uint16_t index = 0; index < kNamespaceCount; ++index) {
        const NamespaceId id{index};
        EXPECT_EQ(NamespacePrefix(ToTransitional(id)), NamespacePrefix(id)) << index;
    }
}

TEST(XmlParser, RefusesIllFormedTextAndDocumentTypesAndThenCarriesOn)
{
    // In the fifth text, p is declared on a sibling and is out of scope at p:c. The one with two
    // prefixes of 20,000 letters is well-formed and is refused all the same. The last two carry a
    // document type: one names an external file, the other nests entities so that d stands for
    // nine copies of ha and the whole text for 27.
    const std::string refused[] = {
        "",
        "<a><b></a>",
        "<a xmlns:p='urn:p'><p:b>",
        "<p:a/>",
        "<a><b xmlns:p='urn:p'/><b p:c='1'/></a>",
        "<a:b:c xmlns:a='urn:a'/>",
        "<a>&nbsp;</a>",
        "<?xml version='1.0' encoding='windows-932'?><a/>",
        "<a xmlns:p='" + std::string(20'000, 'p') + "'><b xmlns:q='" + std::string(20'000, 'q') + "'/></a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY b 'ha'><!ENTITY c '&b;&b;&b;'><!ENTITY d '&c;&c;&c;'>]><a>&d;&d;&d;</a>",
    };
    XmlParser parser;
    // Kept through all the failures below and read at the end, so a document must not depend on
    // the later state of its parser.
    const XmlDocument first = parser.Parse(u"<first/>");
    for (const std::string& text : refused) {
        EXPECT_EQ(ErrorOf([&] { parser.Parse(BytesOfArray(text)); }), ErrBadDocument) << text;
        EXPECT_EQ(parser.Parse(u"<a>fine</a>").Root().Text(), u"fine");
    }
    EXPECT_EQ(first.Root().QualifiedName(), u"first");
}

TEST(XmlParser, ReadsEveryEncodingOfAPartAndTextInMemory)
{
    XmlParser parser;
    EXPECT_EQ(parser.Parse(BytesOfArray("\xEF\xBB\xBF<a>é😀</a>"sv)).Root().Text(), u"é😀");
    // Text in memory is already UTF-16, so the encoding that it declares has no effect.
    EXPECT_EQ(parser.Parse(u"<?xml version='1.0' encoding='UTF-8'?><a>é😀</a>").Root().Text(), u"é😀");
    // The same characters as UTF-16 bytes, recognized by the byte order mark, which does not
    // become part of the text.
    EXPECT_EQ(parser.Parse(BytesOfArray(u"\uFEFF<a>é😀</a>"sv)).Root().Text(), u"é😀");
    EXPECT_EQ(parser.Parse(BytesOfArray("<?xml version='1.0' encoding='Windows-1251'?><a>\xC0</a>"sv)).Root().Text(),
              u"\u0410");
}

TEST(XmlParser, ReadsATokenOfManyChunks)
{
    // Long enough to reach the parser's handler in many pieces, which have to be joined without
    // loss.
    const std::u16string value(1'000'000, u'v');
    EXPECT_TRUE(XmlParser().Parse(u"<a val='" + value + u"'/>").Root().FindAttribute(attr::val) == value);
}

TEST(RepeatingParser, GivesWhatParsingEachTextWholeGives)
{
    // Reduces a parse to an error code and a string. When parsing fails the string stays empty,
    // and an element without children gives the namespace of the root instead.
    const auto outcome = [](auto&& parser, std::u16string_view text) {
        std::u16string result;
        const ErrorCode code = ErrorOf([&] {
            const XmlDocument document = parser.Parse(text);
            result = CaptureContentControl(document.Root());
            result += document.Root().FindAttribute(attr::id).value_or(u"");
            result += NamespaceUri(document.Root().FirstChild().value_or(document.Root()).Name().Namespace());
        });
        return std::pair(code, result);
    };

    XmlParser parser;
    // One object takes all the texts in turn, so each meets what the earlier ones left behind.
    RepeatingParser repeating(parser);
    // The first four texts open with the same root tag, and the third of them is ill-formed, so
    // the fourth follows a failure. Next, p is not declared at all, and a binding left over from
    // before would wrongly let it pass. In urn:> the bracket is inside a value and does not end
    // the tag.
    for (const std::u16string_view text : {
             u"<p:a xmlns:p='urn:schemas-microsoft-com:vml' xmlns='urn:d'><p:b/>one</p:a>",
             u"<p:a xmlns:p='urn:schemas-microsoft-com:vml' xmlns='urn:d'><p:b xmlns:p='urn:inner'/><c/></p:a>",
             u"<p:a xmlns:p='urn:schemas-microsoft-com:vml' xmlns='urn:d'><p:b></p:a>",
             u"<p:a xmlns:p='urn:schemas-microsoft-com:vml' xmlns='urn:d'><p:b/>two</p:a>",
             u"<a><p:b/></a>",
             u"<a id='1'><b/></a>",
             u"<a xmlns:p='urn:>'><p:b/></a>",
             u"<?xml version='1.0'?><a/>",
             u"<a/>",
             u"<a",
             u"",
         })
        EXPECT_EQ(outcome(repeating, text), outcome(XmlParser(), text));
}

TEST(XmlCapture, KeepsTheSubtreeAndDeclaresWhatIsInScope)
{
    const Xml xml(
        R"(<doc xmlns="urn:default" xmlns:p="urn:outer" xmlns:b="urn:b">before<in xmlns:p="urn:inner">)"
        R"(<p:box id="1">a&lt;<x xmlns:q="urn:q" q:v="&quot;&#9;&amp;">b<y/></x>c<![CDATA[&]]></p:box>after</in></doc>)"sv);

    // The copy takes up the declarations of its ancestors, and for p the nearest one, urn:inner,
    // wins. The CDATA section comes back as escaped text.
    EXPECT_EQ(CaptureContentControl(*xml.Root().FirstChild()->FirstChild()),
              uR"(<p:box xmlns="urn:default" xmlns:b="urn:b" xmlns:p="urn:inner">)"
              uR"(a&lt;<x xmlns:q="urn:q" q:v="&quot;&#9;&amp;">b<y/></x>c&amp;</p:box>)");
}

TEST(XmlCapture, ClosesAContentControlBeforeItsContentAndMakesItTransitional)
{
    // Left open after a space, so that each check can add its own ending. The space is kept in the
    // result.
    const std::string start =
        R"(<x:sdt xmlns:x="http://purl.oclc.org/ooxml/wordprocessingml/main"><x:sdtPr><x:text/></x:sdtPr> )";
    const std::u16string expected =
        uR"(<x:sdt xmlns:x="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><x:sdtPr><x:text/></x:sdtPr> </x:sdt>)";

    // Everything from w:sdtContent on is dropped, including the later sibling, and the end tag is
    // supplied.
    EXPECT_EQ(CaptureContentControl(Xml(start + "<x:sdtContent>text</x:sdtContent><x:later/></x:sdt>").Root()),
              expected);
    EXPECT_EQ(CaptureContentControl(Xml(start + "</x:sdt>").Root()), expected);
}

TEST(TableFlags, ComeFromValAloneOrElseFromTheNamedAttributes)
{
    const auto element = [](const std::string& attributes) {
        return Xml("<w:e " + attributes + NamespaceDeclarations() + "/>");
    };
    const auto cnfStyle = [&](const std::string& attributes) {
        return ReadCnfStyleFlags(element(attributes).Root()).ToWord();
    };
    const auto tblLook = [&](const std::string& attributes) {
        return ReadTblLookFlags(element(attributes).Root()).ToWord();
    };

    // Once val is there, lastRow is ignored. Read as plain binary the digits would be 0x808, so
    // the last four positions do not follow binary order. The next value shows the same, with
    // 0x00A in place of 0x005.
    EXPECT_EQ(cnfStyle("w:lastRow='1' w:val='100000001000'"), 0x804);
    EXPECT_EQ(cnfStyle("w:val='000000000101'"), 0x00A);
    EXPECT_EQ(cnfStyle("w:val='11'"), 0);
    // The value off clears a flag, but an unknown word such as maybe sets it.
    EXPECT_EQ(cnfStyle("w:firstRow='off' w:oddHBand='maybe' w:lastRowFirstColumn='1'"), 0x021);
    EXPECT_EQ(tblLook("w:lastRow='1' w:val='04A0'"), 0x4A0);
    // Three digits instead of four give no flags, just as a cnfStyle value of the wrong length
    // does.
    EXPECT_EQ(tblLook("w:val='4A0'"), 0);
    EXPECT_EQ(tblLook("w:firstRow='0' w:lastColumn='on' w:noHBand='true'"), 0x300);
}

} // namespace
} // namespace zk::test
