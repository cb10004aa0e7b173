// Character classes, letter case and small edits of UTF-16 text, none of which depends on a locale.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

constexpr bool IsAsciiDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}
constexpr bool IsAsciiUpper(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z';
}
constexpr bool IsAsciiLower(char16_t unit)
{
    return unit >= u'a' && unit <= u'z';
}
constexpr bool IsAsciiLetter(char16_t unit)
{
    return IsAsciiUpper(unit) || IsAsciiLower(unit);
}

constexpr char16_t ToLowerAsciiChar(char16_t unit)
{
    return IsAsciiUpper(unit) ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

constexpr char16_t ToUpperAsciiChar(char16_t unit)
{
    return IsAsciiLower(unit) ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

/// The value of a hexadecimal digit of either case.
constexpr std::optional<unsigned> HexDigitValue(char16_t unit)
{
    if (IsAsciiDigit(unit))
        return unit - u'0';
    const char16_t letter = ToLowerAsciiChar(unit);
    if (letter >= u'a' && letter <= u'f')
        return letter - u'a' + 10;
    return std::nullopt;
}

/// Equality but for the case of A to Z; no other letter is folded.
constexpr bool EqualNoCase(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::equal(a, b, {}, ToLowerAsciiChar, ToLowerAsciiChar);
}

/// The order of the texts when A to Z are read as a to z.
constexpr bool LessNoCase(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::lexicographical_compare(a, b, {}, ToLowerAsciiChar, ToLowerAsciiChar);
}

constexpr bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    return EqualNoCase(text.substr(0, prefix.size()), prefix);
}

/// The characters that XML counts as white space.
inline constexpr std::u16string_view kXmlWhiteSpace = u" \t\n\r";

/// The text without any of `blanks` at its start and its end.
[[nodiscard]] constexpr std::u16string_view TrimAny(std::u16string_view text, std::u16string_view blanks)
{
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// The text without leading and trailing U+0020; tabs and other white space stay.
[[nodiscard]] constexpr std::u16string_view TrimSpaces(std::u16string_view text)
{
    return TrimAny(text, u" ");
}

/// Removes `prefix` from the front of `text`; false when it is not there.
constexpr bool SkipPrefix(std::u16string_view& text, std::u16string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Removes the decimal digits from the front of `text` and returns them.
constexpr std::u16string_view TakeDigits(std::u16string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && IsAsciiDigit(text[count]))
        ++count;
    const std::u16string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

[[nodiscard]] std::u16string ToLowerAscii(std::u16string_view text);
[[nodiscard]] std::u16string ToUpperAscii(std::u16string_view text);

/// The upper case of any letter, as the system sees it.
char16_t ToUpperChar(char16_t unit);

void ReplaceChar(std::u16string& text, char16_t from, char16_t to);

/// The host separates keywords with tabs, a package with commas.
inline void TabsToCommas(std::u16string& text)
{
    ReplaceChar(text, u'\t', u',');
}
inline void CommasToTabs(std::u16string& text)
{
    ReplaceChar(text, u',', u'\t');
}

} // namespace zk
