// QZ_Import as a whole: its sources, its failures, and the bytes of its stream.
#include "support/import.h"

#include "support/fixed_fonts.h"
#include "support/system.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zk::test {
namespace {

// The stream stays empty when the import fails.
struct Outcome {
    std::uint32_t code = 0;
    ByteBlock stream;
};

// Runs the import on up to three sources at once. The word goes in as the interface version and
// comes back as the handle of the result, or as 0 on failure; the check below holds that for every
// call made through here. The bytes are copied out, because the locked view ends with the memory
// it belongs to.
Outcome Call(QZ_Memory memory, QZ_File file, const void* bytes, HostSettings* settings = nullptr,
             std::uintptr_t word = QZ_INTERFACE_VERSION)
{
    UseFixedFonts();
    const std::uint32_t code = QZ_Import(memory, file, bytes, &word, settings, nullptr);
    EXPECT_EQ(word == 0, code != Success);
    GlobalMem result = GlobalMem::Adopt(code == Success ? reinterpret_cast<QZ_Memory>(word) : nullptr);
    const ByteSpan stream = result.Lock();
    return {code, {stream.begin(), stream.end()}};
}

// Uses a style, direct formatting, Cyrillic text, a header, settings and extended properties, so
// that a comparison of two streams covers many parts of the import. The conformance changes the
// vocabulary and not the content.
Docx Sample(Conformance conformance = Conformance::kTransitional)
{
    const std::string body =
        TextParagraph("Title", "<w:pStyle w:val='Heading1'/><w:jc w:val='center'/>") +
        ParagraphXml(RunXml("bold", "<w:b/><w:color w:val='FF0000'/>") + RunXml(" Жук", "<w:sz w:val='30'/>")) +
        "<w:sectPr><w:headerReference w:type='default' r:id='h1'/><w:pgSz w:w='11906' w:h='16838'/></w:sectPr>";
    Docx docx(body, conformance);
    docx.Styles("<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
                "<w:style w:type='paragraph' w:styleId='Heading1'><w:name w:val='heading 1'/>"
                "<w:rPr><w:i/></w:rPr></w:style>")
        .Settings("<w:defaultTabStop w:val='567'/>")
        .ExtendedProperties("<HyperlinkBase>http://example.org/base/</HyperlinkBase>")
        .Header("h1", TextParagraph("Header"));
    return docx;
}

TEST(Import, GivesTheSameStreamFromEverySource)
{
    const ByteBlock package = Sample().Build();
    const GlobalMem memory = GlobalMem::FromBytes(package);
    const Outcome expected = Call(memory.Handle(), QZ_NO_FILE, nullptr);
    ASSERT_EQ(DecodeStream(expected.stream).text, u"Title\nbold Жук\n");

    // The file is handed over at the position where the package starts: reading has to begin there
    // and not at the start of the file.
    ByteBlock prefixed = ToBytes("something else");
    const std::size_t start = prefixed.size();
    prefixed.insert(prefixed.end(), package.begin(), package.end());
    EXPECT_EQ(Call(nullptr, TempFile(prefixed, start).Handle(), nullptr).stream, expected.stream);

    // Without settings nothing tells the length of the bytes, so the import has to find the end of
    // the readable region itself.
    const GuardedBytes guarded(package);
    EXPECT_EQ(Call(nullptr, QZ_NO_FILE, guarded.Data()).stream, expected.stream) << "up to the end of the region";
    HostSettings settings = MakeSettings(0);
    // One byte more than there is must do no harm; the import may not touch what lies behind the
    // region.
    for (const std::size_t length : {package.size(), package.size() + 1}) {
        settings.packageLength = static_cast<std::uint32_t>(length);
        EXPECT_EQ(Call(nullptr, QZ_NO_FILE, guarded.Data(), &settings).stream, expected.stream) << length;
    }
    // A length that is too short does count. A ZIP archive has its directory at the end, so the
    // first 100 bytes are no package.
    settings.packageLength = 100;
    EXPECT_EQ(Call(nullptr, QZ_NO_FILE, guarded.Data(), &settings).code, ErrBadInput);

    // Memory goes before the file and the bytes, which would both fail on their own.
    EXPECT_EQ(Call(memory.Handle(), TempFile().Handle(), "junk").stream, expected.stream) << "the first source counts";
}

TEST(Import, ReadsStrictAndTransitionalAlike)
{
    const ImportResult strict = RunImport(Sample(Conformance::kStrict).Build());
    EXPECT_EQ(strict.stream, RunImport(Sample().Build()).stream);

    // Equal streams could be equally wrong, so this also looks for the style's italics, the header
    // and the link base.
    const DecodedStream stream = DecodeStream(strict.stream);
    EXPECT_EQ(stream.RunWith(u"Title").format.italic, 1);
    EXPECT_EQ(stream.Story(0, HeaderFooterSlot::kHeader).text, u"Header");
    EXPECT_EQ(stream.docData.linkBase, u"http://example.org/base/");
}

TEST(Import, TheSettingsVersionGoesBeforeTheVersionWord)
{
    const GlobalMem package = GlobalMem::FromBytes(Docx().Build());
    // Without settings the version comes from the word, and only its low 16 bits count: the 0xABCD
    // above them is ignored.
    EXPECT_EQ(Call(package.Handle(), QZ_NO_FILE, nullptr, nullptr, 1799).code, ErrVersion);
    EXPECT_EQ(Call(package.Handle(), QZ_NO_FILE, nullptr, nullptr, 0xABCD0000 | 1800).code, Success);

    HostSettings settings = MakeSettings(0);
    settings.version = 1801;
    // The settings say 1801, so the 1700 in the word, too old by itself, is not looked at. The
    // stream still begins with 1800, the version the import writes, and not with the one the host
    // asked for.
    const Outcome newer = Call(package.Handle(), QZ_NO_FILE, nullptr, &settings, 1700);
    ASSERT_EQ(newer.code, Success);
    EXPECT_EQ(ByteReader(newer.stream).Read<U16>(), 1800);
    settings.version = 1799;
    EXPECT_EQ(Call(package.Handle(), QZ_NO_FILE, nullptr, &settings).code, ErrVersion);
}

TEST(Import, RefusesWhatItCannotWriteTo)
{
    const GlobalMem package = GlobalMem::FromBytes(Docx().Build());
    // Called directly, because Call always passes a word to write to.
    EXPECT_EQ(QZ_Import(package.Handle(), QZ_NO_FILE, nullptr, nullptr, nullptr, nullptr), ErrInternal);

    const HostSettings settings = MakeSettings();
    // The settings end at a page that cannot be written, so the import has to report an error
    // where a plain store would crash.
    GuardedBytes readOnly({reinterpret_cast<const std::uint8_t*>(&settings), sizeof settings});
    readOnly.ProtectLastPage();
    EXPECT_EQ(Call(package.Handle(), QZ_NO_FILE, nullptr, reinterpret_cast<HostSettings*>(readOnly.Data())).code,
              ErrInternal);
}

TEST(Import, SourcesWithoutAPackageFail)
{
    const ByteBlock package = Docx().Build();
    // The codes tell two failures apart: ErrRead when there is no source or the file position is
    // past the end, ErrBadInput when a source exists but holds no package. Standing exactly at the
    // end of a file is the second kind, and so is a pointer just behind the guarded bytes.
    EXPECT_EQ(Call(nullptr, QZ_NO_FILE, nullptr).code, ErrRead);
    EXPECT_EQ(Call(nullptr, TempFile().Handle(), nullptr).code, ErrBadInput);
    EXPECT_EQ(Call(nullptr, TempFile(package, package.size()).Handle(), nullptr).code, ErrBadInput);
    EXPECT_EQ(Call(nullptr, TempFile(package, package.size() + 1).Handle(), nullptr).code, ErrRead);
    const GuardedBytes guarded(package);
    EXPECT_EQ(Call(nullptr, QZ_NO_FILE, guarded.Data() + package.size()).code, ErrBadInput);
}

TEST(Import, AFailureLeavesTheSettingsAsTheyWere)
{
    // Replaces the main part, so that a sound package can carry a wrong root element or lack its
    // body.
    const auto withMainPart = [](const std::string& root, const std::string& content) {
        return Docx().Part(Docx::kMainPart, "<" + root + NamespaceDeclarations() + ">" + content + "</" + root + ">");
    };
    // This one fails last of all, when the title, the page and the whole main text have been read.
    Docx brokenHeader = Sample();
    brokenHeader.CoreProperties("<dc:title>Title</dc:title>").Header("h1", "<w:p>");

    // ErrBadInput means that this is no Word document at all, ErrBadDocument that one was
    // recognised but its XML is ill-formed.
    const struct {
        const char* what;
        ByteBlock package;
        ErrorCode code;
    } cases[] = {
        {"no archive", ToBytes("plain text"), ErrBadInput},
        {"no content types", ZipOf({{"word/document.xml", "<a/>"}}), ErrBadInput},
        {"another root", withMainPart("w:hdr", "<w:body/>").Build(), ErrBadInput},
        {"no body", withMainPart("w:document", "<w:p/>").Build(), ErrBadInput},
        {"ill-formed text", Docx("<w:p>").Build(), ErrBadDocument},
        {"ill-formed settings", Docx().Settings("<w:compat>").Build(), ErrBadDocument},
        {"ill-formed header", brokenHeader.Build(), ErrBadDocument},
    };
    // Fields the import might write get values it would not produce itself, so a partial write
    // shows up in the comparison of the raw bytes.
    HostSettings before = MakeSettings();
    before.pageWidth = before.pageColor = before.clearedByImport = before.protectionFlags = 77;
    before.title = before.documentInfo = before.customProperties = before.protectionString = &before;
    for (const auto& [what, package, code] : cases) {
        HostSettings settings = before;
        EXPECT_EQ(Call(GlobalMem::FromBytes(package).Handle(), QZ_NO_FILE, nullptr, &settings).code, code) << what;
        EXPECT_EQ(std::memcmp(&settings, &before, sizeof before), 0) << what;
    }
}

/// Little-endian bytes, written without the filter's own records.
class Expected {
public:
    Expected& Bytes(std::initializer_list<std::int64_t> values) { return Add(values, 1); }
    Expected& Words(std::initializer_list<std::int64_t> values) { return Add(values, 2); }
    Expected& Longs(std::initializer_list<std::int64_t> values) { return Add(values, 4); }

    // Growing the block fills the new bytes with zero.
    Expected& Zeros(std::size_t count)
    {
        bytes.resize(bytes.size() + count);
        return *this;
    }

    ByteBlock bytes;

private:
    // Takes the low bytes of each value, lowest first. The 64-bit type lets negative numbers and
    // unsigned ones such as 0x803F0A20 share a list without narrowing: -200 as a word becomes 0x38
    // 0xFF.
    Expected& Add(std::initializer_list<std::int64_t> values, int width)
    {
        for (const std::int64_t value : values) {
            for (int i = 0; i < width; ++i)
                bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
        }
        return *this;
    }
};

// As this runs on every platform, it also shows that they all give the same stream.
TEST(Import, ASmallDocumentByteByByte)
{
    constexpr std::int64_t kAuto = 0x40000000;
    constexpr std::int64_t kNone = 0x50000000;
    // The paragraph mark repeats the run's font, weight and language, so "Hi" and the mark
    // together make a single run of three characters.
    Docx docx(ParagraphXml(RunXml("Hi", "<w:rFonts w:ascii='Arial'/><w:b/><w:lang w:val='de-DE'/>"),
                           "<w:jc w:val='center'/><w:spacing w:after='120'/>"
                           "<w:rPr><w:rFonts w:ascii='Arial'/><w:b/><w:lang w:val='de-DE'/></w:rPr>") +
              "<w:sectPr><w:pgSz w:w='11906' w:h='16838'/><w:pgMar w:left='1000' w:top='1100' w:right='1200' "
              "w:bottom='1300' w:header='500' w:footer='600'/></w:sectPr>");
    docx.CoreProperties("<dc:title>T</dc:title>");

    Expected e;
    // The 14 is the size of this header: 4 + 4 + 2 + 4.
    e.Words({1800, 1}).Longs({14}).Words({0}).Longs({0});                    // stream header
    e.Words({3, 2, 'H', 'i', '\n', 0});                                      // text
    // 446 counts the bytes behind it up to the end of the section span: 18 for the rest of this
    // header, then 20, 50, 12, 124, 80, 64, 18, 36 and 24. Whoever changes the size of a record in
    // between has to change it too.
    e.Longs({446}).Words({1, 1, 2, 2, 0, 0, 0, 0, 0x9D});                    // body header
    e.Words({1, 1, 3, 0}).Longs({kAuto}).Words({0, 0}).Longs({kNone});       // run
    e.Words({-200, 0, 0, 0, 700}).Bytes({0, 0, 0, 0, 0, 0, 2, 0}).Zeros(32); // font
    e.Words({1, 1, 3, 2, 4, 4});                                             // paragraphs
    // One paragraph of text gives two formats, which differ in 0x0080 alone, the flag for no line
    // between. A tab stop takes 3 bytes, a kind and a position, so each format is 20 + 14 * 3 = 62
    // bytes long.
    for (const int borderFlags : {0x02A0, 0x0220}) {                         // their formats
        e.Words({0x8020, 0, 0, 0, 0, 120, 100, borderFlags, 15, 0});
        for (int stop = 1; stop <= 14; ++stop)
            e.Bytes({1}).Words({720 * stop});
    }
    // The name and its padding fill 64 bytes, room for 32 UTF-16 units.
    e.Zeros(16).Words({'A', 'r', 'i', 'a', 'l'}).Zeros(54); // font tail
    e.Words({1}).Zeros(22).Longs({kAuto, kNone});           // list labels
    e.Words({1}).Zeros(22).Longs({kAuto, kNone});
    // 0x407 is the language identifier of de-DE.
    e.Words({0, 0, 0x407}).Zeros(12); // run tail
    e.Zeros(2 * 18);                  // paragraph tails
    e.Words({1, 1, 1, 4}).Zeros(16);  // section span
    e.Longs({0});                     // end of the blocks

    // 52 counts the bytes that follow it, and 48 those behind the two words. The title is stored
    // with its length in bytes, 4 for "T" and the closing zero.
    e.Longs({52}).Words({48, 0}).Longs({11906, 16838}).Words({1000, 1100, 1200, 1300}); // document data
    e.Longs({0x80000000, 0}).Words({4}).Zeros(18).Words({'T', 0});

    // Both sizes are measured from the 122 itself: 50 bytes lead up to the columns, and with 28
    // for those and 44 for the page borders the entry has 122. The 44 below likewise includes its
    // own word.
    e.Words({1}).Longs({122, 50}).Words({0x4000}).Longs({0}); // section table
    e.Words({500, 500, 600, 600}).Longs({11906, 16838}).Words({1000, 1100, 1200, 1300}).Longs({0x803F0A20}).Zeros(8);
    e.Words({1}).Zeros(26);                                                  // columns
    e.Words({44}).Zeros(16).Longs({kAuto, kAuto, kAuto, kAuto, 7}).Zeros(6); // page borders

    const ByteBlock stream = RunImport(docx.Build()).stream;
    // Compared as a bool, with the position of the first difference as the message, since a dump
    // of both streams would be of little help.
    EXPECT_TRUE(stream == e.bytes) << "from byte " << std::ranges::mismatch(stream, e.bytes).in1 - stream.begin();
}

TEST(Import, ALongStoryKeepsEveryCharacterInItsSection)
{
    constexpr int kSections = 7;
    std::string body;
    std::vector<std::u16string> expected(kSections);
    for (int section = 0; section < kSections; ++section) {
        for (int paragraph = 0; paragraph < 700; ++paragraph) {
            const std::string number = std::to_string(section) + "." + std::to_string(paragraph);
            // The first six sections end in the properties of their last paragraph; the seventh
            // takes its own from the end of the body.
            const bool ends = paragraph == 699 && section + 1 < kSections;
            body += ParagraphXml(RunXml(number, "<w:b/>") + RunXml(" text 😀 Жук"), ends ? "<w:sectPr/>" : "");
            expected[static_cast<std::size_t>(section)] +=
                std::u16string(number.begin(), number.end()) + u" text 😀 Жук\n";
        }
    }
    const DecodedStream stream = ImportBody(body + "<w:sectPr/>");
    // Proves that the text was really split, as the checks below say little about a single block.
    // The emoji takes two UTF-16 units, which a split must not lose or reorder.
    ASSERT_GT(stream.blocks.size(), 3u);
    ASSERT_EQ(stream.sections.size(), expected.size());

    std::vector<std::u16string> found(kSections);
    for (const HostBlock& block : stream.blocks) {
        // Sections are numbered from 1. A 0 would wrap around to a huge index, and at() would
        // throw.
        for (const SectionSpan& span : block.sectionSpans)
            found.at(span.section - 1u) += TextOf(block, span);
    }
    EXPECT_TRUE(found == expected);

    // The runs, joined in order, must give the text again without a gap or an overlap, also where
    // a block ends.
    std::u16string inRuns;
    for (const DecodedRun& run : stream.runs)
        inRuns += run.text;
    EXPECT_TRUE(inRuns == stream.text);
}

TEST(Import, DeepNestingIsNoDeepRecursion)
{
    // Three elements per step make 150000 levels, enough to overflow the stack if the import used
    // a call for each one.
    constexpr int kDepth = 50000;
    std::string body;
    for (int i = 0; i < kDepth; ++i)
        body += "<w:customXml><w:sdt><w:sdtContent>";
    body += TextParagraph("deep");
    for (int i = 0; i < kDepth; ++i)
        body += "</w:sdtContent></w:sdt></w:customXml>";
    EXPECT_EQ(ImportBody(body).text, u"deep\n");
}

} // namespace
} // namespace zk::test
