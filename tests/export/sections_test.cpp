// Section breaks, page set-up, and which section shows which header and footer.
#include "export/source/host_document.h"
#include "support/export.h"
#include "support/system.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using enum HeaderFooterSlot;
using testing::ElementsAre;

/// One paragraph for each section, whose page is as many thousand twips wide as its number plus 10.
struct Sections {
    // The block has count - 1 marks and so count paragraphs, which is why count must be at least
    // 1. A span is a section number with its first and last position, counted from 1; here each
    // covers one position, the last one being the end of the text.
    explicit Sections(std::uint16_t count)
    {
        HostBlock& block = stream.AddBlock(std::u16string(count - 1u, kParagraphMark));
        for (std::uint16_t number = 1; number <= count; ++number) {
            block.sectionSpans.push_back({number, number, number});
            all.push_back(&stream.AddSection());
            // The widths, 11000 for section 1 and so on, differ on purpose: HeadersOf finds a
            // section by its width.
            all.back()->page.pageWidth = (10 + number) * 1000;
        }
    }

    // Sections count from 1, as in the spans and in the references between sections.
    HostSection& operator[](std::size_t number) { return *all[number - 1]; }
    void Set(std::size_t number, HeaderFooterSlot slot, std::u16string_view text)
    {
        stream.SetStory((*this)[number], slot, MakeBlock(text));
    }

    StreamBuilder stream;
    // Points to sections that belong to the stream.
    std::vector<HostSection*> all;
};

/// For each section, "type=text" of each header that it names.
std::vector<std::string> HeadersOf(const XmlPackage& package)
{
    // Each header adds "type=text" and a space. "default= " is thus a header that is there but
    // empty, while an empty line is a section that names none and, in this format, goes on with
    // the header of the section before it.
    const Xml document = package.Document();
    std::vector<std::string> sections;
    for (const std::string& width : document.Values("//w:pgSz/@w:w")) {
        const std::string references = "//w:pgSz[@w:w='" + width + "']/../w:headerReference";
        std::string& line = sections.emplace_back();
        for (const std::string& type : document.Values(references + "/@w:type")) {
            const std::string id = document.Value(references + "[@w:type='" + type + "']/@r:id");
            line += type + "=" + package.Part(package.TargetOf(id)).Text("//w:t") + " ";
        }
    }
    return sections;
}

TEST(ExportSections, FinalSectionWithoutAParagraphKeepsItsHeader)
{
    Docx docx("<w:p><w:pPr><w:sectPr/></w:pPr></w:p>"
              "<w:sectPr><w:headerReference w:type='default' r:id='h'/><w:pgSz w:w='9000'/></w:sectPr>");
    // Contains leaves open how many sections come back; what counts is that one of them still has
    // the header.
    EXPECT_THAT(HeadersOf(RoundTrip(docx.Header("h", ParagraphXml(RunXml("top"))))), testing::Contains("default=top "));
}

TEST(ExportSections, EachSectionEndsWithItsOwnPageWhereverTheBlocksAreCut)
{
    StreamBuilder stream;
    for (int width = 11000; width <= 15000; width += 1000)
        stream.AddSection().page.pageWidth = width;
    // Section 1 has positions 1 and 2, "a" and its mark; section 2 has 3 to 5, where 5 is the end
    // of the block. Sections 2 and 4 go on into the next block, so a break may not be written
    // merely because a block ends.
    stream.AddBlock(u"a\nb\n").sectionSpans = {{1, 1, 2}, {2, 3, 5}};
    stream.AddBlock(u"b\nc\n").sectionSpans = {{2, 1, 2}, {3, 3, 4}, {4, 5, 5}};
    stream.AddBlock(u"d\n").sectionSpans = {{4, 1, 3}};
    stream.AddBlock(u"e").sectionSpans = {{5, 1, 2}};

    const Xml document = Export(stream).Document();
    // Each of the four sections that another one follows ends with an empty paragraph. The last
    // section's set-up stands in the body itself, not in a paragraph.
    EXPECT_THAT(document.Values("//w:p"), ElementsAre("a", "", "b", "b", "", "c", "", "d", "", "e"));
    EXPECT_THAT(document.Values("//w:p//w:pgSz/@w:w"), ElementsAre("11000", "12000", "13000", "14000"));
    EXPECT_THAT(document.Values("//w:body/w:sectPr/w:pgSz/@w:w"), ElementsAre("15000"));
}

TEST(ExportSections, WritesEveryPropertyInTheSchemasOrder)
{
    Sections sections(1);
    HostSection& section = sections[1];
    // The margins are left, top, right and bottom. The bottom one is not given and comes out as
    // the default 1440.
    section.page = {300, 310, 400, 410, 16000, 9000, {100, 200, 300, kNotGiven}, SectionFlag::kLandscape};
    section.page.flags.Set(SectionFlag::kContinuous);
    section.columns = {.count = 2, .separator = 15};
    section.columnWidths = {5000, 6000};
    section.columnSpacings = {700};
    // Sides run in the same order as the margins, and a width of 0 writes no border. Taken as
    // twips, a width of 2 is 0.8 eighths of a point and becomes 1, and 700 would be 280 but stops
    // at 255. A distance of 700 is 35 points and stops at 31; 30 is 1.5 and becomes 2.
    section.pageBorders = {
        .widths = {0, 2, 0, 700}, .distances = {0, 700, 0, 30}, .flags = PageBorderFlag::kNotFirstPage};
    section.pageBorders->flags.Set(PageBorderFlag::kSurroundsFooter);
    HostBlock footer = MakeBlock(u"7");
    footer.fields = {{1, FieldKind::kPageNumber, 0x30007, {}}};
    sections.stream.SetStory(section, kFirstFooter, footer);

    const XmlPackage package = Export(sections.stream);
    const std::string id = package.Document().Value("//w:footerReference/@r:id");
    EXPECT_EQ(package.TargetOf(id), "word/footer0001_first.xml");
    // Comparing the markup as one string checks the order of the elements along with their values.
    EXPECT_EQ(package.Document().Markup("//w:sectPr/*"),
              "<w:footerReference w:type='first' r:id='" + id +
                  "'/><w:type w:val='continuous'/>"
                  "<w:pgSz w:w='16000' w:h='9000' w:orient='landscape'/>"
                  "<w:pgMar w:top='200' w:right='300' w:bottom='1440' w:left='100' w:header='300' w:footer='410' "
                  "w:gutter='0'/>"
                  "<w:pgBorders w:display='notFirstPage' w:offsetFrom='page'>"
                  "<w:top w:val='single' w:sz='1' w:space='31' w:color='auto'/>"
                  "<w:bottom w:val='single' w:sz='255' w:space='2' w:color='auto'/></w:pgBorders>"
                  "<w:pgNumType w:start='7'/><w:cols w:equalWidth='0' w:num='2' w:sep='1'>"
                  "<w:col w:w='5000' w:space='700'/><w:col w:w='6000' w:space='0'/></w:cols><w:titlePg/>");
    // The settings name what the borders leave out, so the flag for the footer shows up as the
    // absence of its element.
    EXPECT_THAT(package.Part("word/settings.xml").Names("/w:settings/*[1]"),
                ElementsAre("w:bordersDoNotSurroundHeader"));
    EXPECT_FALSE(package.Part("word/settings.xml").Has("//w:bordersDoNotSurroundFooter"));
}

TEST(ExportSections, ColumnsBeyondTheLimitGoIntoTheLast)
{
    Sections sections(2);
    sections[1].columns = {.count = 3, .spacing = 400};
    sections[2].page.flags = {};
    sections[2].columns.count = 47;
    // The columns 45, 46 and 47 become one of 3 * 100 = 300; the two gaps of 10 between them are
    // not added.
    sections[2].columnWidths.assign(47, 100);
    sections[2].columnSpacings.assign(46, 10);
    const Xml document = Export(sections.stream).Document();
    EXPECT_EQ(document.Markup("//w:p//w:cols"), "<w:cols w:space='400' w:num='3'/>");
    EXPECT_EQ(document.Count("//w:cols[@w:num='45']/w:col"), 45u);
    EXPECT_EQ(document.Markup("//w:col[45]"), "<w:col w:w='300' w:space='0'/>");
}

TEST(ExportSections, ThePageComesFromTheSettingsThenTheStreamThenTheDefaults)
{
    StreamBuilder stream;
    stream.AddBlock(u"");
    stream.docData.page.pageWidth = 7000;
    stream.docData.page.pageHeight = 0;
    // The left margin of 4000 from the stream and the right one of 3000 from the settings use up
    // the whole width of 7000, and both come out as 0. The top is 600 because the settings go
    // before the stream's 500, and the height of 0 gives way to the default 15840.
    stream.docData.page.margins = {4000, 500, 500, kNotGiven};
    HostSettings settings = MakeExportSettings();
    settings.rightMargin = 3000;
    settings.topMargin = 600;
    const Xml document = Export(stream, &settings).Document();
    EXPECT_THAT(document.Values("//w:pgSz/@*"), ElementsAre("7000", "15840"));
    EXPECT_THAT(document.Values("//w:pgMar/@*"), ElementsAre("600", "0", "1440", "0", "567", "567", "0"));
}

TEST(ExportSections, TakesAShortSectionEntry)
{
    StreamBuilder builder;
    builder.AddBlock(u"x").sectionSpans = {{1, 1, 2}};
    ByteBlock stream = builder.Build();
    ByteWriter out(stream);
    // The stream ends with the number of sections, which is set to 1 here. This has to come before
    // the entry is appended, because the place is worked out from the present end.
    out.Patch(stream.size() - sizeof(U16), U16(1));
    SectionEntryHead head{16, 16};
    head.page.headerDistance = 333;
    // Only the first 16 bytes of the head are written, the size that it states. The header
    // distance lies within them; the other values come from the defaults.
    out.WriteBytes(BytesOf(head).first(16));
    EXPECT_THAT(XmlPackage(RunExport(stream).package).Document().Values("//w:pgMar/@*"),
                ElementsAre("1440", "1800", "1440", "1800", "333", "567", "0"));
}

TEST(ExportHeaders, AreInheritedLinkedOrStopped)
{
    Sections sections(6);
    // Section 1 has nothing before it to inherit. Section 3 inherits and so names no header, while
    // section 4 does neither and needs an empty one to stop "two". Section 5 reaches "two" through
    // 6 and 2, and section 6 then names none because it shows the same as 5.
    sections[1].page.flags.Set(SectionFlag::kInheritAll);
    sections.Set(2, kHeader, u"two");
    sections[3].page.flags.Set(SectionFlag::kInheritHeader);
    sections[5].slots[kHeader].reference = 6;
    sections[6].slots[kHeader].reference = 2;
    const XmlPackage package = Export(sections.stream);
    EXPECT_THAT(HeadersOf(package), ElementsAre("", "default=two ", "", "default= ", "default=two ", ""));
    EXPECT_EQ(package.Part("word/header0004.xml").Count("/w:hdr/w:p"), 1u);
    EXPECT_FALSE(package.Part("word/settings.xml").Has("//w:evenAndOddHeaders"));
}

TEST(ExportHeaders, LinksThatGoRoundShowNothing)
{
    Sections sections(3);
    // Section 1 leads into a ring of 2 and 3 that it is not part of, so following the links must
    // end even when they never come back to the start.
    sections[1].slots[kHeader].reference = 2;
    sections[2].slots[kHeader].reference = 3;
    sections[3].slots[kHeader].reference = 2;
    EXPECT_THAT(HeadersOf(Export(sections.stream)), ElementsAre("", "", ""));
}

TEST(ExportHeaders, ALinkToNoSectionShowsNothing)
{
    // Also behind another link, and beside a footer of its own, which stays.
    Sections sections(4);
    sections.Set(1, kHeader, u"one");
    sections[2].slots[kHeader].reference = 9;
    sections.Set(2, kFooter, u"foot");
    sections.Set(3, kHeader, u"three");
    // Section 4 links to 2, whose own link leads nowhere, and gets an empty header so that "three"
    // does not go on.
    sections[4].slots[kHeader].reference = 2;
    const XmlPackage package = Export(sections.stream);
    EXPECT_THAT(HeadersOf(package), ElementsAre("default=one ", "default= ", "default=three ", "default= "));
    // One is the footer of section 2, the other the empty one that stops it in section 3.
    EXPECT_EQ(package.Document().Count("//w:footerReference"), 2u);
}

TEST(ExportHeaders, TheOrdinaryOneStandsInOnEvenAndFirstPages)
{
    Sections sections(4);
    sections.Set(1, kHeader, u"one");
    sections.Set(1, kFirstFooter, u"foot");
    sections.Set(2, kEvenHeader, u"even");
    sections.Set(4, kFirstFooter, u"foot");
    const XmlPackage package = Export(sections.stream);
    // Even pages are a setting of the whole document, so section 1 needs an even header once
    // section 2 has one. A footer for the first page makes that page special, so it needs a header
    // too: "one" in section 1, and an empty one in section 4, which would otherwise show the "one"
    // of section 1.
    EXPECT_THAT(HeadersOf(package),
                ElementsAre("even=one default=one first=one ", "even=even default= ", "even= ", "first= "));
    EXPECT_TRUE(package.Part("word/settings.xml").Has("//w:evenAndOddHeaders"));
}

TEST(ExportHeaders, TheHostsWindowMeasuresABlock)
{
    // Plays the host: it gets the block as a stream in global memory and a rectangle whose right
    // edge is the width, and answers by filling in top and bottom.
    const TestWindow window([](std::uint32_t message, std::uintptr_t handle, void* record) -> std::intptr_t {
        auto& extent = *static_cast<QZ_Rect*>(record);
        EXPECT_EQ(message, QZ_MSG_MEASURE_TEXT);
        EXPECT_EQ(DecodeStream(GlobalMem::FromHandle(reinterpret_cast<QZ_Memory>(handle)).Lock()).text, u"footer");
        extent.top = 10;
        extent.bottom = extent.right / 10;
        return 1;
    });
    const ByteBlock stream = Sections(1).stream.Build();
    HostSettings settings = MakeExportSettings();
    EXPECT_EQ(exp::SetupExportDocument(stream, &settings).MeasureByHost(MakeBlock(u"footer"), 5000), 0);
    settings.editorWindow = window.Handle();
    // The width of 5000 gives a bottom of 500, less the top of 10. For a width of 0 the same sum
    // would be -10, yet the height is 0, as it is without a window.
    EXPECT_EQ(exp::SetupExportDocument(stream, &settings).MeasureByHost(MakeBlock(u"footer"), 5000), 490);
    EXPECT_EQ(exp::SetupExportDocument(stream, &settings).MeasureByHost(MakeBlock(u"footer"), 0), 0);
}

} // namespace
} // namespace zk::test
