// The pieces that field instructions are made of. What takes a piece removes it from the front of the text.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zk {

inline constexpr char16_t kQuote = u'"';
inline constexpr char16_t kBackslash = u'\\';

/// A space or a control character.
constexpr bool IsBlank(char16_t unit)
{
    return unit <= u' ';
}

/// The first `count` characters, or as many as there are.
constexpr std::u16string_view TakeFirst(std::u16string_view& text, std::size_t count)
{
    const std::u16string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

template <class Test>
constexpr std::u16string_view TakeLeading(std::u16string_view& text, Test test)
{
    return TakeFirst(text, static_cast<std::size_t>(std::ranges::find_if_not(text, test) - text.begin()));
}

/// False when nothing else is left.
constexpr bool SkipBlanks(std::u16string_view& text)
{
    TakeLeading(text, IsBlank);
    return !text.empty();
}

/// The characters up to the next blank.
constexpr std::u16string_view TakeWord(std::u16string_view& text)
{
    return TakeLeading(text, [](char16_t unit) { return !IsBlank(unit); });
}

/// The characters before the next `delimiter`, which goes too; all of them when there is none.
constexpr std::u16string_view TakeUntil(std::u16string_view& text, char16_t delimiter)
{
    const std::u16string_view taken = TakeFirst(text, text.find(delimiter));
    TakeFirst(text, 1);
    return taken;
}

/// Whether the text begins with an escaped backslash or quotation mark.
constexpr bool StartsWithEscape(std::u16string_view text)
{
    return text.starts_with(u"\\\\") || text.starts_with(u"\\\"");
}

/// What stands between the quote that the text begins with and its partner, with the escapes as they are written.
std::u16string_view TakeQuoted(std::u16string_view& text);

/// Appends the value in quotation marks, with its own ones and its backslashes escaped.
void AppendQuoted(std::u16string& instruction, std::u16string_view value);

/// The value that an argument with escapes stands for.
std::u16string UnescapeArgument(std::u16string_view argument);

} // namespace zk
