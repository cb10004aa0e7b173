#include "core/text/code_pages.h"

#include "core/byte_reader.h"
#include "platform/code_pages.h"

#include <algorithm>

namespace zk {
namespace {

/// Windows-1252 differs from Latin-1 only in these bytes, from 0x80 on.
constexpr std::uint8_t kFirstSpecialByte = 0x80;
constexpr std::u16string_view kSpecialChars = u"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021"
                                              u"\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
                                              u"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014"
                                              u"\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

constexpr char16_t kSymbolAreaFirst = 0xF000;
constexpr char16_t kSymbolAreaLast = 0xF0FF;

/// The one byte that stands for exactly this character, or 0.
std::uint8_t ExactByte(char16_t unit, CodePage codePage)
{
    const std::u16string_view text(&unit, 1);
    const auto bytes = platform::EncodeText(text, codePage);
    return bytes && bytes->size() == 1 && platform::DecodeText(*bytes, codePage) == text ? bytes->front() : 0;
}

} // namespace

bool IsValidCodePage(CodePage codePage)
{
    return platform::HasCodePage(codePage);
}

std::optional<std::u16string> CodePageToText(ByteSpan bytes, CodePage codePage)
{
    if (bytes.empty())
        return std::u16string();
    switch (codePage) {
    case kUtf16CodePage: return ByteReader(bytes).ReadText(bytes.size() / sizeof(char16_t));
    case kWesternCodePage:
    case kSymbolCodePage: return Cp1252ToUtf16(bytes);
    default: return platform::DecodeText(bytes, codePage);
    }
}

ByteBlock TextToCodePage(std::u16string_view text, CodePage codePage)
{
    auto bytes = platform::EncodeText(text, IsValidCodePage(codePage) ? codePage : kSystemCodePage);
    return std::move(bytes).value_or(ByteBlock{});
}

char16_t Cp1252ToUtf16(std::uint8_t byte)
{
    const bool isSpecial = byte >= kFirstSpecialByte && byte < kFirstSpecialByte + kSpecialChars.size();
    return isSpecial ? kSpecialChars[byte - kFirstSpecialByte] : byte;
}

std::u16string Cp1252ToUtf16(ByteSpan bytes)
{
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [](std::uint8_t byte) { return Cp1252ToUtf16(byte); });
    return text;
}

std::uint8_t ToCp1252(char16_t unit, CodePage codePage)
{
    if (unit > kSymbolAreaLast)
        return 0;
    if (unit <= UINT8_MAX || unit >= kSymbolAreaFirst)
        return static_cast<std::uint8_t>(unit);
    if (const std::size_t index = kSpecialChars.find(unit); index != kSpecialChars.npos)
        return static_cast<std::uint8_t>(kFirstSpecialByte + index);
    return codePage == kWesternCodePage ? 0 : ExactByte(unit, codePage);
}

char16_t ToSymbolAreaChar(char16_t unit, CodePage codePage)
{
    const std::uint8_t byte = ToCp1252(unit, codePage);
    if (byte == 0)
        return kSymbolAreaFirst + u' ';
    return static_cast<char16_t>(byte < u' ' ? byte : kSymbolAreaFirst + byte);
}

} // namespace zk
