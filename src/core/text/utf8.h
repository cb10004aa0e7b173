// Conversion between UTF-8 and UTF-16. What is ill-formed in either becomes U+FFFD.
#pragma once

#include "platform/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

inline constexpr char16_t kReplacementChar = u'\uFFFD';

constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

constexpr char32_t CombineSurrogates(char16_t high, char16_t low)
{
    return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
}

/// One or two units.
void AppendCodePoint(std::u16string& out, char32_t point);

struct Utf8Character {
    char32_t point = 0;
    std::size_t length = 0; ///< In bytes.
};

/// The character that a well-formed sequence spells at the start of the bytes; nothing where it is ill-formed.
std::optional<Utf8Character> ReadUtf8Character(ByteSpan bytes);

void AppendUtf8(std::string& out, std::u16string_view text);
std::string ToUtf8(std::u16string_view text);

std::u16string FromUtf8(std::string_view text);
std::u16string FromUtf8(ByteSpan bytes);

} // namespace zk
