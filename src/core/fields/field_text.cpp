#include "core/fields/field_text.h"

namespace zk {

std::u16string_view TakeQuoted(std::u16string_view& text)
{
    const char16_t quote = TakeFirst(text, 1).front();
    for (std::size_t length = 0; length < text.size(); length += StartsWithEscape(text.substr(length)) ? 2 : 1) {
        if (text[length] == quote)
            return TakeFirst(text, length + 1).substr(0, length);
    }
    // No quote is left to close it, so none was meant as an escape: this is a path such as "C:\folder\".
    return TakeUntil(text, quote);
}

void AppendQuoted(std::u16string& instruction, std::u16string_view value)
{
    instruction += kQuote;
    for (const char16_t unit : value) {
        if (unit == kBackslash || unit == kQuote)
            instruction += kBackslash;
        instruction += unit;
    }
    instruction += kQuote;
}

std::u16string UnescapeArgument(std::u16string_view argument)
{
    std::u16string value;
    value.reserve(argument.size());
    while (!argument.empty())
        value += TakeFirst(argument, StartsWithEscape(argument) ? 2 : 1).back();
    return value;
}

} // namespace zk
