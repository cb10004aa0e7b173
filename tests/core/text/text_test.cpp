/*
 * Exercises the text helpers with literal input and output: name tables, ASCII folding, number
 * parsing and formatting, UTF-8, Base64 and XML escapes. Where two functions undo each other, one
 * table is run through both. The remaining cases sit at the edges of a range or grammar, where a
 * parser has to refuse, saturate or substitute. The tests share no state.
 */
#include "core/text/base64.h"
#include "core/text/numbers.h"
#include "core/text/utf8.h"
#include "core/text/vocabulary.h"
#include "core/text/xml_escapes.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using namespace std::string_view_literals;

TEST(Vocabulary, FindsWholeNamesOnly)
{
    constexpr auto kNames = MakeVocabulary<int>({{u"Z", 7}, {u"dash", 1}, {u"dashDot", 2}, {u"dot", 1}});
    for (const Term<int>& term : kNames)
        EXPECT_EQ(kNames.Find(term.name), term.value);
    // These are near misses: the empty name, a prefix, an extension, another case, and a name that
    // sorts after the last one.
    for (const auto other : {u"", u"das", u"dashDotDot", u"Dot", u"zz"})
        EXPECT_FALSE(kNames.Contains(other));
    // Two names carry the value 1, and the earlier one is returned. A value without a name gives
    // an empty text.
    EXPECT_EQ(kNames.NameOf(1), u"dash");
    EXPECT_EQ(kNames.NameOf(3), u"");

    // The underscore (0x5F) lies between the upper and lower case letters, so its place depends on
    // the case folded to. Standing before "date" is right for lower case.
    constexpr auto kKeywords = MakeVocabularyNoCase<int>({{u"_a", 0}, {u"date", 1}, {u"PAGE", 2}});
    EXPECT_EQ(kKeywords.Find(u"DATE"), 1);
    EXPECT_EQ(kKeywords.Find(u"page"), 2);
    EXPECT_EQ(kKeywords.Find(u"_A"), 0);
}

TEST(Ascii, FoldsOnlyAToZAndTrimsOnlySpaces)
{
    EXPECT_TRUE(EqualNoCase(u"Word", u"wORD"));
    // The two brackets differ by 0x20, just as a letter's two cases do, so folding by that bit
    // alone would make them equal.
    EXPECT_FALSE(EqualNoCase(u"[", u"{"));
    EXPECT_FALSE(EqualNoCase(u"ä", u"Ä"));
    EXPECT_EQ(ToUpperChar(u'ä'), u'Ä');
    EXPECT_EQ(TrimSpaces(u" \ty "), u"\ty");
    EXPECT_EQ(TrimSpaces(u"  "), u"");
}

TEST(Numbers, StrictParsersRefuseWhatIsNotExactlyANumberOfTheirRange)
{
    EXPECT_EQ(ParseInt32(u"+12"), 12);
    EXPECT_EQ(ParseInt32(u"-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt64(u"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseUnsigned(u"4294967295"), UINT32_MAX);
    for (const auto text : {u"", u"-", u"+-1", u" 1", u"1 ", u"1.0", u"2147483648"})
        EXPECT_FALSE(ParseInt32(text)) << ToUtf8(text);
    // The second number is 2^64 + 1 and the third 10 * 2^64. In wrapping 64-bit arithmetic they
    // would pass as 1 and 0.
    for (const auto text : {u"-9223372036854775808", u"18446744073709551617", u"184467440737095516160"})
        EXPECT_FALSE(ParseInt64(text)) << ToUtf8(text);
    EXPECT_FALSE(ParseUnsigned(u"4294967297"));
    EXPECT_FALSE(ParseUInt32(u"-1"));
    EXPECT_FALSE(ParseInt8(u"128"));
}

TEST(Numbers, LeadingNumbersSaturate)
{
    EXPECT_EQ(ParseLeadingInt(u" \t-42abc"), -42);
    EXPECT_EQ(ParseLeadingInt(u"-"), 0);
    EXPECT_EQ(ParseLeadingInt(u"3000000000"), INT32_MAX);
    EXPECT_EQ(ParseLeadingInt(u"-99999999999999999999999"), INT32_MIN);
    EXPECT_EQ(ParseLeadingUnsigned(u"4294967296"), UINT32_MAX);
    // A minus sign wraps around instead of saturating: -2 becomes 2^32 - 2.
    EXPECT_EQ(ParseLeadingUnsigned(u"-2"), UINT32_MAX - 1);
}

TEST(Numbers, FixedWidthDigits)
{
    // The count sets how many digits are read, so the "z" behind the third one does no harm. Too
    // few digits are refused.
    EXPECT_EQ(ParseHexDigits(u"fF0z", 3), 0xFF0u);
    EXPECT_FALSE(ParseHexDigits(u"1g", 2));
    EXPECT_FALSE(ParseHexDigits(u"1", 2));
    EXPECT_EQ(ParseBinaryFlags(u"1001x", 4), 9u);
    EXPECT_FALSE(ParseBinaryFlags(u"12", 2));
}

TEST(Numbers, Formatting)
{
    // The magnitude of this value does not fit a signed 64-bit integer, so plain negation would
    // overflow.
    EXPECT_EQ(FormatInt(INT64_MIN), u"-9223372036854775808");
    EXPECT_EQ(FormatInt(0), u"0");
    // The width counts digits without the sign.
    EXPECT_EQ(FormatInt(-7, 3), u"-007");
    EXPECT_EQ(FormatHex(0xBEEF, 8), u"0000BEEF");
    EXPECT_EQ(FormatHexBytes(ByteBlock{2, 0xAB}), u"02AB");
}

TEST(Utf8, ConvertsEveryLengthOfSequenceAndReplacesWhatIsIllFormed)
{
    constexpr std::string_view kBytes = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(ToUtf8(u"aä€\U0001F600"), kBytes);
    EXPECT_EQ(FromUtf8(kBytes), u"aä€\U0001F600");

    EXPECT_EQ(ToUtf8(u"\xD800!"), "\xEF\xBF\xBD!");
    // In turn: a lone continuation byte, an overlong slash, an encoded surrogate, a value above
    // U+10FFFF, a cut-off sequence and a byte UTF-8 never uses. Each gives one replacement
    // character as a whole, and the slash appended below must survive.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF"}) {
        EXPECT_EQ(FromUtf8(bad), u"\uFFFD");
        EXPECT_EQ(FromUtf8(bad + "/"), u"\uFFFD/");
    }
}

TEST(Base64, PadsAndSkipsForeignCharacters)
{
    const std::pair<ByteBlock, std::u16string_view> kCases[] = {
        {{}, u""}, {{'M'}, u"TQ=="}, {{'M', 'a'}, u"TWE="}, {{0xFB, 0xFF, 0xFE, 0, 1, 2}, u"+//+AAEC"}};
    for (const auto& [bytes, text] : kCases) {
        EXPECT_EQ(Base64EncodeText(bytes), text);
        EXPECT_EQ(Base64DecodeText(text), bytes);
    }
    // Decoding skips white space and stops at the padding, so the second "TWE" adds nothing.
    EXPECT_EQ(Base64DecodeText(u"TW\n E=TWE"), (ByteBlock{'M', 'a'}));
    EXPECT_EQ(Base64DecodeText(u"TQ"), ByteBlock{'M'});
}

TEST(Base64, WhatASchemaReaderTakesAsBase64Binary)
{
    for (const std::u16string_view text : {u"", u"TQ==", u"TWE=", u"+//+AAEC", u" TW\tE =\n", u"AA = ="})
        EXPECT_TRUE(IsBase64Binary(text)) << ToUtf8(text);
    // Bits left over in the last digit must be zero. "TQ==" passes because Q is 010000, but R is
    // 010001; likewise F (000101) fails where E (000100) passes. Missing padding, text after
    // padding and the URL alphabet are refused as well.
    for (const std::u16string_view text : {u"TQ", u"TR==", u"TWF=", u"TQ==TQ==", u"T===", u"====", u"TW!E", u"TW-_"})
        EXPECT_FALSE(IsBase64Binary(text)) << ToUtf8(text);
}

TEST(XmlEscapes, WhatXmlCannotCarryComesBackUnchanged)
{
    // An underscore that would start an escape is itself escaped, or reading back would turn a
    // literal "_x0041_" into "A". The last case needs this although its plain text has no closing
    // underscore: the escape of the vertical tab would supply one.
    const std::pair<std::u16string_view, std::u16string_view> kCases[] = {
        {u"a\vb\r\t\n", u"a_x000b_b_x000d_\t\n"},
        {u"\x85\xFDD0\xFFFF", u"_x0085__xfdd0__xffff_"},
        {u"\U0001F600\U0001FFFE", u"\U0001F600_xd83f__xdffe_"},
        {u"_x0041_ _x004_ _x0041", u"_x005f_x0041_ _x004_ _x0041"},
        {u"_x0041_x0042_", u"_x005f_x0041_x005f_x0042_"},
        {u"_x0041\v", u"_x005f_x0041_x000b_"},
    };
    for (const auto& [plain, escaped] : kCases) {
        EXPECT_EQ(EscapeXmlName(plain), escaped);
        EXPECT_EQ(UnescapeXmlName(escaped), plain);
    }
    EXPECT_EQ(EscapeXmlName(u"\t\n", LineBreaks::kEscape), u"_x0009__x000a_");
    // The lone surrogate is dropped, and the text ends at the null. The sv suffix keeps that null
    // in the input, as a plain pointer would stop there.
    EXPECT_EQ(EscapeXmlName(u"x\xDC00y\0z"sv), u"xy");
}

TEST(XmlEscapes, Entities)
{
    EXPECT_EQ(DecodeEntity(u"amp"), u'&');
    EXPECT_EQ(DecodeEntity(u"#65"), u'A');
    EXPECT_EQ(DecodeEntity(u"#7"), u'X');
    // The number is 2^32 + 65, which would wrap to "A" in 32 bits.
    EXPECT_EQ(DecodeEntity(u"#4294967361"), u'X');
    for (const auto name : {u"", u"#", u"#x41", u"Amp"})
        EXPECT_FALSE(DecodeEntity(name));
}

} // namespace
} // namespace zk
