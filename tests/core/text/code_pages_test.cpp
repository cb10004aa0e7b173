/*
 * Checks the conversions between charsets, code pages and text against literal bytes and
 * characters. One table drives known pages in both directions. Unknown pages and characters
 * outside a page are tested apart, since decoding and encoding fall back differently.
 */
#include "core/text/code_pages.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(Charsets, TieCharsetCodePageAndSignatureBitTogether)
{
    EXPECT_EQ(CodePageFromCharset(Charset::kEastEurope), 1250u);
    EXPECT_EQ(CodePageFromCharset(Charset{3}), kSystemCodePage);
    EXPECT_EQ(CsbFromCodePage(932), 0x20000u);
    EXPECT_EQ(CsbFromCodePage(kSymbolCodePage), 0u);
    // The symbol bit is passed over although it is set too, so the entry comes from 0x4.
    EXPECT_EQ(CharsetEntryFromCsb(kSymbolCsb | 0x4).value().charset, Charset::kRussian);
    EXPECT_FALSE(CharsetEntryFromCsb(0));

    constexpr std::uint32_t kJohabCsb = 0x200000; // Not every system has it.
    // Setting the optional bit on the left side makes the result the same whether or not the
    // system has that page.
    EXPECT_EQ(InstalledCsbMask() | kJohabCsb, 0x203F01FFu);
}

TEST(Charsets, RightToLeftScripts)
{
    EXPECT_EQ(RightToLeftCharset(u'\x05D0'), Charset::kHebrew);
    EXPECT_EQ(RightToLeftCharset(u'\xFEFE'), Charset::kArabic);
    EXPECT_FALSE(RightToLeftCharset(u'A'));
    EXPECT_FALSE(RightToLeftCharset(u'\xFEFF'));
}

TEST(CodePages, ConvertBothWays)
{
    const struct {
        CodePage codePage;
        ByteBlock bytes;
        std::u16string_view text;
    } kCases[] = {
        {1252, {0x80, 'A', 0x9F, 0xE4}, u"€AŸä"},
        {1251, {0xC0, 0xFF}, u"Ая"},
        {874, {0xA1}, u"ก"},
        {932, {0x93, 0xFA, '\\'}, u"日\\"},
        {936, {0xD6, 0xD0}, u"中"},
        {949, {0xC7, 0xD1}, u"한"},
        {950, {0xA4, 0xA4}, u"中"},
        {10000, {0x8A}, u"ä"},
        {65001, {0xC3, 0xA4}, u"ä"},
    };
    for (const auto& [codePage, bytes, text] : kCases) {
        EXPECT_EQ(CodePageToText(bytes, codePage), text) << codePage;
        EXPECT_EQ(TextToCodePage(text, codePage), bytes) << codePage;
    }
}

TEST(CodePages, SpecialAndUnknownOnes)
{
    EXPECT_EQ(CodePageToText(ByteBlock{0x80, 0x81}, kSymbolCodePage), u"€\x81");
    // The pairs are little-endian, so AC 20 is U+20AC, and the odd last byte is dropped.
    EXPECT_EQ(CodePageToText(ByteBlock{0xAC, 0x20, 'x'}, kUtf16CodePage), u"€");
    EXPECT_FALSE(CodePageToText(ByteBlock{'x'}, 4711));
    EXPECT_FALSE(IsValidCodePage(kUtf16CodePage));
    // Encoding to an unknown page still yields bytes, whereas decoding from one yields no value.
    EXPECT_EQ(TextToCodePage(u"x", 4711), ByteBlock{'x'});
    EXPECT_EQ(TextToCodePage(u"x中", 1251), (ByteBlock{'x', '?'}));
    EXPECT_EQ(TextToCodePage(u"", 1251), ByteBlock{});
}

TEST(CodePages, SymbolArea)
{
    // The Windows-1252 byte wins over the given page, in which the euro sign is 0x88. The page is
    // consulted for characters that 1252 lacks, such as the Cyrillic letter below.
    EXPECT_EQ(ToCp1252(u'€', 1251), 0x80);
    EXPECT_EQ(ToCp1252(u'А', 1251), 0xC0);
    EXPECT_EQ(ToCp1252(u'Ā', 1251), 0) << "a look-alike does not count";
    EXPECT_EQ(ToCp1252(u'中', 936), 0);
    EXPECT_EQ(ToSymbolAreaChar(u'A'), u'\xF041');
    EXPECT_EQ(ToSymbolAreaChar(u'\xF041'), u'\xF041');
    EXPECT_EQ(ToSymbolAreaChar(u'\t'), u'\t');
    EXPECT_EQ(ToSymbolAreaChar(u'中'), u'\xF020');
}

} // namespace
} // namespace zk
