// Documents that go in and come out again.
#include "core/text/utf8.h"
#include "support/export.h"
#include "support/fields.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace zk::test {
namespace {

using testing::ElementsAre;

// The second trip reads what the exporter itself wrote, so it also finds what only gets lost when
// that output is imported again.
XmlPackage TwoTrips(const Docx& docx)
{
    return XmlPackage(RoundTripBytes(RoundTripBytes(docx.Build())));
}

TEST(RoundTrip, KeepsTextFormatsAndStyles)
{
    Docx docx(ParagraphXml(RunXml("plain ") + RunXml("loud", "<w:b/><w:color w:val='C00000'/>"),
                           "<w:pStyle w:val='Head'/><w:jc w:val='center'/>") +
              "<w:p/>");
    docx.Styles("<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
                "<w:style w:type='paragraph' w:styleId='Head'><w:name w:val='heading 1'/><w:basedOn w:val='Normal'/>"
                "<w:rPr><w:sz w:val='40'/></w:rPr></w:style>");
    const XmlPackage package = TwoTrips(docx);
    const Xml document = package.Document();
    EXPECT_THAT(document.Values("//w:p"), ElementsAre("plain loud", ""));
    // The style comes back with its name as its id: "Head" went in, and both the paragraph and the
    // style sheet now say "heading 1".
    EXPECT_EQ(document.Value("//w:p[1]//w:pStyle/@w:val"), "heading 1");
    EXPECT_EQ(document.Value("//w:p[1]//w:jc/@w:val"), "center");
    // This collects the properties of both runs. The first has none, so whatever the trips added
    // to it would show here as well.
    EXPECT_EQ(document.Markup("//w:r/w:rPr/*"), "<w:b/><w:color w:val='C00000'/>");
    EXPECT_EQ(package.Part("word/styles.xml").Value("//w:style[@w:styleId='heading 1']//w:sz/@w:val"), "40");
}

TEST(RoundTrip, KeepsTheBordersAndShadingOfAParagraphStyle)
{
    Docx docx(TextParagraph("boxed", "<w:pStyle w:val='Boxed'/>"));
    docx.Styles("<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
                "<w:style w:type='paragraph' w:styleId='Boxed'><w:name w:val='Boxed'/><w:basedOn w:val='Normal'/>"
                "<w:pPr><w:pBdr><w:bottom w:val='single' w:sz='4' w:space='1' w:color='FF0000'/></w:pBdr>"
                "<w:shd w:val='clear' w:color='auto' w:fill='D9D9D9'/></w:pPr></w:style>");
    const XmlPackage package = TwoTrips(docx);
    const Xml styles = package.Part("word/styles.xml");
    EXPECT_EQ(styles.Value("//w:style[@w:styleId='Boxed']//w:bottom/@w:color"), "FF0000");
    EXPECT_EQ(styles.Value("//w:style[@w:styleId='Boxed']//w:shd/@w:fill"), "D9D9D9");
    const Xml document = package.Document();
    // Borders and shading must stay with the style. If they were also written on the paragraph, a
    // later change of the style would no longer reach it.
    EXPECT_EQ(document.Markup("//w:body/w:p[1]/w:pPr/w:pBdr"), "");
    EXPECT_EQ(document.Markup("//w:body/w:p[1]/w:pPr/w:shd"), "");
}

// Word draws a line between neighbours of equal borders only if w:between asks for it, so a line
// that the trips made up would change how the text looks.
TEST(RoundTrip, ParagraphsWithEqualBordersHaveALineBetweenThemOnlyWhereTheyHadOne)
{
    const std::string sides = "<w:top w:val='single' w:sz='4'/><w:bottom w:val='single' w:sz='4'/>";
    const std::string box = "<w:top w:val='single' w:sz='4'/><w:left w:val='single' w:sz='4'/>"
                            "<w:bottom w:val='single' w:sz='4'/><w:right w:val='single' w:sz='4'/>";
    // The values stand in the order top, left, bottom, right, between. Sides that were not given
    // come back as "none", but a missing between, or one of nil or none, gives no fifth value.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {sides, {"single", "none", "single", "none"}},
        {sides + "<w:between w:val='nil'/>", {"single", "none", "single", "none"}},
        {sides + "<w:between w:val='none'/>", {"single", "none", "single", "none"}},
        {sides + "<w:between w:val='single' w:sz='4'/>", {"single", "none", "single", "none", "single"}},
        {box, {"single", "single", "single", "single"}},
    };
    for (const auto& [borders, lines] : cases) {
        // The same paragraph twice in a row, as the line between can matter only for neighbours
        // with equal borders.
        const std::string paragraph = TextParagraph("x", "<w:pBdr>" + borders + "</w:pBdr>");
        const Xml document = TwoTrips(Docx(paragraph + paragraph)).Document();
        for (const std::string number : {"1", "2"})
            EXPECT_EQ(document.Values("//w:body/w:p[" + number + "]//w:pBdr/*/@w:val"), lines) << borders;
    }
}

// Bold is a toggle in styles: set in both the paragraph style and the character style, it cancels
// out. Only the run's own w:b makes the text bold, so it must not be dropped as a repetition of
// the styles.
TEST(RoundTrip, ARunStaysBoldThatSaysSoUnderABoldCharacterStyleInABoldParagraph)
{
    Docx docx(ParagraphXml(RunXml("loud", "<w:rStyle w:val='Strong'/><w:b/>"), "<w:pStyle w:val='Heading3'/>"));
    docx.Styles("<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
                "<w:style w:type='paragraph' w:styleId='Heading3'><w:name w:val='heading 3'/>"
                "<w:basedOn w:val='Normal'/><w:rPr><w:b/></w:rPr></w:style>"
                "<w:style w:type='character' w:styleId='Strong'><w:name w:val='Strong'/><w:rPr><w:b/></w:rPr>"
                "</w:style>");
    EXPECT_EQ(TwoTrips(docx).Document().Markup("//w:r/w:rPr/*"), "<w:rStyle w:val='Strong'/><w:b/>");
}

TEST(RoundTrip, ALinkToAnAddressWithLettersBeyondAsciiKeepsIt)
{
    // %C3%A9 is the UTF-8 form of é, so both strings name the same page.
    const std::string escaped = "https://fr.wikipedia.org/wiki/Caf%C3%A9";
    const std::string plain = "https://fr.wikipedia.org/wiki/Café";
    // The address goes in three ways: escaped in a relationship, plain in a relationship, and
    // escaped in the code of a field. All three have to come out as the same field code with the
    // plain letter.
    Docx docx(ParagraphXml("<w:hyperlink r:id='escaped'>" + RunXml("a") + "</w:hyperlink>") +
              ParagraphXml("<w:hyperlink r:id='plain'>" + RunXml("b") + "</w:hyperlink>") +
              ParagraphXml(FieldXml("HYPERLINK \"" + escaped + "\"", RunXml("c"))));
    docx.RelateExternal("escaped", "hyperlink", escaped).RelateExternal("plain", "hyperlink", plain);
    const std::string instruction = " HYPERLINK \"" + plain + "\" ";
    EXPECT_THAT(TwoTrips(docx).Document().Values("//w:instrText"), ElementsAre(instruction, instruction, instruction));
}

TEST(RoundTrip, KeepsThePropertiesAndThePage)
{
    // The margins all differ, so two that changed places would be noticed below.
    Docx docx(
        "<w:p/><w:sectPr><w:pgSz w:w='16838' w:h='11906' w:orient='landscape'/><w:pgMar w:top='500' w:right='600' "
        "w:bottom='700' w:left='800' w:header='300' w:footer='400' w:gutter='0'/></w:sectPr>");
    // Left open on purpose: the calls below add pid and name before they close the tag.
    const std::string property = "<property fmtid='{D5CDD505-2E9C-101B-9397-08002B2CF9AE}'";
    docx.BeforeBody("<w:background w:color='FFEECC'/>")
        .Settings("<w:displayBackgroundShape/>")
        .CoreProperties("<dc:title>Plan</dc:title><dc:subject>Rivers</dc:subject><cp:keywords>a,b</cp:keywords>"
                        "<dc:creator>Ann</dc:creator>"
                        "<dcterms:created xsi:type='dcterms:W3CDTF'>2020-01-02T03:04:05Z</dcterms:created>")
        .CustomProperties(property + " pid='2' name='Done'><vt:bool>true</vt:bool></property>" + property +
                          " pid='3' name='Rate'><vt:r8>1.5</vt:r8></property>");
    const XmlPackage package = TwoTrips(docx);
    // Takes the children of the root in their order, so an additional property or another order
    // fails too.
    EXPECT_THAT(package.Part("docProps/core.xml").Values("/*/*"),
                ElementsAre("Plan", "Rivers", "a,b", "Ann", "2020-01-02T03:04:05Z"));
    // The types count as well as the values: a bool and a number must not come back as text.
    EXPECT_EQ(package.Part("docProps/custom.xml").Markup("//property/*"), "<vt:bool>true</vt:bool><vt:r8>1.5</vt:r8>");
    const Xml document = package.Document();
    EXPECT_EQ(document.Value("//w:background/@w:color"), "FFEECC");
    EXPECT_THAT(document.Values("//w:pgSz/@*"), ElementsAre("16838", "11906", "landscape"));
    EXPECT_THAT(document.Values("//w:pgMar/@*"), ElementsAre("500", "600", "700", "800", "300", "400", "0"));
}

/// An import and an export of what it gave, with the host's record and protection string changed between the two.
XmlPackage ExportAfterImport(ByteSpan input, const std::function<void(HostSettings&, std::u16string&)>& change)
{
    ImportResult imported = RunImport(input);
    // A local copy that the caller's function may change freely. It is empty if the import gave no
    // string.
    std::u16string protection = TextIn(imported.protectionString).value_or(u"");
    change(imported.settings, protection);
    // The settings get only a pointer into the local string. It must be set after the change,
    // which may move the characters, and the string has to live until RunExport is done.
    imported.settings.protectionText = protection.c_str();
    const ExportResult exported = RunExport(imported.stream, &imported.settings);
    // An EXPECT, as the ASSERT macros return without a value and cannot be used in a function that
    // gives back a package.
    EXPECT_EQ(exported.code, Success);
    return XmlPackage(exported.package);
}

// Leaves the tag open, so that a caller can add the attributes of a password before it closes it
// with "/>". An empty formatting means that the attribute is left out, which is not the same as
// writing it with 0.
std::string ProtectionXml(const std::string& edit, const std::string& formatting, const std::string& enforcement)
{
    return "<w:documentProtection w:edit='" + edit + "'" +
           (formatting.empty() ? "" : " w:formatting='" + formatting + "'") + " w:enforcement='" + enforcement + "'";
}

// Begins with a blank because it is put straight behind the last attribute of ProtectionXml.
constexpr const char* kPassword =
    " w:cryptAlgorithmSid='4' w:cryptSpinCount='10' w:hash='AAECAwQFBgcICQoLDA0ODxAREhM=' w:salt='c2FsdA=='";

TEST(RoundTrip, KeepsAProtectionEnforcedOrNotAsItWas)
{
    // A protection of trackedChanges or none that is not enforced restricts nothing, and is not handed to the host.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"readOnly", "", "0"},  {"readOnly", "", "1"},       {"readOnly", "1", "1"},       {"forms", "", "0"},
        {"forms", "", "1"},     {"forms", "1", "1"},         {"comments", "", "0"},        {"comments", "", "1"},
        {"comments", "1", "1"}, {"trackedChanges", "", "1"}, {"trackedChanges", "1", "1"},
    };
    for (const auto& [edit, formatting, enforcement] : cases) {
        const Docx docx = Docx().Settings(ProtectionXml(edit, formatting, enforcement) + kPassword + "/>");
        const Xml settings = TwoTrips(docx).Part("word/settings.xml");
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:edit"), edit);
        // Value gives "(none)" for an attribute that is not there. So a formatting that was absent
        // has to stay absent and may not turn into "0".
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:formatting"), formatting.empty() ? "(none)" : formatting)
            << edit << " " << enforcement;
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:enforcement"), enforcement);
        // Hash and salt have to come back letter for letter, or the password of the document would
        // no longer fit.
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:hash"), "AAECAwQFBgcICQoLDA0ODxAREhM=");
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:salt"), "c2FsdA==");
    }
}

TEST(RoundTrip, KeepsAProtectionWithoutAPasswordAsWordWritesIt)
{
    // Formatting is free in the host's rights under an enforced protection that leaves it free, but for the kinds
    // whose rights free editing: the string says it for them.
    const std::tuple<std::string, std::string, std::string, std::uint32_t> cases[] = {
        {"comments", "", "1", 0x7D4},        {"comments", "1", "1", 0x6D4}, {"trackedChanges", "", "1", 0x6FF},
        {"trackedChanges", "1", "1", 0x6FF}, {"forms", "", "1", 0x7D7},     {"forms", "1", "1", 0x6D7},
        {"readOnly", "", "0", 0x7D4},
    };
    for (const auto& [edit, formatting, enforcement, rights] : cases) {
        // This serves as the input and as the expected output, so the attributes must also keep
        // their order.
        const std::string written = ProtectionXml(edit, formatting, enforcement) + "/>";
        const ByteBlock input = Docx().Settings(written).Build();
        ImportResult imported = RunImport(input);
        EXPECT_EQ(imported.settings.protectionFlags, rights) << written;
        // The string has no way to leave formatting out and says 0 where the attribute is absent.
        // The export below still has to leave the attribute out again.
        EXPECT_EQ(TextIn(imported.protectionString),
                  FromUtf8("__QZ_PERM__;__QZ_QEV_Begin__;" + edit + ";" + (formatting.empty() ? "0" : formatting) +
                           ";" + enforcement + ";;;;0;;hash;typeAny;;;;;;;;;;;__QZ_QEV_End__;"));

        // The trips are made one by one here, as the result of the first is imported again below
        // to compare its rights and string with those of the second.
        const ByteBlock once = RoundTripBytes(input);
        const ByteBlock twice = RoundTripBytes(once);
        EXPECT_EQ(XmlPackage(once).Part("word/settings.xml").Markup("//w:documentProtection"), written);
        EXPECT_EQ(XmlPackage(twice).Part("word/settings.xml").Markup("//w:documentProtection"), written);
        ImportResult second = RunImport(once);
        ImportResult third = RunImport(twice);
        EXPECT_EQ(second.settings.protectionFlags, rights);
        EXPECT_EQ(TextIn(second.protectionString), TextIn(third.protectionString));
    }
}

// The change touches the flags and not the string, so the two disagree about formatting. There the
// flags win, while the kind of editing still comes from the string.
TEST(RoundTrip, AHostThatChangesFormattingAloneGetsItAndKeepsTheKindOfEditing)
{
    // The host's word is the same for comments and readOnly: only the string can say which of the two it was.
    for (const std::string edit : {"forms", "comments", "readOnly"}) {
        for (const std::string password : {"", kPassword}) {
            for (const std::string formatting : {"", "1"}) {
                const ByteBlock input = Docx().Settings(ProtectionXml(edit, formatting, "1") + password + "/>").Build();
                const XmlPackage package = ExportAfterImport(input, [](HostSettings& settings, std::u16string&) {
                    // Flips the one bit, so formatting that was free becomes restricted and the
                    // other way round. That is why the expectation below is "1" for an absent
                    // attribute and absent for "1".
                    settings.protectionFlags ^= QZ_PROTECT_FREE_FORMATTING;
                });
                const Xml settings = package.Part("word/settings.xml");
                EXPECT_EQ(settings.Value("//w:documentProtection/@w:edit"), edit) << formatting << password;
                EXPECT_EQ(settings.Value("//w:documentProtection/@w:formatting"), formatting.empty() ? "1" : "(none)")
                    << edit << password;
                EXPECT_EQ(settings.Value("//w:documentProtection/@w:enforcement"), "1");
            }
        }
    }
}

TEST(RoundTrip, AProtectionThatRestrictsNothingIsNotWritten)
{
    // A host that protects a document with an empty password, whatever the rights it gives, and a document of kind
    // none without a password. Its formatting restriction is something, and stays.
    GlobalMem handle = GlobalMem::Adopt(EncryptPassword(u""));
    const std::u16string empty = TextIn(handle).value();
    for (const std::uint32_t rights : {0x0u, 0x2u, 0x20u}) {
        const XmlPackage package = ExportAfterImport(Docx(TextParagraph("a")).Build(),
                                                     [&](HostSettings& settings, std::u16string& protection) {
                                                         // The imported document has no protection, so both
                                                         // the string and the flags are replaced, as a host
                                                         // would do that protects it after opening.
                                                         protection = empty;
                                                         settings.protectionFlags = rights | QZ_PROTECT_TEXT_IS_STRING;
                                                     });
        EXPECT_FALSE(package.Part("word/settings.xml").Has("//w:documentProtection")) << rights;
        EXPECT_FALSE(package.Part("word/settings.xml").Has("//qz25:qzProtect")) << rights;
        // The text has to be there, so that the missing protection cannot simply come from an
        // export that lost its content.
        EXPECT_EQ(package.Document().Text("//w:t"), "a");
    }
    // A single trip, from the settings that went in to the markup that comes out.
    const auto once = [](const std::string& formatting) {
        const Docx docx = Docx().Settings(ProtectionXml("none", formatting, "1") + "/>");
        return RoundTrip(docx).Part("word/settings.xml").Markup("//w:documentProtection");
    };
    EXPECT_EQ(once(""), "");
    EXPECT_EQ(once("1"), ProtectionXml("none", "1", "1") + "/>");
}

// Each section has 30 paragraphs of 1000 characters, 90,000 in all, so that the ends of sections
// lie far into the text and an error in their offsets would show.
TEST(RoundTrip, SectionsOfALongTextKeepTheirPagesAndHeaders)
{
    std::string body;
    for (const std::string number : {"1", "2", "3"}) {
        for (int count = 0; count < 30; ++count)
            body += TextParagraph(std::string(1000, number[0]));
        // The number goes into the id of the header and into the page width, so the widths are
        // 11000, 12000 and 13000 and no section can pass for another.
        const std::string section = "<w:sectPr><w:headerReference w:type='default' r:id='h" + number +
                                    "'/><w:pgSz w:w='1" + number + "000' w:h='16000'/></w:sectPr>";
        // A section that is not the last keeps its properties in a paragraph of its own, which
        // adds one to its 30. The properties of the last stand directly in the body.
        body += number == "3" ? section : ParagraphXml("", section);
    }
    Docx docx(body);
    // The ids must be those that the header references above use.
    for (const std::string number : {"1", "2", "3"})
        docx.Header("h" + number, TextParagraph("header " + number));

    const XmlPackage package = TwoTrips(docx);
    const Xml document = package.Document();
    EXPECT_EQ(document.Text("//w:t").size(), 90'000u);
    // Section 1 ends in paragraph 31 and section 2 in paragraph 62, each being 30 paragraphs of
    // text and the one that holds the properties.
    EXPECT_THAT(document.Values("//w:p[31]//w:pgSz/@w:w"), ElementsAre("11000"));
    EXPECT_THAT(document.Values("//w:p[62]//w:pgSz/@w:w"), ElementsAre("12000"));
    std::vector<std::string> headers;
    // The export may give other relationship ids than h1 to h3, so each reference is followed to
    // its part and the headers are compared by their text, in the order of the sections.
    for (const std::string& id : document.Values("//w:headerReference/@r:id"))
        headers.push_back(package.Part(package.TargetOf(id)).Text("//w:t"));
    EXPECT_THAT(headers, ElementsAre("header 1", "header 2", "header 3"));
}

} // namespace
} // namespace zk::test
