// Sections, their page set-up, and the headers and footers that they show.
#include "support/import.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;
using enum HeaderFooterSlot;

std::string Section(const std::string& properties = {})
{
    return "<w:sectPr>" + properties + "</w:sectPr>";
}

/// A paragraph for each section.
std::string Sections(const std::vector<std::string>& properties)
{
    std::string body;
    // The last section's properties belong to the body, the others to the last paragraph of their
    // section. The list must not be empty, because back() needs an element.
    for (std::size_t i = 0; i + 1 < properties.size(); ++i)
        body += TextParagraph("text", Section(properties[i]));
    return body + TextParagraph("text") + Section(properties.back());
}

std::string Reference(const std::string& kind, const std::string& type, const std::string& id)
{
    return "<w:" + kind + "Reference w:type='" + type + "' r:id='" + id + "'/>";
}

HostSection ImportSection(const std::string& properties)
{
    return ImportBody("<w:p/>" + Section(properties)).sections.at(0);
}

template <class Side>
auto ValuesOf(const HostSides<Side>& sides)
{
    // The order is left, top, right, bottom, and the lists of expected values below follow it.
    return std::vector{sides.left.Get(), sides.top.Get(), sides.right.Get(), sides.bottom.Get()};
}

TEST(Sections, ABreakTakesThePlaceOfAnEmptyParagraphUnlessItsSectionWouldBeEmpty)
{
    const std::string emptyBreak = ParagraphXml("", Section());
    // The first break has nothing before it, so its paragraph stays as the section's only content.
    // The break behind "a" closes a section that has text, and its empty paragraph vanishes. The
    // one after that would again leave an empty section and is kept. The break on "b" sits in a
    // paragraph with text, which stays.
    const DecodedStream stream = ImportBody(emptyBreak + TextParagraph("a") + emptyBreak + emptyBreak +
                                            TextParagraph("b", Section()) + TextParagraph("c") + Section());
    EXPECT_EQ(stream.sections.size(), 5u);
    EXPECT_THAT(TextsOf(stream.blocks[0], stream.blocks[0].sectionSpans),
                ElementsAre(u"\n", u"a\n", u"\n", u"b\n", u"c\n"));
}

TEST(Sections, OnlyTheMainTextOutsideTablesHasThem)
{
    const std::string withBreak = TextParagraph("x", Section());
    Docx docx("<w:tbl><w:tr><w:tc>" + withBreak + "</w:tc></w:tr></w:tbl><w:p/>" +
              Section(Reference("header", "default", "h")));
    // The breaks in the table cell and in the header do not count, which leaves the body's own
    // section.
    EXPECT_EQ(Import(docx.Header("h", withBreak + Section())).sections.size(), 1u);
}

TEST(Sections, ThePageIsFittedAndTheFirstOneGoesToTheHost)
{
    // In the first section 1in is 1440 twips, the top of -20 turns positive and the header
    // distance of 8000 gives way to 720. In the second a width of 0 becomes 12240, which 7000 +
    // 6000 exceeds, so both side margins drop to 0. In the third the two margins add up to more
    // than a 32-bit int can hold, and the left one still has to come out as 0. In the fourth 70000
    // is cut to 32767, the largest signed 16-bit value.
    const ImportResult result = RunImport(
        Docx(Sections({"<w:pgSz w:w='16838' w:h='11906' w:orient='landscape'/>"
                       "<w:pgMar w:left='1in' w:top='-20' w:right='300' w:bottom='400' w:header='8000' w:footer='9'/>",
                       "<w:type w:val='continuous'/><w:pgNumType w:start='5'/><w:pgSz w:w='0' w:h='1400'/>"
                       "<w:pgMar w:left='7000' w:right='6000' w:top='100' w:bottom='100' w:header='700'/>",
                       "<w:pgSz w:w='200000'/><w:pgMar w:left='70000' w:right='2147483647'/>",
                       "<w:pgSz w:w='200000'/><w:pgMar w:left='70000'/>"}))
            .Build());
    const HostSettings& host = result.settings;
    EXPECT_EQ(std::pair(+host.pageWidth, +host.pageHeight), std::pair(16838u, 11906u));
    EXPECT_THAT((std::vector{+host.leftMargin, +host.topMargin, +host.rightMargin, +host.bottomMargin}),
                ElementsAre(1440, 20, 300, 400));

    const std::vector<HostSection> sections = DecodeStream(result.stream).sections;
    using enum SectionFlag;
    EXPECT_TRUE(sections[0].page.flags.HasAll({kLandscape, kNewPage, kContinuePageNumbers}));
    EXPECT_EQ(sections[0].page.headerDistance, 720);
    EXPECT_EQ(sections[0].page.footerDistance, 9);

    // Flags are compared whole here, so an unexpected extra one would fail as well. The start
    // number 5 is what asks for a restart; the first section, without one, continues.
    EXPECT_EQ(sections[1].page.flags, (Flags{kPortrait, kContinuous, kEqualColumns, kRestartPageNumbers}));
    EXPECT_EQ(sections[1].page.pageWidth, 12240);
    EXPECT_THAT(ValuesOf(sections[1].page.margins), ElementsAre(0, 100, 0, 100));
    EXPECT_EQ(sections[1].page.headerDistance, 0);

    EXPECT_EQ(sections[2].page.margins.left, 0);
    EXPECT_EQ(sections[3].page.margins.left, 32767);
}

TEST(Sections, ANegativeTopOrBottomMarginKeepsItsDistanceFromTheEdge)
{
    // A negative top or bottom turns positive, but a negative left or right becomes 0. In the
    // second case 8000 + 7900 is more than the default page has, so both drop to 0 while the sides
    // stay at 1440. The smallest int has no positive counterpart and also ends as 0.
    for (const auto& [margins, expected] : {
             std::pair{"w:top='-1440' w:bottom='-720' w:left='-300' w:right='-1'", std::vector{0, 1440, 0, 720}},
             {"w:top='-8000' w:bottom='7900'", {1440, 0, 1440, 0}},
             {"w:top='-2147483648' w:bottom='0'", {1440, 0, 1440, 0}},
         }) {
        const HostSection section = ImportSection("<w:pgMar " + std::string(margins) + "/>");
        EXPECT_THAT(ValuesOf(section.page.margins), testing::ElementsAreArray(expected)) << margins;
    }
}

TEST(Sections, Columns)
{
    const HostSection equal = ImportSection("<w:cols w:num='60' w:space='300' w:sep='1'/>");
    // The count is cut from 60 to 45.
    EXPECT_EQ(equal.columns.count, 45);
    EXPECT_EQ(equal.columns.spacing, 300);
    EXPECT_EQ(equal.columns.separator, 15);

    // The widths come from the w:col elements, not from w:num. The one of width 0 is dropped along
    // with its spacing, and two columns leave one gap between them.
    const HostSection unequal = ImportSection("<w:cols w:num='9' w:equalWidth='0'><w:col w:w='2000' w:space='100'/>"
                                              "<w:col w:w='0' w:space='1'/><w:col w:w='5000'/></w:cols>");
    EXPECT_FALSE(unequal.page.flags.Has(SectionFlag::kEqualColumns));
    EXPECT_THAT(unequal.columnWidths, ElementsAre(2000, 5000));
    EXPECT_THAT(unequal.columnSpacings, ElementsAre(100));

    // Unequal columns without a single w:col fall back to one column marked as equal, whatever
    // w:num says.
    const HostSection none = ImportSection("<w:cols w:num='3' w:equalWidth='0'/>");
    EXPECT_EQ(none.columns.count, 1);
    EXPECT_TRUE(none.page.flags.Has(SectionFlag::kEqualColumns));
}

TEST(Sections, PageBorders)
{
    Docx docx("<w:p/>" + Section("<w:pgBorders w:display='notFirstPage' w:offsetFrom='page'>"
                                 "<w:top w:val='single' w:sz='8' w:space='24' w:color='FF0000'/>"
                                 "<w:right w:val='apples' w:sz='10' w:space='1' w:color='auto'/></w:pgBorders>"));
    const PageBorderRecord borders =
        Import(docx.Settings("<w:bordersDoNotSurroundHeader/>")).sections.at(0).pageBorders.value();
    // A line border's size is in eighths of a point, so 8 is 1 pt or 20 twips. An art border such
    // as apples is measured in whole points, so 10 becomes 200. Spaces are in points too: 24 gives
    // 480.
    EXPECT_THAT(ValuesOf(borders.widths), ElementsAre(0, 20, 200, 0));
    EXPECT_THAT(ValuesOf(borders.distances), ElementsAre(0, 480, 20, 0));
    EXPECT_THAT(ValuesOf(borders.colors), ElementsAre(kHostAutoColor, 0x0000FF, kHostAutoColor, kHostAutoColor));
    EXPECT_EQ(borders.flags, (Flags{PageBorderFlag::kSurroundsFooter, PageBorderFlag::kNotFirstPage}));
}

/// What a slot shows in each section: its own text, "^" for the previous section's, or the number of a section.
std::vector<std::u16string> Shown(const DecodedStream& stream, HeaderFooterSlot slot)
{
    std::vector<std::u16string> shown;
    for (std::size_t i = 0; i < stream.sections.size(); ++i) {
        const HostSection& section = stream.sections[i];
        // Section numbers count from one, with 0 for no reference, and a single character shows
        // them correctly only up to 9. The reference is looked at before the inherit flag, which
        // means nothing in the first section.
        if (section.slots[slot].reference != 0)
            shown.emplace_back(1, static_cast<char16_t>(u'0' + section.slots[slot].reference));
        else if (i > 0 && section.page.flags.Has(kSlotBits[slot].inherit))
            shown.emplace_back(u"^");
        else
            shown.push_back(stream.Story(i, slot).text);
    }
    return shown;
}

TEST(HeadersAndFooters, SectionsThatNameTheSamePartShareItsStory)
{
    const std::string a = Reference("footer", "default", "a");
    const std::string b = Reference("footer", "default", "b");
    Docx docx(Sections({a, a, b, a, a, "", b}));
    docx.Footer("a", TextParagraph("A") + TextParagraph("A")).Footer("b", TextParagraph("B"));
    // The second section repeats the first and simply inherits. After "b" the part "a" returns as
    // a reference to section 1, and the fifth section repeats that reference instead of
    // inheriting. The sixth names no footer and inherits; the last refers to section 3.
    EXPECT_THAT(Shown(Import(docx), kFooter), ElementsAre(u"A\nA", u"^", u"B", u"1", u"1", u"^", u"3"));
}

TEST(HeadersAndFooters, APartIsNotReadAnewForEverySpellingOfItsName)
{
    constexpr std::size_t kSpellings = 10;
    std::vector<std::string> references;
    while (references.size() < kSpellings)
        references.push_back(Reference("header", "default", std::to_string(references.size())));
    // The name contains ten backslashes, and each relationship writes a different one as a slash,
    // giving ten targets for one part. The part is read for the first eight sections; the last two
    // refer to the story of section 1.
    const std::string name = "h" + std::string(kSpellings, '\\') + "h.xml";
    Docx docx(Sections(references));
    docx.Part(name, "<w:hdr" + NamespaceDeclarations() + ">" + TextParagraph("A") + "</w:hdr>");
    for (std::size_t index = 0; index < kSpellings; ++index)
        docx.Relate(std::to_string(index), "header", "/" + std::string(name).replace(1 + index, 1, "/"));
    EXPECT_THAT(Shown(Import(docx), kHeader), ElementsAre(u"A", u"A", u"A", u"A", u"A", u"A", u"A", u"A", u"1", u"1"));
}

TEST(HeadersAndFooters, AFirstPageStoryWaitsForATitlePage)
{
    const std::string a = Reference("header", "first", "a");
    const std::string b = Reference("header", "first", "b");
    Docx docx(Sections({a, "", "<w:titlePg/>", a, b + "<w:titlePg/>"}));
    docx.Header("a", TextParagraph("A")).Header("b", TextParagraph("B"));
    // The third section names no header of its own but has w:titlePg, so it shows the "A" named by
    // the first. It holds the text itself instead of inheriting, because the slots before it were
    // left empty. The fourth names "a" again, yet stays empty without w:titlePg.
    EXPECT_THAT(Shown(Import(docx), kFirstHeader), ElementsAre(u"", u"", u"A", u"", u"B"));
}

TEST(HeadersAndFooters, EvenOnesNeedTheSetting)
{
    Docx docx(Sections({Reference("header", "even", "a")}));
    docx.Header("a", TextParagraph("A"));
    EXPECT_THAT(Shown(Import(docx), kEvenHeader), ElementsAre(u""));
    EXPECT_THAT(Shown(Import(docx.Settings("<w:evenAndOddHeaders/>")), kEvenHeader), ElementsAre(u"A"));
}

TEST(HeadersAndFooters, APartThatDoesNotServeLeavesItsSlotEmpty)
{
    // In turn: an id with no relationship, a target that is not in the package, an external
    // target, a relationship of the footer type, and a header relationship to a part with a
    // footer's root. The external one points at real.xml, whose "H" would show if the target were
    // taken as a part. The second section has to stay empty as well, neither inheriting nor
    // referring to the first.
    for (const std::string id : {"unknown", "missing", "external", "footer", "wrongRoot"}) {
        const std::string reference = Reference("header", "default", id);
        Docx docx(Sections({reference, reference}));
        docx.Footer("footer", TextParagraph("F"))
            .Header("real", TextParagraph("H"))
            .Relate("missing", "header", "nothing.xml")
            .RelateExternal("external", "header", "real.xml")
            .Relate("wrongRoot", "header", "footer.xml");
        EXPECT_THAT(Shown(Import(docx), kHeader), ElementsAre(u"", u"")) << id;
    }
}

} // namespace
} // namespace zk::test
