// What the host's settings become: properties, page colour and protection.
#include "core/protection/protection_string.h"
#include "core/text/utf8.h"
#include "core/values/custom_properties.h"
#include "support/export.h"

#include <gmock/gmock.h>

#include <tuple>

namespace zk::test {
namespace {

using testing::ElementsAre;

StreamBuilder EmptyStream()
{
    StreamBuilder stream;
    stream.AddBlock(u"");
    return stream;
}

// The title stands in the settings and in the stream, and the settings win while exchangeFlags
// announce their handles. Empty texts make no element, and neither does the second text, which is
// no date. The tab in the last one becomes the comma between two keywords.
TEST(ExportProperties, ComeFromTheHandlesThatTheFlagsAnnounce)
{
    using enum CustomProperty::Type;
    const CustomProperty custom[] = {{u"Count", kInt32, u"3"}, {u"Note", kString, u"a<b"}};
    const GlobalMem title = StringToGlobal(u"From the host");
    const GlobalMem info = GlobalMem::FromBytes(
        DocumentInfoBlock{u"2020-01-02T03:04:05Z", u"no date", u"Ann", u"", u"Writer", u"one\ttwo"}.Serialize());
    const GlobalMem list = GlobalMem::FromBytes(SerializeCustomProperties(custom));
    HostSettings settings = MakeExportSettings();
    settings.title = title.Handle();
    settings.documentInfo = info.Handle();
    settings.customProperties = list.Handle();
    StreamBuilder stream = EmptyStream();
    stream.docData.title = u"From the stream";

    const XmlPackage package = Export(stream, &settings);
    EXPECT_EQ(package.Part("docProps/core.xml").Markup("/*/*"),
              "<dc:title>From the host</dc:title><cp:keywords>one,two</cp:keywords><dc:creator>Ann</dc:creator>"
              "<dcterms:created xsi:type='dcterms:W3CDTF'>2020-01-02T03:04:05Z</dcterms:created>");
    EXPECT_EQ(package.Part("docProps/app.xml").Markup("/*/*"), "<Application>Writer</Application>");
    // Property ids start at 2, since the format reserves 0 and 1, and they follow the order of the
    // array.
    EXPECT_THAT(package.Part("docProps/custom.xml").Values("//property/@pid"), ElementsAre("2", "3"));
    EXPECT_EQ(package.Part("docProps/custom.xml").Markup("//property/*"), "<vt:i4>3</vt:i4><vt:lpwstr>a<b</vt:lpwstr>");

    // The handles stay in place and just the flags change, so a handle that is not announced goes
    // unread. The title falls back to the stream's, and the app and custom parts are not written.
    settings.exchangeFlags = 0;
    const XmlPackage unannounced = Export(stream, &settings);
    EXPECT_THAT(unannounced.Names("docProps"), ElementsAre("docProps/core.xml"));
    EXPECT_EQ(unannounced.Part("docProps/core.xml").Markup("/*/*"), "<dc:title>From the stream</dc:title>");
}

TEST(ExportProperties, ATextThatRunsToTheEndOfItsBlockEndsThere)
{
    // As a host writes them that sizes a block to its text alone.
    using namespace std::string_view_literals;
    const GlobalMem title = GlobalMem::FromBytes(BytesOfArray(u"no end here."sv));
    // The nulls part six texts: two empty ones, Ann, two more empty ones and the keywords, which
    // run to the end of the memory. The sv suffix is needed: it keeps the nulls inside the literal
    // and leaves out the one that closes it.
    const GlobalMem info = GlobalMem::FromBytes(BytesOfArray(u"\0\0Ann\0\0\0one\ttwo"sv));
    HostSettings settings = MakeExportSettings();
    settings.title = title.Handle();
    settings.documentInfo = info.Handle();
    EXPECT_EQ(Export(EmptyStream(), &settings).Part("docProps/core.xml").Markup("/*/*"),
              "<dc:title>no end here.</dc:title><cp:keywords>one,two</cp:keywords><dc:creator>Ann</dc:creator>");
}

// A drive path gets backslashes and a closing one. A file address loses its scheme, has %20
// decoded and ends up as such a path too. A web address passes unchanged, its %20 still encoded.
TEST(ExportProperties, TheLinkBaseIsWrittenAsAFolderOrAnAddress)
{
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"C:/docs/new", "C:\\docs\\new\\"},
        {u"file:///D:/my%20docs/", "D:\\my docs\\"},
        {u"https://example.org/a%20b/", "https://example.org/a%20b/"},
    };
    for (const auto& [base, expected] : cases) {
        HostSettings settings = MakeExportSettings();
        settings.linkBase = base;
        EXPECT_EQ(Export(EmptyStream(), &settings).Part("docProps/app.xml").Value("//HyperlinkBase"), expected);
    }
}

TEST(ExportSettings, OnlyARealPageColourIsShown)
{
    // The low byte is red: 0x010080FF holds FF, 80 and 00 from the lowest byte up and is written
    // FF8000, without its top byte. The last two values would be black by their lower three bytes,
    // yet count as no colour, and Value answers "(none)" for the absent attribute.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {0x010080FF, "FF8000"}, {QZ_PAGE_COLOR_WINDOW, "FFFFFF"}, {0x50000000, "(none)"}, {0xFF000000, "(none)"}};
    for (const auto& [color, expected] : cases) {
        HostSettings settings = MakeExportSettings();
        settings.pageColor = color;
        const XmlPackage package = Export(EmptyStream(), &settings);
        EXPECT_EQ(package.Document().Value("/w:document/w:background/@w:color"), expected);
        // Word shows a page background in its page view when this setting is there, so the colour
        // and the setting have to come and go together.
        EXPECT_EQ(package.Part("word/settings.xml").Has("//w:displayBackgroundShape"), expected != "(none)");
    }
}

TEST(ExportSettings, ThereIsNoDefaultTabWhenAParagraphHasNoStops)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"");
    EXPECT_EQ(Export(stream).Part("word/settings.xml").Value("//w:defaultTabStop/@w:val"), "1134");
    // Both exports read the one stream, so this change reaches the second. A single format with
    // its first tab at 720 turns the document-wide value from 1134 to 0.
    block.paragraphFormats.emplace_back().tabs[0].position = 720;
    EXPECT_EQ(Export(stream).Part("word/settings.xml").Value("//w:defaultTabStop/@w:val"), "0");
}

// The flags carry the rights and also say how the text is to be read. The whole result is
// returned, so that a test can check the code as well as the package.
ExportResult ExportProtected(const std::u16string& text, std::uint32_t flags)
{
    HostSettings settings = MakeExportSettings();
    settings.protectionText = text.c_str();
    settings.protectionFlags = flags;
    return RunExport(EmptyStream().Build(), &settings);
}

TEST(ExportProtection, TheFlagsDecideWhatAProtectionStringRestricts)
{
    // The values are edit, formatting, enforcement and none, in this order. 0x002 asks for forms,
    // and 0x020 lifts the edit restriction even beside it, as 0x022 shows. 0x100 frees the
    // formatting. Under 0x022 the formatting is still restricted and so enforced; under 0x120
    // nothing is left to enforce.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x000, "readOnly 1 1 (none)"}, {0x100, "readOnly (none) 1 (none)"}, {0x002, "forms 1 1 (none)"},
        {0x022, "none 1 1 (none)"},     {0x120, "none (none) (none) 1"},
    };
    const std::u16string text = ProtectionStringFromPassword(u"secret").value();
    for (const auto& [rights, expected] : cases) {
        const Xml settings =
            XmlPackage(ExportProtected(text, rights | QZ_PROTECT_TEXT_IS_STRING).package).Part("word/settings.xml");
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:edit") + " " +
                      settings.Value("//w:documentProtection/@w:formatting") + " " +
                      settings.Value("//w:documentProtection/@w:enforcement") + " " +
                      settings.Value("//qz25:qzProtect/@qz25:none"),
                  expected);
        // The rights go out as a decimal number, without the bit that tells how to read the text:
        // 0x120 becomes 288.
        EXPECT_EQ(settings.Value("//qz25:qzProtect/@qz25:perm"), std::to_string(rights));
    }
}

// By its bits 0x2FF would give none, since 0x020 is set, but it is an import's own word for
// tracked changes and so the string's kind stays. 0x2DD has neither 0x020 nor 0x002 and gives
// readOnly; 0x2D6 has 0x002, hence forms; 0x2F4 has 0x020, hence none.
TEST(ExportProtection, AStringKeepsItsEditKindWhileTheRightsAreAsTheImportGaveThem)
{
    // 0x2FF and 0x3D4 are what an import gives for these two when the settings part names no rights of the host's
    // own, and also what it gives for none and readOnly; 0x2D4 differs from it in free formatting alone. The other
    // words are changed ones, and decide as they say.
    const std::tuple<EditKind, std::uint32_t, const char*> cases[] = {
        {EditKind::kTrackedChanges, 0x2FF, "trackedChanges"},
        {EditKind::kTrackedChanges, 0x2DD, "readOnly"},
        {EditKind::kComments, 0x3D4, "comments"},
        {EditKind::kComments, 0x2D4, "comments"},
        {EditKind::kComments, 0x2D6, "forms"},
        {EditKind::kComments, 0x2F4, "none"},
    };
    ProtectionSettings protection = ParseProtectionString(ProtectionStringFromPassword(u"secret").value()).value();
    for (const auto& [kind, rights, expected] : cases) {
        protection.editKind = kind;
        const ExportResult exported =
            ExportProtected(WriteProtectionString(protection), rights | QZ_PROTECT_TEXT_IS_STRING);
        const Xml settings = XmlPackage(exported.package).Part("word/settings.xml");
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:edit"), expected) << rights;
        EXPECT_EQ(settings.Value("//w:documentProtection/@w:enforcement"), "1");
    }
}

TEST(ExportProtection, AStringWithoutAHashIsKeptWhileItRestrictsSomething)
{
    // The host has restricted the formatting of the third, which was not enforced, and lifted the fourth. The fifth
    // restricts nothing by itself, nor does the sixth, which an empty password gives: kind none leaves only formatting
    // to restrict.
    const std::tuple<std::u16string, std::uint32_t, std::string> cases[] = {
        {u"comments;0;1", 0x3D4, "<w:documentProtection w:edit='comments' w:enforcement='1'/>"},
        {u"comments;1;1", 0x2D4, "<w:documentProtection w:edit='comments' w:formatting='1' w:enforcement='1'/>"},
        {u"comments;0;0", 0x2D4, "<w:documentProtection w:edit='comments' w:formatting='1' w:enforcement='1'/>"},
        {u"comments;0;1", 0x3FF, ""},
        {u"none;0;0", 0x2D4, ""},
        {u"none;0;1", 0x2FF, ""},
        {u"none;1;1", 0x2FF, "<w:documentProtection w:edit='none' w:formatting='1' w:enforcement='1'/>"},
        {u"trackedChanges;0;1", 0x2FF, "<w:documentProtection w:edit='trackedChanges' w:enforcement='1'/>"},
    };
    for (const auto& [fields, rights, written] : cases) {
        // The fields are kind, formatting and enforcement, with no hash or salt. In the third case
        // 0x2D4 lacks 0x100, so formatting is added and enforcement turned on. In the fourth 0x3FF
        // has 0x020 and 0x100, which frees editing and formatting alike, and nothing is written.
        const std::u16string text = u"__QZ_PERM__;__QZ_QEV_Begin__;" + fields + u";__QZ_QEV_End__;";
        const ExportResult exported = ExportProtected(text, rights | QZ_PROTECT_TEXT_IS_STRING);
        const Xml settings = XmlPackage(exported.package).Part("word/settings.xml");
        EXPECT_EQ(settings.Markup("//w:documentProtection"), written) << rights;
        EXPECT_EQ(settings.Has("//qz25:qzProtect"), !written.empty());
    }
}

// The four are plain words, a start with nothing after it, a string cut before its end marker, and
// bare separators. The export still succeeds, and QZ_PROTECT_FORMS restricts nothing by itself
// when the string cannot be read.
TEST(ExportProtection, AStringThatDoesNotReadLeavesTheDocumentUnprotected)
{
    for (const std::u16string text :
         {u"not a protection string", u"__QZ_PERM__;", u"__QZ_PERM__;__QZ_QEV_Begin__;forms;0;1;", u";;;;"}) {
        const ExportResult exported = ExportProtected(text, QZ_PROTECT_FORMS | QZ_PROTECT_TEXT_IS_STRING);
        EXPECT_EQ(exported.code, Success);
        const Xml settings = XmlPackage(exported.package).Part("word/settings.xml");
        EXPECT_FALSE(settings.Has("//w:documentProtection")) << ToUtf8(text);
        EXPECT_FALSE(settings.Has("//qz25:qzProtect"));
    }
}

// With no flag on how to read it, the text is taken as a password and hashed. The import makes a
// protection string from the written hash, and VerifyPassword checks against that.
TEST(ExportProtection, APasswordIsHashedEnforcedAndOpensTheImportedDocument)
{
    const ByteBlock package = ExportProtected(u"secret", QZ_PROTECT_FREE_FORMATTING).package;
    const Xml settings = XmlPackage(package).Part("word/settings.xml");
    EXPECT_EQ(settings.Value("//w:documentProtection/@w:enforcement"), "1");
    EXPECT_EQ(settings.Value("//w:documentProtection/@w:cryptSpinCount"), "100000");

    ImportResult imported = RunImport(package);
    const std::u16string protection = TextIn(imported.protectionString).value();
    EXPECT_EQ(VerifyPassword(u"secret", protection.c_str()), 1u);
    EXPECT_EQ(VerifyPassword(u"guess", protection.c_str()), 0u);
}

TEST(ExportProtection, AHashThatIsNotBase64GoesOutAsTheBytesThatOpenIt)
{
    ProtectionSettings protection = ParseProtectionString(ProtectionStringFromPassword(u"secret").value()).value();
    // The hash gets three characters foreign to base64 after its tenth, and the salt a space at
    // each end. The foreign characters are dropped on writing, while the salt keeps its spaces.
    // Both texts are copied out before the setters replace them.
    const std::string hash = ToUtf8(protection.hashText.Get());
    const std::u16string salt = u" " + std::u16string(protection.saltText.Get()) + u" ";
    protection.SetHashText(FromUtf8(hash.substr(0, 10) + "!\u00E9-" + hash.substr(10)));
    protection.SetSaltText(salt);

    const ByteBlock package = ExportProtected(WriteProtectionString(protection), QZ_PROTECT_TEXT_IS_STRING).package;
    const Xml settings = XmlPackage(package).Part("word/settings.xml");
    EXPECT_EQ(settings.Value("//w:documentProtection/@w:hash"), hash);
    EXPECT_EQ(settings.Value("//w:documentProtection/@w:salt"), ToUtf8(salt));

    ImportResult imported = RunImport(package);
    EXPECT_EQ(VerifyPassword(u"secret", TextIn(imported.protectionString).value().c_str()), 1u);
}

TEST(ExportProtection, AHashWithoutSaltWritesNoSalt)
{
    ProtectionSettings protection = ParseProtectionString(ProtectionStringFromPassword(u"secret").value()).value();
    // An empty salt leaves the attribute out instead of writing it empty; the hash is written all
    // the same.
    protection.SetSaltText(u"");

    const ByteBlock package = ExportProtected(WriteProtectionString(protection), QZ_PROTECT_TEXT_IS_STRING).package;
    const Xml settings = XmlPackage(package).Part("word/settings.xml");
    EXPECT_TRUE(settings.Has("//w:documentProtection/@w:hash"));
    EXPECT_FALSE(settings.Has("//w:documentProtection/@w:salt"));
}

// The rights are 0 here, which would mean readOnly beside a protection string, so it is the flag
// that keeps the protection out.
TEST(ExportProtection, TextThatIsNoPasswordIsIgnored)
{
    const XmlPackage ignored(ExportProtected(u"anything", QZ_PROTECT_TEXT_IS_NO_PASSWORD).package);
    EXPECT_FALSE(ignored.Part("word/settings.xml").Has("//w:documentProtection"));
}

} // namespace
} // namespace zk::test
