#include "support/export.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using namespace std::literals;
using testing::ElementsAre;

std::string Control(const std::string& properties, const std::string& content, const std::string& more = {})
{
    return "<w:sdt><w:sdtPr>" + properties + "</w:sdtPr>" + more + "<w:sdtContent>" + content +
           "</w:sdtContent></w:sdt>";
}

std::string Tagged(const std::string& tag, const std::string& content)
{
    return Control("<w:tag w:val='" + tag + "'/>", content);
}

std::string Cell(const std::string& content)
{
    return "<w:tc><w:tcPr><w:tcW w:w='2000' w:type='dxa'/></w:tcPr>" + content + "</w:tc>";
}

std::string Row(const std::string& left, const std::string& right)
{
    return "<w:tr>" + Cell(TextParagraph(left)) + Cell(TextParagraph(right)) + "</w:tr>";
}

std::string Table(const std::string& rows)
{
    return "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>" + rows + "</w:tbl>";
}

Xml AfterTwoTrips(const std::string& body, Conformance conformance = Conformance::kTransitional)
{
    return XmlPackage(RoundTripBytes(RoundTripBytes(Docx(body, conformance).Build()))).Document();
}

/// For each control "tag:parent>first child:text".
std::vector<std::string> Outline(const Xml& document)
{
    std::vector<std::string> controls;
    for (const std::string& tag : document.Values("//w:sdtPr/w:tag/@w:val")) {
        const std::string sdt = "//w:sdt[w:sdtPr/w:tag/@w:val='" + tag + "']";
        const std::vector<std::string> content = document.Names(sdt + "/w:sdtContent/*");
        controls.push_back(tag + ":" + document.Names(sdt + "/..").at(0) + ">" + (content.empty() ? "" : content[0]) +
                           ":" + document.Text(sdt + "//w:t"));
    }
    return controls;
}

TEST(ContentControls, AreStoredAsAFieldWithTheirXmlAndLock)
{
    const std::string control =
        Control("<w:lock w:val='contentLocked'/>", Control("<w:lock w:val='sdtLocked'/>", RunXml("inner")));

    const auto stream = Import(Docx(ParagraphXml(RunXml("out") + control), Conformance::kStrict));

    EXPECT_FALSE(stream.RunWith(u"out").field);
    const DecodedRun& run = stream.RunWith(u"inner");
    ASSERT_TRUE(run.field);
    EXPECT_EQ(run.fieldKind, FieldKind::kKept);
    EXPECT_EQ(run.fieldSubKind, 2);
    const std::u16string& data = run.field->data;
    EXPECT_TRUE(data.starts_with(u"SDTRUN\0<w:sdt "sv));
    EXPECT_TRUE(data.ends_with(u"<w:sdtPr><w:lock w:val=\"contentLocked\"/></w:sdtPr></w:sdt>\0\0"sv));
    EXPECT_EQ(data.find(u"purl.oclc.org"), data.npos);

    EXPECT_FALSE(ImportBody(ParagraphXml(control), kExchangeAll & ~QZ_EXCHANGE_FIELDS).RunWith(u"inner").field);
}

TEST(ContentControls, KeepEveryKnownPropertyThroughTwoTrips)
{
    const std::string runProperties =
        "<w:rStyle w:val='S'/><w:rFonts w:ascii='A' w:hAnsi='H' w:eastAsia='E' w:cs='C' w:asciiTheme='majorAscii' "
        "w:hAnsiTheme='minorHAnsi' w:eastAsiaTheme='majorEastAsia' w:cstheme='minorBidi'/><w:b/><w:bCs w:val='0'/>"
        "<w:i/><w:iCs/><w:caps/><w:smallCaps/><w:strike/><w:dstrike/><w:outline/><w:shadow/><w:emboss/><w:imprint/>"
        "<w:noProof/><w:snapToGrid/><w:vanish/><w:webHidden/><w:color w:val='FF0000' w:themeColor='text1' "
        "w:themeTint='33' w:themeShade='44'/><w:spacing w:val='1'/><w:w w:val='90'/><w:kern w:val='2'/>"
        "<w:position w:val='3'/><w:sz w:val='20'/><w:szCs w:val='22'/><w:highlight w:val='darkYellow'/>"
        "<w:u w:val='wave' w:color='auto'/><w:effect w:val='lights'/><w:bdr w:val='none' w:sz='4' w:shadow='1'/>"
        "<w:shd w:val='pct12' w:fill='auto' w:themeFill='text2'/><w:fitText w:val='9' w:id='1'/>"
        "<w:vertAlign w:val='subscript'/><w:rtl/><w:cs/><w:em w:val='dot'/><w:lang w:val='de' w:bidi='he'/>"
        "<w:eastAsianLayout w:id='1' w:combine='1' w:combineBrackets='round'/><w:specVanish/><w:oMath/>"
        "<w:rPrChange w:id='1' w:author='Ann'><w:rPr><w:b/></w:rPr></w:rPrChange>";
    const std::string docPart =
        "<w:docPartGallery w:val='G'/><w:docPartCategory w:val=''/><w:docPartUnique w:val='0'/>";
    const std::string items = "<w:listItem w:displayText='One' w:value='1'/><w:listItem w:value='2'/>";
    const std::string cases[] = {
        "<w:rPr>" + runProperties + "</w:rPr>",
        "<w:alias w:val=''/><w:tag w:val='t'/><w:id w:val='-5'/><w:lock w:val='sdtLocked'/>"
        "<w:placeholder><w:docPart w:val='P'/></w:placeholder><w:temporary w:val='false'/><w:showingPlcHdr w:val='0'/>"
        "<w:dataBinding w:prefixMappings='m' w:xpath='/x' w:storeItemID='{1}'/><w:label w:val='2'/>"
        "<w:tabIndex w:val='3'/><w15:color w:val='00FF00'/><w15:appearance w15:val='hidden'/>"
        "<w15:webExtensionCreated w:val='0'/><w15:webExtensionLinked w15:val='1'/><w:text/>",
        "<w15:dataBinding w:xpath='/x' w:storeItemID='{1}'/><w15:repeatingSection><w15:sectionTitle w:val='T'/>"
        "<w15:doNotAllowInsertDeleteSection w:val='1'/></w15:repeatingSection>",
        "<w:comboBox w:lastValue='1'>" + items + "</w:comboBox>",
        "<w:dropDownList>" + items + "</w:dropDownList>",
        "<w:date w:fullDate='2020-01-02T00:00:00Z'><w:dateFormat w:val='d'/><w:lid w:val='en-US'/>"
        "<w:storeMappedDataAs w:val='dateTime'/><w:calendar w:val='hijri'/></w:date>",
        "<w:docPartObj>" + docPart + "</w:docPartObj>",
        "<w:docPartList>" + docPart + "</w:docPartList>",
        "<w14:checkbox><w14:checked w14:val='1'/><w14:checkedState w14:val='2612' w14:font='F'/>"
        "<w14:uncheckedState w14:val='2610'/></w14:checkbox>",
        "<w:bibliography/>",
        "<w:citation/>",
        "<w:equation/>",
        "<w:group/>",
        "<w:picture/>",
        "<w:richText/>",
        "<w14:entityPicker/>",
        "<w15:repeatingSectionItem/>",
    };
    const std::string end = "<w:sdtEndPr><w:rPr><w:i/></w:rPr></w:sdtEndPr>";
    for (const std::string& properties : cases) {
        for (const Conformance conformance : {Conformance::kTransitional, Conformance::kStrict}) {
            const Xml document = AfterTwoTrips(ParagraphXml(Control(properties, RunXml("x"), end)), conformance);
            EXPECT_EQ(document.Markup("//w:sdtPr/*"), properties);
            EXPECT_EQ(document.Markup("//w:sdtEndPr"), end);
        }
    }
}

TEST(ContentControls, LeaveBehindWhatIsUnknownOrInvalid)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<w:text w:multiLine='1'/><w:richText/><w:p/><x:y xmlns:x='urn:x'/>", "<w:text/>"},
        {"<w:text/> <w:id w:val='1'/> <w:tag val='t'/><w:id w:val='2'/>",
         "<w:tag w:val='t'/><w:id w:val='1'/><w:text/>"},
        {"<w:lock w:val='SDTLOCKED'/><w:id w:val=''/><w:placeholder/>", "<w:lock/>"},
        {"<w:rPr><w:b w:val='off'/><w:bdr w:val='apples'/><w:rFonts w:hint='cs'/></w:rPr>",
         "<w:rPr><w:b w:val='false'/><w:rFonts/></w:rPr>"},
        {"<w14:checkbox><w14:checked w14:val='on'/></w14:checkbox>", "<w14:checkbox><w14:checked/></w14:checkbox>"},
        {"<w:comboBox w:lastValue='" + std::string(65534, 'v') + "'><w:listItem w:value='1'/></w:comboBox>",
         "<w:comboBox><w:listItem w:value='1'/></w:comboBox>"},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(RoundTripBody(ParagraphXml(Control(stored, RunXml("x")))).Markup("//w:sdtPr/*"), written);
}

TEST(ContentControls, StandAroundWhatTheyStoodAround)
{
    const std::string a = TextParagraph("a"), b = TextParagraph("b");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {ParagraphXml(RunXml("o") + Tagged("1", RunXml("a") + RunXml("b", "<w:b/>")) + Tagged("2", RunXml("c")) +
                      RunXml("o") + Tagged("3", "")),
         {"1:w:p>w:r:ab", "2:w:p>w:r:c", "3:w:p>:"}},
        {Tagged("1", a + b) + Tagged("2", Tagged("inner", a)) + b, {"1:w:body>w:p:ab", "2:w:body>w:p:a"}},
        {Tagged("1", a) + ParagraphXml(Tagged("2", RunXml("x"))), {"1:w:body>w:p:a", "2:w:p>w:r:x"}},
        {a + Tagged("empty", "") + Tagged("1", b) + a, {"1:w:body>w:p:b"}},
        {Tagged("1", a + "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>" + b) + a, {"1:w:body>w:p:ab"}},
        {a + Tagged("last", b), {"last:w:body>w:p:b"}},
        {Tagged("1", Table(Row("a", "b") + Row("c", "d"))) + a, {"1:w:body>w:tbl:abcd"}},
        {Tagged("1", a + Table(Row("b", "c")) + a) + b, {"1:w:body>w:p:abca"}},
        {Table(Row("a", "b") + Tagged("1", Row("c", "d")) + Tagged("2", Row("e", "f") + Row("g", "h"))) + a,
         {"1:w:tbl>w:tr:cd", "2:w:tbl>w:tr:ef"}},
        {Table("<w:tr>" + Tagged("1", Cell(a)) + Tagged("2", Cell(b + b)) + "</w:tr>") + a,
         {"1:w:tr>w:tc:a", "2:w:tr>w:tc:bb"}},
        {Table("<w:tr>" + Cell(Tagged("1", a)) + Cell(a + Tagged("2", b)) + "</w:tr>") + a,
         {"1:w:tc>w:p:a", "2:w:tc>w:p:b"}},
    };
    for (const auto& [body, outline] : cases)
        EXPECT_EQ(Outline(AfterTwoTrips(body)), outline) << body;
}

TEST(ContentControls, StayOpenAcrossTheBlocksOfALongStory)
{
    std::string paragraphs;
    for (int i = 0; i < 500; ++i)
        paragraphs += TextParagraph(std::string(99, 'x'));

    const Xml document = RoundTripBody(Tagged("long", paragraphs) + Tagged("next", TextParagraph("y")));

    EXPECT_THAT(document.Values("/w:document/w:body/w:sdt//w:tag/@w:val"), ElementsAre("long", "next"));
    EXPECT_EQ(document.Count("//w:sdt[1]/w:sdtContent/w:p"), 500u);
}

TEST(ContentControls, AHostsControlIsPlacedWhereItFitsAndABadOneCostsOnlyItself)
{
    const auto data = [](std::u16string keyword, std::u16string tag) {
        return keyword + u"\0junk<sdt><sdtPr><tag val='"s + tag + u"'/></sdtPr></sdt>\0"s;
    };
    const struct {
        std::uint16_t first, length;
        std::u16string data;
    } fields[] = {
        {1, 1, u"SDTRUN\0<sdt><sdtPr>\0"s},      {2, 1, u"SDTRUN\0<sdt/>\0"s},
        {3, 1, u"SDTRUN\0<sdt><sdtPr/></sdt>"s}, {4, 7, data(u" sdtblock ", u"partial")},
        {13, 1, data(u"SDTBLOCK", u"short")},    {16, 2, data(u"SDTCELL", u"cell")},
    };
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"1234\nabc\nde\nfg\nh\ni");
    for (const auto& field : fields) {
        HostRun& run = SplitRun(block, field.first, field.length);
        run.fieldId = field.first;
        run.fieldKind = FieldKind::kKept;
        block.fields.push_back({.id = field.first, .kind = FieldKind::kKept, .data = field.data});
    }

    const Xml document = Export(stream).Document();

    EXPECT_EQ(document.Text("//w:t"), "1234abcdefghi");
    EXPECT_THAT(Outline(document), ElementsAre("partial:w:body>w:p:abc", "short:w:p>w:r:f", "cell:w:body>w:p:h"));
}

TEST(ContentControls, AreKeptOnBothSidesOfATableThatStartsInsideAParagraph)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"abcd\ne");
    block.cellFormats.resize(1);
    HostTableRecord& table = block.tables.emplace_back();
    table.rowCount = table.cellsPerRow = 1;
    table.cells.push_back({3, 5, 0, 1000, 1, {}, 0});
    for (const std::uint16_t first : {std::uint16_t{1}, std::uint16_t{3}}) {
        HostRun& run = SplitRun(block, first, 2);
        run.fieldId = first;
        run.fieldKind = FieldKind::kKept;
        block.fields.push_back({.id = first, .kind = FieldKind::kKept, .data = u"SDTRUN\0<sdt><sdtPr/></sdt>\0"s});
    }

    EXPECT_THAT(Export(stream).Document().Values("//w:sdt//w:t"), ElementsAre("ab", "cd"));
}

} // namespace
} // namespace zk::test
