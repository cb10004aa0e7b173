/*
 * Imports fields, hyperlinks, form fields, page numbers, symbols and bookmarks, and compares what
 * the host would receive. Most tests build a paragraph from XML snippets and check its outline,
 * where {kind data:text} stands for a marker or field with the text it covers. In these outlines 7
 * is a field kept with its instruction, 1 an outside link, 2 a link to a place in the document, 3
 * a page number, 9 a page count and 4 a bookmark. Exchange flags and a keyword list from the host
 * decide what is kept, and some tests export again to see that the field survives.
 */
#include "support/drawings.h"
#include "support/export.h"
#include "support/fields.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using namespace std::string_view_literals;

constexpr std::uint32_t kLinks = QZ_EXCHANGE_HYPERLINKS;
constexpr std::uint32_t kRanges = QZ_EXCHANGE_BOOKMARKS;

// The input is whatever the test wraps: an instruction, the attributes of a link or a paragraph's
// content.
struct Case {
    std::string input;
    std::string outline;
};

// The host's list is a row of names, each ended by a zero, with an empty name as its end. Just the
// pointer is stored, so the characters must outlive the settings, as those of a literal do. A
// literal ending in "\0" supplies both closing zeros, its own and the implicit one.
HostSettings Keeping(std::u16string_view keywords)
{
    HostSettings settings = MakeSettings();
    settings.fieldKeywords = reinterpret_cast<decltype(settings.fieldKeywords)>(keywords.data());
    return settings;
}

/// Of one paragraph with this content, without its mark.
std::string Read(const std::string& content, const HostSettings& settings = MakeSettings())
{
    // The last run is a sentinel: the outline is cut at the final ".\n", which removes it together
    // with the paragraph mark whatever the content before it was.
    Docx docx(ParagraphXml(content + RunXml(".")));
    // The ids serve the link tests. "part" brings a fragment of its own, "file" is a path with a
    // blank and backslashes, and "inner" points into the package instead of outside.
    docx.RelateExternal("web", "hyperlink", "http://example.com/a")
        .RelateExternal("part", "hyperlink", "http://example.com/a#b")
        .RelateExternal("file", "hyperlink", "C:\\a b\\c.doc")
        .Relate("inner", "hyperlink", "styles.xml");
    const std::string outline = Outline(Import(docx, settings));
    return outline.substr(0, outline.rfind(".\n"));
}

// The footer hangs on the section of an otherwise empty body. The numbering text becomes
// attributes of w:pgNumType, which sets the page number format and start of that section.
DecodedStory ReadFooter(const std::string& content, const std::string& numbering = {},
                        const std::string& properties = {})
{
    Docx docx("<w:p/><w:sectPr><w:footerReference w:type='default' r:id='f'/><w:pgNumType " + numbering +
              "/></w:sectPr>");
    return Import(docx.Footer("f", ParagraphXml(content, properties))).Story(0, HeaderFooterSlot::kFooter);
}

std::string Link(const std::string& attributes, const std::string& content = RunXml("x"))
{
    return "<w:hyperlink " + attributes + ">" + content + "</w:hyperlink>";
}

// Bars divide the stored items. A first word that names no field makes a REF of it, so "MyBookmark
// \h" refers to MyBookmark. A switch is stored with its value, as in \o "1-3", "\fr\!" is split in
// two, and a \# without a value or a lone backslash is dropped. The backslash that ends "C:\dir\"
// does not escape the quote, though those in "d \"e\" f" do. EQ keeps its text whole, and SET
// shows no result.
TEST(Fields, InstructionsAreStoredItemByItem)
{
    const Case cases[] = {
        {R"( ref bm1 \h  \* mergeformat )", R"({7 REF|bm1|\h|\* MERGEFORMAT||:x})"},
        {R"( \ REF a)", "{7 REF|a||:x}"},
        {R"(MyBookmark \h)", R"({7 REF|MyBookmark|\h||:x})"},
        {R"(=1+2 \# "0,0")", R"({7 =|1+2|\# "0,0"||:x})"},
        {R"(TOC\o"1-3" a \fr\! \# )", R"({7 TOC|\o "1-3" a|\fr|\!||:x})"},
        {R"(QUOTE a\\b\"c \1 "d \"e\" f" "" \p \2 \)", R"({7 QUOTE|a\\b\"c|\1|"d \"e\" f"|""|\p 2||:x})"},
        {R"(INCLUDETEXT "C:\dir\" \!)", R"({7 INCLUDETEXT|"C:\dir\"|\!||:x})"},
        {R"(SEQ a \* ARABISCH \* aLPHABETIC \* initial \* rOMAN \* xyz)",
         R"({7 SEQ|a|\* Arabic|\* alphabetic|\* Caps|\* roman|\* xyz||:x})"},
        {"SET a 1", "{7 SET|a|1||:}"},
        {R"( eq \a\co3(1,  2,3) \s\up8("x") )", R"({7 EQ|\a\co3(1,  2,3) \s\up8("x")||:x})"},
        {"EQ", "{7 EQ||:x}"},
        {"  ", "x"},
        {"EMBED Sheet", "x"},
        {"PAGE", "{7 PAGE||:x}"},
        {"NUMPAGES", "{7 NUMPAGES||:x}"},
    };
    for (const auto& [instruction, outline] : cases) {
        EXPECT_EQ(Read(FieldXml(instruction, RunXml("x"))), outline);
        // The instruction goes unescaped into an attribute in single quotes, so a new case must
        // not contain an apostrophe, an ampersand or a less-than sign.
        EXPECT_EQ(Read("<w:fldSimple w:instr='" + instruction + "'>" + RunXml("x") + "</w:fldSimple>"), outline);
    }
}

// A field that is not kept leaves its result as text, except ASK, whose result is not shown. Names
// in the host's list are trimmed and compared without regard to case, and unknown ones do no harm.
// NUMPAGES stays a field although the list does not name it.
TEST(Fields, TheHostChoosesWhichAreKept)
{
    const std::string fields = FieldXml("DATE", RunXml("d")) + FieldXml("TITLE", RunXml("t")) +
                               FieldXml("ASK a", RunXml("a")) + FieldXml("NUMPAGES", RunXml("n"));
    EXPECT_EQ(Read(fields, MakeSettings(0)), "dtn");
    EXPECT_EQ(Read(fields, Keeping(u" date \0nonsense\0"sv)), "{7 DATE||:d}t{7 NUMPAGES||:n}");
}

// Inside a result, an inner field or link is reduced to its text. Inside an instruction even that
// text goes, so "in" does not turn up among the items of IF.
TEST(Fields, NestedOnesLeaveAtMostTheirText)
{
    const std::string inner = FieldXml("DATE", RunXml("in"));
    EXPECT_EQ(Read(FieldXml("TOC", inner + Link("r:id='web'"))), "{7 TOC||:inx}");
    EXPECT_EQ(Read(FieldChar("begin") + InstrText("IF ") + inner + InstrText("a") + FieldChar("separate") +
                   RunXml("x") + FieldChar("end")),
              "{7 IF|a||:x}");
    // A stray end must not close the simple field around it, or x would fall outside.
    EXPECT_EQ(Read("<w:fldSimple w:instr='DATE'>" + FieldChar("end") + RunXml("x") + "</w:fldSimple>"), "{7 DATE||:x}");
    // With no field open, end and separator are ignored, and instruction text counts as ordinary
    // text.
    EXPECT_EQ(Read(FieldChar("end") + FieldChar("separate") + InstrText("x")), "x");
}

// A field without a result covers nothing and is hung on its position, which holds one marker. The
// first comer wins: a second entry is lost, and so is one behind the empty bookmark n. A bookmark
// that covers text becomes a range, not a marker, and so leaves the place free.
TEST(Fields, AnEmptyOneNeedsAPlaceThatNoOtherMarkerKeeps)
{
    const std::string entry = FieldXml("XE a");
    EXPECT_EQ(Read(entry + FieldXml("XE b")), "{7 XE|a||:}");
    EXPECT_EQ(Read(BookmarkXml(1, "n") + entry), "{4 n|:}");
    EXPECT_EQ(Read(BookmarkXml(1, "range", entry + RunXml("x"))), "{7 XE|a||:}x");
}

// What follows in the next paragraph must read as if nothing had been open. Without a separator
// the field vanishes and its text stays. With one, the field is closed where its paragraph ends. A
// field left open within a link ends with the link, so c stays outside.
TEST(Fields, OneThatNeverEndsSwallowsNothing)
{
    const std::string rest = ParagraphXml(FieldXml("DATE", RunXml("d")) + RunXml("b"));
    const std::string separated = FieldChar("separate") + RunXml("a");
    const Case cases[] = {
        {FieldChar("begin") + InstrText("TITLE") + RunXml("a"), "a\n"},
        {FieldChar("begin") + InstrText("TITLE") + separated, "{7 TITLE||:a}\n"},
        {RunXml("c") + FieldChar("begin") + InstrText("ASK") + separated + "<w:del>" + FieldChar("end") + "</w:del>",
         "c{7 ASK||:}\n"},
        {Link("w:anchor='n'", FieldChar("begin") + RunXml("a")) + RunXml("c"), "{2 n|:a}c\n"},
    };
    for (const auto& [content, outline] : cases)
        EXPECT_EQ(Outline(ImportBody(ParagraphXml(content) + rest)), outline + "{7 DATE||:d}b\n");

    // This field does end, one paragraph later. Text within its instruction is then dropped, and
    // so is the paragraph mark that falls inside it, which leaves a single line.
    const std::string longInstruction = ParagraphXml(FieldChar("begin") + InstrText("TITLE") + RunXml("hidden")) +
                                        ParagraphXml(separated + FieldChar("end"));
    EXPECT_EQ(Outline(ImportBody(longInstruction)), "{7 TITLE||:a}\n");
}

// 66 paragraphs of 1000 fields make 66000, more than the 65536 that sixteen bits can tell apart. A
// number cut to sixteen bits would lead the last fields to records around 464, in the first
// paragraph, and show SEQ 0 instead of SEQ 65.
TEST(Fields, MoreThanSixteenBitsOfThemKeepTheirOwnRecords)
{
    std::string body;
    for (int paragraph = 0; paragraph < 66; ++paragraph) {
        body += "<w:p>";
        for (int field = 0; field < 1000; ++field)
            body += "<w:fldSimple w:instr='SEQ " + std::to_string(paragraph) + "'>" + RunXml("x") + "</w:fldSimple>";
        body += "</w:p>";
    }
    EXPECT_TRUE(Outline(ImportBody(body)).ends_with("{7 SEQ|65||:x}{7 SEQ|65||:x}\n"));
}

// An anchor is appended to an outside target unless that has a fragment already, so "part" keeps
// #b. Links to _Toc123 and _goback leave their text, while _TOC is an ordinary name. An unknown
// relationship spoils the link even if an anchor is given.
TEST(Links, ElementsBecomeHostLinksWhateverTheFlags)
{
    const Case cases[] = {
        {"r:id='web' w:anchor='sec'", "{1 http://example.com/a#sec|:x}"},
        {"r:id='part' w:anchor='sec'", "{1 http://example.com/a#b|:x}"},
        {"w:anchor='_TOC'", "{2 _TOC|:x}"},
        {"w:anchor='_Toc123'", "x"},
        {"w:anchor='_goback'", "x"},
        {"r:id='inner'", "x"},
        {"r:id='missing' w:anchor='sec'", "x"},
    };
    for (const auto& [attributes, outline] : cases)
        EXPECT_EQ(Read(Link(attributes), MakeSettings(0)), outline);
    // A link around nothing leaves no marker.
    EXPECT_EQ(Read(RunXml("a") + Link("r:id='web'", "")), "a");
}

// Once the host lists HYPERLINK, a link element is stored as a field instruction. Backslashes are
// doubled and quotes escaped, or the instruction could not be split into the same items again. The
// \h appears where w:history is not set.
TEST(Links, KeptElementsEscapeTheirValues)
{
    const HostSettings settings = Keeping(u"HYPERLINK\0"sv);
    EXPECT_EQ(Read(Link("r:id='file' w:anchor='n' w:history='1'"), settings),
              R"({7 HYPERLINK|"C:\\a b\\c.doc"|\l "n"||:x})");
    EXPECT_EQ(Read(Link(R"(w:tooltip='a" \n "b' w:tgtFrame='f' w:docLocation='d')"), settings),
              R"({7 HYPERLINK|\o "a\" \\n \"b"|\t "f"|\s "d"|\h||:x})");
}

// Unlike link elements, HYPERLINK fields need the flag and are plain text without it. Single
// quotes and a capital \L are understood. Doubled backslashes become one and a single one stays,
// so "C:\\x\a.doc" gives C:\x\a.doc. The web address takes the \l value as its fragment, the file
// path does not. Without any target the text remains.
TEST(Links, FieldsBecomeHostLinksOnRequest)
{
    const Case cases[] = {
        {R"(HYPERLINK \l 'bm')", "{2 bm|:x}"},
        {R"(HYPERLINK "http://example.com/\"q\"" \L a)", R"({1 http://example.com/"q"#a|:x})"},
        {R"(HYPERLINK "C:\\x\a.doc" \o "tip" \l "a")", R"({1 C:\x\a.doc|:x})"},
        {R"(HYPERLINK \o "tip")", "x"},
    };
    for (const auto& [instruction, outline] : cases) {
        EXPECT_EQ(Read(FieldXml(instruction, RunXml("x")), MakeSettings(kLinks)), outline);
        EXPECT_EQ(Read(FieldXml(instruction, RunXml("x")), MakeSettings(0)), "x");
    }
}

// Settings are stored as element and attribute pairs with defaults spelled out, such as enabled
// true. An empty w:default means true, and values are escaped as XML. The bookmark BOX around the
// box named Box adds no marker, as the names match apart from case.
TEST(FormFields, CarryTheirSettingsAndReplaceTheirBookmark)
{
    const std::string box = FieldXml("FORMCHECKBOX", "",
                                     "<w:name w:val='Box'/><w:helpText w:type='autoText' w:val='a&amp;\"'/>"
                                     "<w:checkBox><w:sizeAuto/><w:default/></w:checkBox>");
    EXPECT_EQ(Read(BookmarkXml(1, "BOX", box) + FieldXml("FORMTEXT", RunXml("x"))),
              R"({7 FORMCHECKBOX|w:name w:val="Box"|w:enabled w:val="true"|w:calcOnExit w:val="false"|)"
              R"(w:helpText w:type="autotext" w:val="a&amp;&quot;"|w:default w:val="true"|w:sizeAuto w:val="true"||:})"
              R"({7 FORMTEXT|w:enabled w:val="true"|w:calcOnExit w:val="false"|w:type w:val="regular"||:x})");

    // Behind the first box the bookmark gets no marker, and the second box covers a space only to have a place.
    const std::string second = FieldXml("FORMCHECKBOX", "", "<w:name w:val='Two'/><w:checkBox/>");
    EXPECT_TRUE(ImportBody(ParagraphXml(box + BookmarkXml(2, "two", second))).docData.ranges.empty());
    // With x behind the box the bookmark covers real text and becomes a range after all.
    EXPECT_EQ(ImportBody(ParagraphXml(box + BookmarkXml(2, "two", second + RunXml("x")))).docData.ranges.size(), 1u);
}

// The hexadecimal number holds the format in its upper half and the first page in its lower one:
// 50004 is format 5 starting at 4. A start of 70000 is held to FFFF, a missing one is 1, and an
// unsuitable format such as bullet gives the 3 of plain numbers. The w:pgNum element ignores the
// section's start.
TEST(PageFields, ReplaceTheirResultInAFooter)
{
    const std::string page = FieldXml("PAGE", RunXml("9"));
    EXPECT_EQ(Outline(ReadFooter(page, "w:fmt='upperLetter' w:start='4'")), "{3 50004:}");
    EXPECT_EQ(Outline(ReadFooter(page, "w:start='70000'")), "{3 3FFFF:}");
    EXPECT_EQ(Outline(ReadFooter(page, "w:fmt='bullet'")), "{3 30001:}");
    EXPECT_EQ(Outline(ReadFooter("<w:r><w:pgNum/></w:r>", "w:start='4'")), "{3 30001:}");

    // A \* switch sets the format when it comes first, but not behind \h. One page number fits in
    // a place, so the second field leaves its text 9, as does one inside a link.
    const Case cases[] = {
        {FieldXml(R"(PAGE \* roman \* MERGEFORMAT)", RunXml("9")), "{3 70001:}"},
        {FieldXml(R"(PAGE \h \* roman)", RunXml("9")), "{3 30001:}"},
        {FieldXml(R"(NUMPAGES \* ROMAN)", RunXml("9")), "{9 60000:}"},
        {BookmarkXml(1, "a") + BookmarkXml(2, "b") + page + RunXml("x"), "{3 30001:}x"},
        {page + page, "{3 30001:}9"},
        {Link("w:anchor='n'", page), "{2 n|:9}"},
    };
    for (const auto& [content, outline] : cases)
        EXPECT_EQ(Outline(ReadFooter(content)), outline);
}

TEST(PageFields, StayFieldsWhereTheHostHasNoPageFields)
{
    // As a footer's page number in a text box is written, and in the body, whether or not the host lists them.
    const std::string pageOf = ParagraphXml(RunXml("Page ") + FieldXml("PAGE", RunXml("1")) + RunXml(" of ") +
                                            FieldXml(R"(NUMPAGES \* Arabic)", RunXml("3")));
    const std::string box = "<wps:wsp><wps:cNvSpPr txBox='1'/><wps:spPr>" + Xfrm(0, 0, 3000, 400) +
                            "</wps:spPr><wps:txbx><w:txbxContent>" + pageOf +
                            "</w:txbxContent></wps:txbx>"
                            "<wps:bodyPr/></wps:wsp>";
    Docx docx(pageOf + "<w:sectPr><w:footerReference w:type='default' r:id='f'/></w:sectPr>");
    docx.Footer("f", ParagraphXml("<w:r>" + AnchoredDrawing(box, "<wp:wrapNone/>") + "</w:r>"));
    // Neither a list that names just DATE nor the default settings may turn these into text.
    // Without any exchange flags, checked last, they do become text in the body.
    for (const HostSettings& settings : {MakeSettings(), Keeping(u"DATE\0"sv)}) {
        const XmlPackage package = RoundTrip(docx, settings);
        const Xml footer = package.Part("word/footer0001.xml");
        EXPECT_THAT(footer.Values("//w:txbxContent//w:instrText"),
                    testing::ElementsAre(" PAGE ", R"( NUMPAGES \* Arabic )"));
        EXPECT_EQ(footer.Text("//w:txbxContent//w:t"), "Page 1 of 3");
        EXPECT_THAT(package.Document().Values("//w:instrText"),
                    testing::ElementsAre(" PAGE ", R"( NUMPAGES \* Arabic )"));
    }
    EXPECT_EQ(RoundTrip(docx, MakeSettings(0)).Document().Count("//w:instrText"), 0u);
}

// Bookmark and page number claim the same place behind x. The bookmark becomes a range around the
// number, so an export still finds both.
TEST(PageFields, TurnTheBookmarkAtTheirPlaceIntoARange)
{
    Docx docx("<w:p/><w:sectPr><w:footerReference w:type='default' r:id='f'/></w:sectPr>");
    docx.Footer("f", ParagraphXml(RunXml("x") + BookmarkXml(1, "n") + FieldXml("PAGE", RunXml("9"))));
    const Xml footer = RoundTrip(docx).Part("word/footer0001.xml");
    EXPECT_EQ(footer.Value("//w:bookmarkStart/@w:name"), "n");
    EXPECT_EQ(footer.Count("//w:instrText"), 1u);
}

// The page number replaces its result but takes over the result's format, here bold. The frame's
// centering moves to the paragraph when the number stands alone. With x beside it the paragraph
// stays on the left.
TEST(PageFields, TakeTheFormatOfTheirResultAndTheAlignmentOfTheirFrame)
{
    const std::string bold = RunXml("9", "<w:b/>");
    for (const std::string& page : {FieldXml("PAGE", bold), "<w:fldSimple w:instr='PAGE'>" + bold + "</w:fldSimple>"}) {
        const DecodedStory footer = ReadFooter(page, "", "<w:framePr w:xAlign='center'/>");
        EXPECT_GT(footer.runs.front().format.weight, kNormalWeight);
        EXPECT_EQ(footer.paragraphs.front().Alignment(), HostAlignment::kCenter);
    }
    const DecodedStory footer = ReadFooter(RunXml("x") + FieldXml("PAGE"), "", "<w:framePr w:xAlign='center'/>");
    EXPECT_EQ(footer.paragraphs.front().Alignment(), HostAlignment::kLeft);
}

TEST(SymbolFields, InsertOneCharacter)
{
    const Case cases[] = {
        {R"(SYMBOL 0x3A9 \u)", "\u03A9"}, {R"(SYMBOL 128 \h \A)", "\u20AC"}, {"SYMBOL 300", " "}, {"SYMBOL 0", ""}};
    for (const auto& [instruction, outline] : cases)
        EXPECT_EQ(Read(FieldXml(instruction)), outline);

    // Symbol codes are moved down from 0xF000: 61623 is 0xF0B7 and arrives as U+00B7. Heights are
    // negative twentieths of a point, so 12 gives -240, and a size too large to hold stops at
    // -32760.
    const auto symbolFont = [](const std::string& size) {
        return ImportBody(ParagraphXml(FieldXml(R"(SYMBOL 61623 \f "Wingdings" \s )" + size)))
            .RunWith(u"\u00B7")
            .format;
    };
    EXPECT_EQ(symbolFont("12").Face(), u"Wingdings");
    EXPECT_EQ(symbolFont("12").height, -240);
    EXPECT_EQ(symbolFont("99999999999").height, -32760);
}

TEST(SymbolFields, TakeThePlaceOfTheirResult)
{
    // As it is saved: the result repeats the character in the field's font.
    const std::string instruction = R"(SYMBOL 176 \f "Symbol" \s 11)";
    const std::string result = RunXml("\u00B0", "<w:rFonts w:ascii='Symbol' w:hAnsi='Symbol'/><w:b/>");
    const std::string fields[] = {FieldXml(instruction, result),
                                  "<w:fldSimple w:instr='" + instruction + "'>" + result + "</w:fldSimple>"};
    for (const std::string& field : fields) {
        // Text on both sides shows that the character is inserted once and that the symbol forms a
        // run of its own.
        const std::string body = ParagraphXml(RunXml("20") + field + RunXml(" C"));
        const DecodedStream stream = ImportBody(body);
        EXPECT_EQ(stream.text, u"20\u00B0 C\n");
        const DecodedRun& symbol = stream.RunWith(u"\u00B0");
        EXPECT_EQ(symbol.text, u"\u00B0");
        EXPECT_EQ(symbol.format.Face(), u"Symbol");
        EXPECT_EQ(symbol.format.charset, 2);
        EXPECT_EQ(symbol.format.height, -220);
        EXPECT_EQ(symbol.format.weight, kNormalWeight) << "the field's own format, not its result's";

        // A saved copy must hold the character once too. Were the old result kept beside the
        // symbol, the degree sign would be doubled.
        EXPECT_EQ(RoundTripBody(body).Text("//w:t"), "20\u00B0 C");
    }
}

// The qzbm_ prefix and its number are removed, leaving a. Without the range flag, a bookmark over
// text shrinks to a marker at its start. The nested b loses that place, and no marker comes from
// the reused id 1, the name _Ref1 or the bookmark that never ends.
TEST(Bookmarks, BecomeMarkersOnRequest)
{
    const std::string content = BookmarkXml(1, "qzbm_3_a", BookmarkXml(2, "b") + RunXml("x")) +
                                BookmarkXml(1, "again", RunXml("y")) + BookmarkXml(3, "_Ref1", RunXml("z")) +
                                "<w:bookmarkStart w:id='4' w:name='open'/>";
    EXPECT_EQ(Read(content, MakeSettings(kLinks)), "{4 a|:}xyz");
    EXPECT_EQ(Read(content, MakeSettings(0)), "xyz");
}

// Positions count characters and the end is exclusive: a is at 0, bc fills 1 and 2, so the range
// is 1 to 3. The empty marker at 1 takes up no position. A bookmark restricted to table columns by
// w:colFirst makes no range although it surrounds d.
TEST(Bookmarks, ThatCoverTextBecomeRangesOnRequest)
{
    const std::string body = ParagraphXml(RunXml("a") + BookmarkXml(1, "qzbm_1_r", BookmarkXml(2, "e") + RunXml("bc")) +
                                          "<w:bookmarkStart w:id='3' w:name='column' w:colFirst='0'/>" + RunXml("d") +
                                          "<w:bookmarkEnd w:id='3'/>");
    const DecodedStream stream = ImportBody(body, kLinks | kRanges);
    EXPECT_EQ(Outline(stream), "a{4 e|:}bcd\n");
    ASSERT_EQ(stream.docData.ranges.size(), 1u);
    const EditableRange& range = stream.docData.ranges.front();
    EXPECT_EQ(range.start, 1u);
    EXPECT_EQ(range.end, 3u);
    // A range stores an index into the string table, not the name itself.
    EXPECT_EQ(stream.docData.strings.GetAt(range.name), u"r");
}

// Both bookmarks lack an end, so their markers are taken back. One run without a field must
// remain, as the story would otherwise have none.
TEST(Bookmarks, AnEmptyStoryOutlastsTheLossOfItsMarkers)
{
    const std::string unended = "<w:bookmarkStart w:id='1' w:name='a'/><w:bookmarkStart w:id='2' w:name='b'/>";
    for (const std::uint32_t flags : {kLinks, kLinks | kRanges}) {
        const DecodedStream stream = ImportBody(ParagraphXml(unended), flags);
        ASSERT_EQ(stream.runs.size(), 1u);
        EXPECT_EQ(stream.runs.front().fieldId, 0u);
    }
}

// With no run to copy from, the marker is formatted like the paragraph mark: 60 half-points are 30
// points, or 600 twentieths.
TEST(Bookmarks, AMarkerBeforeAnyRunTakesTheFormatOfTheParagraphMark)
{
    const DecodedStream stream = ImportBody(ParagraphXml(BookmarkXml(1, "a"), "<w:rPr><w:sz w:val='60'/></w:rPr>"));
    EXPECT_EQ(stream.runs.front().fieldKind, FieldKind::kBookmark);
    EXPECT_EQ(stream.runs.front().format.height, -600);
}

} // namespace
} // namespace zk::test
