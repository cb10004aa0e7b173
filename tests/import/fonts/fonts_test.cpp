/*
 * Checks how an import finds the face, charset and language of each piece of text. Most tests pass
 * a font table and run properties through an import and look at the decoded runs, which are cut
 * where a character needs another font or charset. The font list is also used on its own, to see
 * which index a name leads to. The last test puts a counting provider in place of the system's
 * fonts.
 */
#include "core/text/ascii.h"
#include "import/fonts/font_list.h"
#include "support/fixed_fonts.h"
#include "support/import.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

// One face in all four slots takes the choice of slot out of play, leaving the font table and the
// characters to decide.
std::string AllSlots(const std::string& face)
{
    return "<w:rFonts w:ascii='" + face + "' w:hAnsi='" + face + "' w:eastAsia='" + face + "' w:cs='" + face + "'/>";
}

std::string Font(const std::string& face, const std::string& content)
{
    return "<w:font w:name='" + face + "'>" + content + "</w:font>";
}

// Charsets are read as hexadecimal, CC being 204, but 128 is accepted as well. The value outranks
// the name in w:characterSet. Pitch and family share a number: fixed 1 and swiss 0x20 make 0x21.
// Known faces override the table, so Courier New ignores charset 80, though Symbol keeps an
// explicit EE. A long name is cut to 31 characters.
TEST(FontTable, DescribesFontsAndKnownFacesAreCorrected)
{
    struct Case {
        std::string name;
        std::string content;
        std::u16string face;
        int charset;
        int pitchAndFamily;
    };
    const Case cases[] = {
        {"A", "<w:pitch w:val='fixed'/><w:family w:val='swiss'/><w:charset w:val='CC'/>", u"A", 204, 0x21},
        {"A", "<w:charset w:val='128'/><w:family w:val='auto'/>", u"A", 128, 0},
        {"A", "<w:charset w:characterSet='Shift-JIS'/>", u"A", 128, 0},
        {"A", "<w:charset w:characterSet='x-mac-japanese'/>", u"A", 128, 0},
        {"A", "<w:charset w:val='EE' w:characterSet='windows-1252'/>", u"A", 238, 0},
        {"A", "<w:charset w:val='FF'/>", u"A", 0, 0},
        {"A", "<w:charset w:val='4D'/>", u"A", 0, 0},
        {"Symbol", "<w:charset w:val='00'/>", u"Symbol", 2, 2},
        {"Symbol", "<w:charset w:val='EE'/>", u"Symbol", 238, 2},
        {"wingdings 2", "", u"Wingdings 2", 2, 2},
        {"Wingdings-Bold", "", u"Wingdings-Bold", 0, 0},
        {"Zapf Dingbats", "", u"ZapfDingbats", 2, 2},
        {"QzFntB7", "", u"QzFntB7", 2, 2},
        {"MS LineDraw", "", u"MS LineDraw", 2, 1},
        {"MS Mincho", "", u"MS Mincho", 128, 0},
        {"Courier New", "<w:charset w:val='80'/>", u"Courier New", 0, 0},
        {"Times New Roman", "<w:family w:val='swiss'/>", u"Times New Roman", 0, 0x12},
        {std::string(40, 'n'), "<w:family w:val='script'/>", std::u16string(31, u'n'), 0, 0x40},
    };
    for (const Case& test : cases) {
        // The font under test stands second, so a lookup that falls back to the first entry shows.
        // The duplicate behind it has another charset and must lose.
        const auto table =
            Font("Other", "") + Font(test.name, test.content) + Font(test.name, "<w:charset w:val='A1'/>");
        const HostFont font =
            Import(Docx(ParagraphXml(RunXml("x", AllSlots(test.name)))).FontTable(table)).runs.at(0).format;
        SCOPED_TRACE(test.name + test.content);
        EXPECT_EQ(font.Face(), test.face);
        EXPECT_EQ(font.charset, test.charset);
        EXPECT_EQ(font.pitchAndFamily, test.pitchAndFamily);
    }
}

TEST(FontTable, TextWithoutAFontIsNotInTheFirstOneListed)
{
    EXPECT_EQ(Import(Docx(TextParagraph("x")).FontTable(Font("Symbol", ""))).runs.at(0).format.Face(), kDefaultFace);
}

// A long name is cut when stored, so a lookup has to treat the name it is given the same way or it
// would add the face again.
TEST(FontList, AFaceIsAddedOnceHoweverItIsWritten)
{
    FontList fonts;
    for (const std::u16string_view face :
         {u"Arial", u"Wingdings-Regular", u"a name that is far too long for a host font"}) {
        const FontIndex index = fonts.FindOrAddFontByName(face);
        EXPECT_EQ(fonts.FindOrAddFontByName(ToUpperAscii(face)), index);
        EXPECT_EQ(fonts.AddFontByName(face), index);
    }
}

// Three entries share a face and get the indexes 0 to 2. AddFontByName picks the symbol entry at
// 1, FindOrAddFontByName the first one at 0, and AddPendingFont the one that matches in charset
// too, at 2.
TEST(FontList, ASymbolPrefersAnEntryWithTheSymbolCharset)
{
    FontList fonts;
    FontEntry entry(u"Signs");
    for (const Charset charset : {Charset::kGreek, Charset::kSymbol, Charset::kAnsi}) {
        entry.SetCharset(charset);
        fonts.AppendFontEntry(entry);
    }
    EXPECT_EQ(fonts.AddFontByName(u"Signs"), 1u);
    EXPECT_EQ(fonts.FindOrAddFontByName(u"Signs"), 0u);
    EXPECT_EQ(fonts.AddPendingFont(entry), 2u);
}

// The East Asian hint moves § and private characters to slot E in any language, but é and ő just
// for Chinese. Without w:cs or w:rtl even a Hebrew letter uses the ascii slot, and with either one
// slot C serves all text, Latin included.
TEST(FontSelection, EachCharacterFindsItsSlotAndLanguage)
{
    const std::string fonts = "<w:rFonts w:ascii='A' w:hAnsi='H' w:eastAsia='E' w:cs='C'/>"
                              "<w:lang w:val='de-DE' w:eastAsia='ja-JP' w:bidi='he-IL'/>";
    const std::string hint = "<w:rFonts w:hint='eastAsia'/>";
    const std::string chinese = hint + "<w:lang w:eastAsia='zh-CN'/>";
    const std::tuple<const char*, std::string, std::u16string, int> cases[] = {
        {"x", hint, u"A", 0x407},       {"é", hint, u"H", 0x407},       {"é", chinese, u"E", 0x804},
        {"§", "", u"H", 0x407},         {"§", hint, u"E", 0x411},       {"ő", hint, u"H", 0x407},
        {"ő", chinese, u"E", 0x804},    {"漢", "", u"E", 0x411},        {"😀", "", u"E", 0x411},
        {"\uE000", "", u"H", 0x407},    {"\uE000", hint, u"E", 0x411},  {"א", "", u"A", 0x407},
        {"漢", "<w:cs/>", u"C", 0x40D}, {"x", "<w:rtl/>", u"C", 0x40D},
    };
    for (const auto& [text, properties, face, language] : cases) {
        // The case's properties come second, so a further w:rFonts holding just a hint must leave
        // the faces set before it.
        const DecodedRun run = ImportBody(ParagraphXml(RunXml(text, fonts + properties))).runs.at(0);
        EXPECT_EQ(run.format.Face(), face) << text << properties;
        EXPECT_EQ(run.language, language) << text << properties;
    }
}

using Pieces = std::vector<std::pair<std::u16string, int>>;

/// The text and the charset of each run before the paragraph mark, which is kept apart by its format.
Pieces PiecesOf(const std::string& runs, const std::string& fontTable = {})
{
    Pieces pieces;
    for (const DecodedRun& run : Import(Docx(ParagraphXml(runs, "<w:rPr><w:b/></w:rPr>")).FontTable(fontTable)).runs) {
        // Bold is what tells the paragraph mark from the text, so callers must not pass bold runs.
        if (run.format.weight != kBoldWeight && !run.text.empty())
            pieces.emplace_back(run.text, run.format.charset);
    }
    return pieces;
}

// A run keeps its charset while the characters still fit. Behind Ж the text " b€" stays in 204, as
// the Cyrillic code page has the euro sign, and é stays with ő in 238. Text in a face that is not
// installed is not cut.
TEST(FontSelection, ARunIsCutWhereTheFontNeedsAnotherCharset)
{
    EXPECT_EQ(PiecesOf(RunXml("aéЖ b€ő éא c", AllSlots("Arial"))),
              (Pieces{{u"aé", 0}, {u"Ж b€", 204}, {u"ő é", 238}, {u"א", 177}, {u" c", 0}}));
    EXPECT_EQ(PiecesOf(RunXml("aЖ", AllSlots("Not installed"))), (Pieces{{u"aЖ", 0}}));

    // The code page bits are the same for both calls, so the subset bits alone decide whether Ж is
    // split off.
    const auto withSubsets = [](const std::string& subsets) {
        return Font("Own", "<w:sig w:usb0='" + subsets + "' w:csb0='00000004'/>");
    };
    EXPECT_EQ(PiecesOf(RunXml("őЖ", AllSlots("Own")), withSubsets("00000201")), (Pieces{{u"ő", 0}, {u"Ж", 204}}));
    EXPECT_EQ(PiecesOf(RunXml("őЖ", AllSlots("Own")), withSubsets("00000000")), (Pieces{{u"őЖ", 0}}));
}

// A digit has no direction of its own. Hebrew as language gives 177, and a language that is not
// written from right to left follows the text before, or 178 if there is none. Urdu decides for
// itself, even behind Hebrew.
TEST(FontSelection, NeutralRightToLeftTextFollowsTheLanguageOrTheTextBefore)
{
    const auto rightToLeft = [](const std::string& language) {
        return RunXml("1", "<w:rtl/><w:lang w:bidi='" + language + "'/>" + AllSlots("Arial"));
    };
    EXPECT_EQ(PiecesOf(rightToLeft("he-IL")), (Pieces{{u"1", 177}}));
    EXPECT_EQ(PiecesOf(rightToLeft("en-US")), (Pieces{{u"1", 178}}));
    EXPECT_EQ(PiecesOf(RunXml("א") + rightToLeft("en-US")), (Pieces{{u"א", 177}, {u"1", 177}}));
    EXPECT_EQ(PiecesOf(RunXml("א") + rightToLeft("ur-PK")), (Pieces{{u"א", 177}, {u"1", 178}}));
}

// Symbols that follow each other are not joined. F0E0 loses its 0xF000, and 0080 is read as a code
// page value, the euro sign.
TEST(FontSelection, ASymbolIsARunOfItsOwn)
{
    EXPECT_EQ(
        PiecesOf("<w:r><w:t>a</w:t><w:sym w:font='Wingdings' w:char='F0E0'/><w:sym w:font='Symbol' w:char='0080'/>"
                 "<w:t>b</w:t></w:r>"),
        (Pieces{{u"a", 0}, {u"\u00E0", 2}, {u"\u20AC", 2}, {u"b", 0}}));
}

TEST(FontSelection, TheSystemIsAskedOnceAndOnlyWhenItMatters)
{
    // Reports every font as not installed. The counter is mutable because Select is const.
    struct CountingFonts final : platform::FontProvider {
        std::optional<platform::FontFacts> Select(const platform::FontRequest&) const override
        {
            ++requests;
            return std::nullopt;
        }
        std::uint16_t UserLanguage() const override { return 0; }
        mutable int requests = 0;
    } counting;
    // The provider is declared before the scope that installs it and is therefore destroyed after
    // it.
    const ScopedFonts scope(counting);
    // ASCII text in "One" needs no answer from the system. "Two" has to be asked about once for
    // all its characters, and "two" is the same face, which leaves one request.
    ImportBody(
        ParagraphXml(RunXml("plain", AllSlots("One")) + RunXml("éЖé", AllSlots("Two")) + RunXml("ő", AllSlots("two"))));
    EXPECT_EQ(counting.requests, 1);
}

} // namespace
} // namespace zk::test
