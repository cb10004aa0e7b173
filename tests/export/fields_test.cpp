/*
 * Checks how fields, bookmarks and links leave the host's stream as document markup. The tests for
 * single records put one field into a small host block, export it and read the markup back. The
 * tests for equations and form fields start from document markup, send it through import and
 * export, and compare the two ends. Links are checked apart from any document, by calling
 * MakeRelativePath on a base folder and a target.
 */
#include "export/fields/relative_path.h"
#include "support/export.h"
#include "support/fields.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

using Texts = std::vector<std::string>;

// The run and its record find each other by the id, which is 1 for every field made here; two
// blocks filled by this helper therefore hold parts of the same field. Terminators are written as
// "|" because a real null inside a u"" literal would end the string when it is converted.
void AddField(HostBlock& block, HostRun& run, FieldKind kind, std::u16string data, std::uint32_t value = 0)
{
    std::ranges::replace(data, u'|', u'\0');
    run.fieldId = 1;
    run.fieldKind = kind;
    block.fields.push_back({1, kind, value, data});
}

/// A paragraph whose "x" is the field. "|" stands for a terminator.
Xml ExportField(FieldKind kind, const std::u16string& data, std::uint32_t value = 0)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"axb");
    // Positions count from 1, so this cuts out the second character alone and leaves "a" and "b"
    // as runs outside the field.
    AddField(block, SplitRun(block, 2, 1), kind, data, value);
    return Export(stream).Document();
}

TEST(FieldExport, RecordsBecomeInstructions)
{
    using enum FieldKind;
    // The kinds differ in how they read their data. A link is split at "#" into address and \l
    // part, and backslashes and quotes in it are escaped. In a kept field the parts are joined by
    // spaces up to the first empty one, so "not this" is dropped; "ref" comes out trimmed and in
    // capitals, while "own" stays as it is.
    const struct {
        FieldKind kind;
        std::u16string data;
        std::uint32_t value;
        std::string instruction;
    } cases[] = {
        {kBookmarkLink, u"top|", 0, R"( HYPERLINK \l "top" )"},
        {kExternalLink, u"#top||", 0, R"( HYPERLINK \l "top" )"},
        {kExternalLink, u"C:\\a\\b.doc#c", 0, R"( HYPERLINK "C:\\a\\b.doc" \l "c" )"},
        {kExternalLink, u"http://example.com/\" x|", 0, R"( HYPERLINK "http://example.com/\" x" )"},
        {kPageNumber, u"", 0x60001, R"( PAGE \* ROMAN \* MERGEFORMAT )"},
        {kPageCount, u"", 0x630000, R"( NUMPAGES \* Arabic \* MERGEFORMAT )"},
        {kKept, u" ref |bm|\\h||not this|", 0, R"( REF bm \h )"},
        {kKept, u"own|cut", 0, " own cut "},
        {kInstruction, u"DATE|", 0, " DATE "},
    };
    for (const auto& [kind, data, value, instruction] : cases) {
        const Xml document = ExportField(kind, data, value);
        // Takes the last child of each run: the texts of "a", the instruction, "x" and "b", with
        // an empty value for each of the three field characters between them.
        EXPECT_EQ(document.Values("//w:r/*[last()]"), (Texts{"a", "", instruction, "", "x", "", "b"}));
        EXPECT_EQ(document.Values("//w:fldChar/@w:fldCharType"), (Texts{"begin", "separate", "end"}));
    }
    // An XE field shows no result, so it has no separator.
    EXPECT_EQ(ExportField(kKept, u"XE|a||").Values("//w:fldChar/@w:fldCharType"), (Texts{"begin", "end"}));
}

TEST(FieldExport, AnEquationComesBackAsItCame)
{
    // The uneven blanks after the commas are there on purpose: an equation that was taken apart
    // and put together again would lose them.
    const std::string instruction = R"(EQ \a\co3(1,  2,3) \s\up8("x"))";
    const Xml document = RoundTripBody(ParagraphXml(FieldXml(instruction, RunXml("r"))));
    EXPECT_EQ(document.Text("//w:instrText"), " " + instruction + " ");
}

TEST(FieldExport, UnusableRecordsLeavePlainText)
{
    using enum FieldKind;
    // Among the causes are a link with nothing behind its "#", a keyword of blanks alone, and data
    // whose terminator is missing: "DATE" fails as an instruction here, while "DATE|" works above.
    const std::pair<FieldKind, std::u16string> cases[] = {
        {kExternalLink, u"#|"}, {kExternalLink, u"\\\\?\\x|"}, {kKept, u"EMBED||"}, {kKept, u"DATE"},
        {kKept, u"  ||"},       {kInstruction, u"DATE"},       {kBookmark, u"cut"}, {static_cast<FieldKind>(5), u"a|"},
        {kInstruction, u""},    {kInstruction, u"|"},
    };
    // Three runs are just "a", "x" and "b". A field would add runs for its characters and its
    // instruction, so the count shows that the text stays and the field goes.
    for (const auto& [kind, data] : cases)
        EXPECT_EQ(ExportField(kind, data).Names("//w:p/*"), (Texts{"w:pPr", "w:r", "w:r", "w:r"}));
}

TEST(FieldExport, ABookmarkFieldStandsAroundItsText)
{
    const Xml document = ExportField(FieldKind::kBookmark, u"here|");
    // The bookmark starts behind the run of "a" and ends before the run of "b", and no run is
    // added for it.
    EXPECT_EQ(document.Names("//w:p/*"), (Texts{"w:pPr", "w:r", "w:bookmarkStart", "w:r", "w:bookmarkEnd", "w:r"}));
    EXPECT_EQ(document.Value("//w:bookmarkStart/@w:name"), "here");
}

TEST(FieldExport, AFieldGoesOnInTheNextBlock)
{
    StreamBuilder stream;
    for (const auto* text : {u"a\n", u"b"}) {
        HostBlock& block = stream.AddBlock(text);
        // Both runs carry field id 1, so the second block continues the field. It gets only the
        // end, and its own record must not open a second field.
        AddField(block, block.runs.front(), FieldKind::kKept, u"TOC||");
    }
    const Xml document = Export(stream).Document();
    EXPECT_EQ(document.Values("//w:p[1]//w:fldChar/@w:fldCharType"), (Texts{"begin", "separate"}));
    EXPECT_EQ(document.Values("//w:p[2]//w:fldChar/@w:fldCharType"), Texts{"end"});
}

TEST(FieldExport, FormFieldsComeBackInTheOrderOfTheSchema)
{
    const std::string common = "<w:name w:val='n'/><w:enabled w:val='0'/><w:calcOnExit/><w:entryMacro w:val='in'/>"
                               "<w:exitMacro w:val='out'/><w:helpText w:type='autoText' w:val='h'/>"
                               "<w:statusText w:type='text' w:val='s'/>";
    // Each string is in the order the schema asks for and is compared as markup, so a swapped,
    // lost or added element fails. Zero values are included because they must not be dropped as
    // defaults: a result of 0 stands next to a default of 1.
    const std::pair<std::string, std::string> cases[] = {
        {"FORMTEXT", "<w:textInput><w:type w:val='number'/><w:default w:val='1'/><w:maxLength w:val='5'/>"
                     "<w:format w:val='0.0'/></w:textInput>"},
        {"FORMCHECKBOX", "<w:checkBox><w:size w:val='30'/><w:default w:val='1'/><w:checked w:val='0'/></w:checkBox>"},
        {"FORMCHECKBOX", "<w:checkBox><w:sizeAuto/><w:default w:val='0'/></w:checkBox>"},
        {"FORMDROPDOWN", "<w:ddList><w:result w:val='0'/><w:default w:val='1'/><w:listEntry w:val='a'/>"
                         "<w:listEntry w:val='b'/></w:ddList>"},
    };
    for (const auto& [keyword, settings] : cases) {
        const Xml document = RoundTripBody(ParagraphXml(FieldXml(keyword, "", common + settings)));
        EXPECT_EQ(document.Markup("//w:fldChar/w:ffData/*"), common + settings);
        EXPECT_EQ(document.Text("//w:instrText"), " " + keyword + " ");
        // Only a text field has a result between separator and end; a check box and a list keep
        // their state in the settings.
        EXPECT_EQ(document.Has("//w:fldChar[@w:fldCharType='separate']"), keyword == "FORMTEXT");
    }
}

TEST(FieldExport, CheckBoxesWithNothingBetweenThemAllComeBack)
{
    const auto box = [](const std::string& name) {
        return FieldXml("FORMCHECKBOX", "", "<w:name w:val='" + name + "'/><w:checkBox/>");
    };
    // Three boxes in a row, the last inside a bookmark of another name. Each box also gets a
    // bookmark of its own name, so four are expected, with "other" opening before "c".
    const Xml document = RoundTripBody(ParagraphXml(box("a") + box("b") + BookmarkXml(1, "other", box("c"))));
    EXPECT_EQ(document.Values("//w:ffData/w:name/@w:val"), (Texts{"a", "b", "c"}));
    EXPECT_EQ(document.Values("//w:bookmarkStart/@w:name"), (Texts{"a", "b", "other", "c"}));
    // What keeps them apart in the host is no part of their code.
    EXPECT_FALSE(document.Has("//w:t"));
    EXPECT_EQ(document.Values("//w:instrText"), Texts(3, " FORMCHECKBOX "));
}

TEST(FieldExport, ANamedFormFieldHasABookmarkOfItsNameAroundIt)
{
    // With the exchange of bookmarks switched off, the one in the output can only come from the
    // name of the field.
    constexpr std::uint32_t kFieldsOnly = kExchangeAll & ~QZ_EXCHANGE_BOOKMARKS;
    const struct {
        std::string keyword, settings, result;
        // 3 is begin, instruction and end; 5 adds the separator and the run of the result.
        std::size_t runs; ///< Of the whole field, between the bookmark's start and end.
    } cases[] = {
        {"FORMCHECKBOX", "<w:checkBox><w:sizeAuto/></w:checkBox>", "", 3},
        {"FORMDROPDOWN", "<w:ddList><w:listEntry w:val='one'/></w:ddList>", "", 3},
        {"FORMTEXT", "<w:textInput/>", RunXml("typed"), 5},
    };
    for (const auto& [keyword, settings, result, runs] : cases) {
        const std::string field = FieldXml(keyword, result, "<w:name w:val='Check1'/>" + settings);
        const std::string reference = ParagraphXml(FieldXml("REF Check1 \\h", RunXml("seen")));
        const Xml document = RoundTripBody(ParagraphXml(BookmarkXml(0, "Check1", field)) + reference, kFieldsOnly);
        EXPECT_EQ(document.Values("//w:bookmarkStart/@w:name"), Texts{"Check1"}) << keyword;
        std::vector<std::string> between{"w:bookmarkStart"};
        between.insert(between.end(), runs, "w:r");
        between.push_back("w:bookmarkEnd");
        std::vector<std::string> children = document.Names("//w:body/w:p[1]/*");
        // Paragraph properties may stand first and are no part of what the bookmark encloses.
        std::erase(children, "w:pPr");
        EXPECT_EQ(children, between) << keyword;
        EXPECT_EQ(document.Value("//w:bookmarkStart/@w:id"), document.Value("//w:bookmarkEnd/@w:id"));
        EXPECT_EQ(document.Text("//w:p[2]//w:instrText"), " REF Check1 \\h ");
    }

    // A text field that the host keeps as a range of that name is written with that bookmark alone.
    const std::string field = FieldXml("FORMTEXT", RunXml("typed"), "<w:name w:val='Text1'/><w:textInput/>");
    // Bookmarks are exchanged here, so the name arrives twice, from the range and from the field,
    // and must be written once.
    const Xml ranged = RoundTripBody(ParagraphXml(BookmarkXml(0, "Text1", field)));
    EXPECT_EQ(ranged.Values("//w:bookmarkStart/@w:name"), Texts{"Text1"});
}

TEST(FieldExport, LinksAreRelativeWhereTheyShareTheDocumentsRoot)
{
    // Slashes take the form of the base, but not behind "?" or "#". Folders are compared whole:
    // "ab" and "ad" share a letter and are still different, which gives two steps up from
    // C:\Docs\ab\c. Case does not count in Windows paths, schemes and hosts, but it does in the
    // path of a web address, hence "../B/c". Another drive, server or scheme leaves the target
    // absolute, and so does a target that is the base itself.
    const struct {
        std::u16string base, target, written;
    } cases[] = {
        {u"", u"a/b.htm?c/d#e/f", u"a\\b.htm?c/d#e/f"},
        {u"http://h/a", u"b\\c", u"b/c"},
        {u"C:\\Docs\\ab\\c", u"c:\\docs\\ad\\x.doc#m", u"..\\..\\ad\\x.doc#m"},
        {u"C:\\docs", u"file:///C:/docs/x%20y.txt", u"x y.txt"},
        {u"C:\\docs", u"file:///D:/x%20y.txt", u"D:\\x y.txt"},
        {u"C:\\docs", u"C:\\docs\\", u"C:\\docs\\"},
        {u"file://server/a%20b", u"\\\\SERVER\\a b\\c\\d", u"c/d"},
        {u"\\\\server\\a", u"\\\\other\\a\\b", u"\\\\other\\a\\b"},
        {u"http://h/a/b", u"HTTP://H/a/B/c?q", u"../B/c?q"},
        {u"http://h", u"http://h/c", u"c"},
        {u"http://h/a", u"https://h/a/c", u"https://h/a/c"},
        {u"http://h/a", u"mailto:a@h", u"mailto:a@h"},
    };
    for (auto [base, target, written] : cases) {
        // The base is parsed as a folder, so its last part counts as a level of its own and is not
        // cut off like a file name.
        const UriInfo baseInfo = ParseUri(base, UriUse::kBaseFolder);
        EXPECT_EQ(ToUtf8(exp::MakeRelativePath(target, base, baseInfo)), ToUtf8(written));
    }
}

} // namespace
} // namespace zk::test
