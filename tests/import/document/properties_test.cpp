// The properties and settings of a document, and the handles in which the host gets them.
#include "support/import.h"

#include "core/protection/protection_string.h"
#include "core/values/custom_properties.h"
#include "import/document/writer_version.h"
#include "import/state/document_settings.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using namespace std::string_literals;

// Reads the whole block, zeros included, so that a missing or surplus terminator shows. The size
// is in bytes, hence the division. Expected texts need the s suffix, as a plain literal would end
// at its first zero.
std::u16string UnitsIn(GlobalMem& handle)
{
    return ByteReader(handle.Lock()).ReadText(handle.Size() / sizeof(char16_t));
}

// The default format id is the one the import accepts. The pid is the same for all properties, so
// several in one document differ by name alone.
std::string Property(const std::string& name, const std::string& value,
                     const std::string& format = "{d5cdd505-2e9c-101b-9397-08002b2cf9ae}")
{
    return "<property fmtid='" + format + "' pid='2' name='" + name + "'>" + value + "</property>";
}

// Fills every slot the tests below look at: title, document information, custom properties and
// protection. A slot that stays empty after importing this was therefore not asked for.
Docx Described()
{
    Docx docx;
    docx.CoreProperties("<dc:title>Title</dc:title><dc:creator>Ann</dc:creator><cp:keywords>a, b</cp:keywords>"
                        "<dcterms:created xsi:type='dcterms:W3CDTF'>2012-02-29T10:15+02:00</dcterms:created>"
                        "<dcterms:modified xsi:type='dc:W3CDTF'>2013-01-01T00:00:00Z</dcterms:modified>")
        .ExtendedProperties("<Application>Writer</Application>")
        .CustomProperties(Property("p", "<vt:lpwstr>v</vt:lpwstr>"))
        .Settings("<w:documentProtection w:edit='readOnly' w:enforcement='1'/>");
    return docx;
}

// The information block holds seven strings, each closed by a zero, and unfilled ones are empty.
// The creation time is moved to UTC, 10:15+02:00 becoming 08:15:00, and the comma in the keywords
// becomes a tab. A custom property is name, type, an empty part and value, divided by U+0001, with
// one more zero closing the list.
TEST(Properties, ReachTheHostInItsHandles)
{
    ImportResult result = RunImport(Described().Build());
    EXPECT_EQ(UnitsIn(result.title), u"Title\0"s);
    EXPECT_EQ(UnitsIn(result.documentInfo), u"2012-02-29T08:15:00\0\0Ann\0\0Writer\0a\t b\0\0"s);
    EXPECT_EQ(DocumentInfoBlock::Parse(result.documentInfo.Lock()).keywords, u"a\t b");
    EXPECT_EQ(UnitsIn(result.customProperties), u"p\1String\1\1v\0\0"s);
    EXPECT_EQ(DecodeStream(result.stream).docData.title, u"Title");
}

// The slots start out holding a marker, the address of settings. The marker surviving means the
// slot was not touched, and null means it was cleared.
TEST(Properties, ASlotIsClearedWhenAskedForAndLeftAloneOtherwise)
{
    HostSettings settings = MakeSettings(0);
    settings.title = settings.documentInfo = settings.customProperties = settings.protectionString = &settings;
    // The document information is left out here because it behaves differently when asked for: a
    // bare document still gets a block of seven zeros, where the other three slots become null.
    const auto slots = [](const HostSettings& host) {
        return std::vector<void*>{+host.title, +host.customProperties, +host.protectionString};
    };

    const ImportResult unasked = RunImport(Described().Build(), settings);
    EXPECT_THAT(slots(unasked.settings), testing::Each(&settings));
    EXPECT_EQ(+unasked.settings.documentInfo, &settings);
    // The plus hands the macro a copy of the value instead of a reference to the member. The
    // protection flags and the page width are filled in even when no exchange flag is set.
    EXPECT_EQ(+unasked.settings.protectionFlags, 0u);
    EXPECT_EQ(+unasked.settings.pageWidth, 12240u);

    settings.exchangeFlags = kExchangeAll;
    ImportResult bare = RunImport(Docx().Build(), settings);
    EXPECT_THAT(slots(bare.settings), testing::Each(nullptr));
    EXPECT_EQ(UnitsIn(bare.documentInfo), std::u16string(7, u'\0'));
}

// Ten properties go in and four come out. Blanks around a value or name are trimmed, "-42abc"
// gives its leading number, and "1,5" is read as 1.5. Of two values in one property the last
// counts, so "text" is an empty string and not the number 1. Dropped are "on" as a bool, a lone
// sign, a blank number, "1" as a date, a property without a name and one with a foreign format id.
TEST(Properties, CustomValuesAreCheckedByTheirType)
{
    Docx docx;
    docx.CustomProperties(Property("bool", "<vt:bool> 1 </vt:bool>") + Property("word", "<vt:bool>on</vt:bool>") +
                          Property("int", "<vt:i4>-42abc</vt:i4>") + Property("sign", "<vt:i2>-</vt:i2>") +
                          Property(" real ", "<vt:r8>1,5</vt:r8>") + Property("blank", "<vt:r4> </vt:r4>") +
                          Property("text", "<vt:i4>1</vt:i4><vt:lpstr/>") + Property("date", "<vt:date>1</vt:date>") +
                          Property("", "<vt:i4>1</vt:i4>") + Property("foreign", "<vt:i4>1</vt:i4>", "{0}"));
    ImportResult result = RunImport(docx.Build());
    const std::vector<CustomProperty> properties = ParseCustomProperties(result.customProperties.Lock());

    using enum CustomProperty::Type;
    // SetBool writes the value, so the expectation does not depend on how a bool is spelled as
    // text.
    CustomProperty yes{u"bool"};
    yes.SetBool(true);
    EXPECT_THAT(properties,
                testing::ElementsAre(yes, CustomProperty{u"int", kInt32, u"-42"},
                                     CustomProperty{u"real", kDouble, u"1.5"}, CustomProperty{u"text", kString, u""}));
}

// Restricted formatting clears 0x100, but just under enforcement: 0x7D7 becomes 0x6D7 and 0x514
// becomes 0x414, while unenforced comments stay at 0x7D4. Unenforced comments are still handed
// back, unenforced tracked changes are not. With none='1' in the extension the kind is none,
// although w:edit says forms.
TEST(Protection, BecomesTheHostsRights)
{
    const struct {
        const char* attributes;
        const char* extension;
        std::uint32_t flags; ///< 0: nothing is handed back.
        EditKind kind;
    } cases[] = {
        {"w:edit='forms' w:enforcement='1'", "", 0x7D7, EditKind::kForms},
        {"w:edit='forms' w:formatting='1' w:enforcement='1'", "", 0x6D7, EditKind::kForms},
        {"w:edit='comments' w:enforcement='0'", "", 0x7D4, EditKind::kComments},
        {"w:edit='comments' w:formatting='1' w:enforcement='0'", "", 0x7D4, EditKind::kComments},
        {"w:edit='readOnly' w:enforcement='1'", "<qz25:qzProtect qz25:perm='2111'/>", 0x514, EditKind::kReadOnly},
        {"w:edit='readOnly' w:formatting='1' w:enforcement='1'", "<qz25:qzProtect qz25:perm='2111'/>", 0x414,
         EditKind::kReadOnly},
        {"w:edit='trackedChanges' w:enforcement='1'", "", 0x6FF, EditKind::kTrackedChanges},
        {"w:edit='trackedChanges' w:enforcement='0'", "", 0, EditKind::kNone},
        {"w:edit='forms' w:enforcement='1'", "<qz25:qzProtect qz25:none='1' qz25:perm='5'/>", 0x405, EditKind::kNone},
    };
    for (const auto& [attributes, extension, flags, kind] : cases) {
        ImportResult result =
            RunImport(Docx().Settings("<w:documentProtection "s + attributes + "/>" + extension).Build());
        EXPECT_EQ(+result.settings.protectionFlags, flags) << attributes;
        const auto text = TextIn(result.protectionString);
        // Flags of 0 and a missing string must go together. The check stops the test, since
        // comparing the kinds says little once this is broken.
        ASSERT_EQ(text.has_value(), flags != 0) << attributes;
        EXPECT_EQ(ParseProtectionString(text.value_or(u"")).value().editKind, kind) << attributes;
    }
}

// Makes protection data from a password, writes it as a document would carry it, and checks that
// the imported string still answers to the same password. The hash, salt and spin count travel in
// the standard element. The legacy key, and whether the hash was built on it, travel in the
// extension, without which the import could not know either.
TEST(Protection, ItsPasswordStillOpensIt)
{
    const ProtectionSettings made = NewProtectionFromPassword(u"secret").value();
    // Cuts each UTF-16 unit to one char, which keeps the text intact just for ASCII. Get is called
    // twice, so both calls have to refer to the same characters for the two iterators to form a
    // range.
    const auto narrow = [](const SecretText& text) { return std::string(text.Get().begin(), text.Get().end()); };
    const std::string protection = "<w:documentProtection w:edit='readOnly' w:enforcement='1' w:cryptAlgorithmSid='14' "
                                   "w:cryptSpinCount='" +
                                   std::to_string(made.spinCount) + "' w:hash='" + narrow(made.hashText) +
                                   "' w:salt='" + narrow(made.saltText) + "'/>";
    const std::string key = "<qz25:qzProtect qz25:doch='" + std::to_string(made.legacyKey) + "' qz25:doceh='" +
                            (made.hashIsOfLegacyKey ? "1" : "0") + "'/>";

    ImportResult result = RunImport(Docx().Settings(protection + key).Build());
    const std::u16string text = TextIn(result.protectionString).value();
    EXPECT_EQ(VerifyPassword(u"secret", text.c_str()), 1u);
    // The password is compared with regard to case.
    EXPECT_EQ(VerifyPassword(u"Secret", text.c_str()), 0u);
    EXPECT_EQ(ParseProtectionString(text).value().legacyKey, made.legacyKey);
}

// Stops are laid out at multiples of the default distance, so the second is at twice the value:
// 567 gives 1134. Text that is no number falls back to 720, hence 1440. Both 0 and a distance
// whose double is too large end at 32767, the highest 16-bit signed position.
TEST(Settings, TheDefaultTabStopSpacesTheTabs)
{
    const auto secondTab = [](const std::string& value) {
        const DecodedStream stream = Import(Docx().Settings("<w:defaultTabStop w:val='" + value + "'/>"));
        return stream.paragraphs.at(0).tabs[1].position.Get();
    };
    EXPECT_EQ(secondTab("567"), 1134);
    EXPECT_EQ(secondTab("wide"), 1440);
    EXPECT_EQ(secondTab("0"), 32767);
    EXPECT_EQ(secondTab("70000"), 32767);
}

// Each slot must be mapped exactly once. Following accent1 to accent2 and then on to accent1 again
// would undo the swap and give the original colors.
TEST(Settings, TheColorMappingCanSwapTwoSlots)
{
    Docx docx(ParagraphXml(RunXml("one", "<w:color w:themeColor='accent1'/>") +
                           RunXml("two", "<w:color w:themeColor='accent2'/>")));
    docx.Theme("<a:themeElements><a:clrScheme name=''><a:accent1><a:srgbClr val='FF0000'/></a:accent1>"
               "<a:accent2><a:srgbClr val='00FF00'/></a:accent2></a:clrScheme></a:themeElements>")
        .Settings("<w:clrSchemeMapping w:accent1='accent2' w:accent2='accent1'/>")
        .BeforeBody("<w:background w:color='FFFFFF' w:themeColor='accent1'/>");
    const DecodedStream stream = Import(docx);
    // Host colors keep red in the lowest byte. Run "one" gets accent2's 00FF00, which reads the
    // same either way, and run "two" gets accent1's FF0000, stored as 0x0000FF.
    EXPECT_EQ(stream.RunWith(u"one").textColor, 0x00FF00u);
    EXPECT_EQ(stream.RunWith(u"two").textColor, 0x0000FFu);
    // The theme color outranks the plain white given beside it, and it goes through the same
    // mapping.
    EXPECT_EQ(stream.docData.page.pageColor, 0x00FF00u);
}

// Behind the product name a first number is enough to be recognised: "QZ_QEV 25" settles the
// matter with an empty version, and the valid setting after it is ignored. The name alone settles
// nothing. A bare version in the settings is refused with 23 in first place or 309 in third, and
// accepted as 24.0.310.1.
TEST(WriterVersion, IsSettledByTheFirstTextThatIsRecognised)
{
    const struct {
        std::u16string_view application;
        std::u16string_view setting;
        std::optional<WriterVersion> version;
    } cases[] = {
        {u" QZ_QEV 25.0.310.7b", u"26.0.400.1", WriterVersion{25, 0, 310, 7}},
        {u"QZ_QEV 25", u"26.0.400.1", WriterVersion{}},
        {u"Other 25.0.310.7", u"24.0.310.1", WriterVersion{24, 0, 310, 1}},
        {u"QZ_QEV ", u"23.9.999.1", std::nullopt},
        {u"", u"25.0.309.1", std::nullopt},
    };
    for (const auto& [application, setting, version] : cases) {
        DocumentSettings settings;
        // Both calls share one settings object and their order matters: the application comes
        // first, and the second call must leave a settled version alone.
        ParseProductVersion(application, VersionSource::kApplication, settings);
        ParseProductVersion(setting, VersionSource::kSettings, settings);
        EXPECT_EQ(settings.writtenByThisFilter, version.has_value());
        EXPECT_EQ(settings.writerVersion, version.value_or(WriterVersion{}));
    }
}

} // namespace
} // namespace zk::test
