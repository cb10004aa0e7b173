#include "core/text/ascii.h"

#include "platform/code_pages.h"

namespace zk {

std::u16string ToLowerAscii(std::u16string_view text)
{
    std::u16string result(text);
    std::ranges::transform(result, result.begin(), ToLowerAsciiChar);
    return result;
}

std::u16string ToUpperAscii(std::u16string_view text)
{
    std::u16string result(text);
    std::ranges::transform(result, result.begin(), ToUpperAsciiChar);
    return result;
}

char16_t ToUpperChar(char16_t unit)
{
    return unit <= u'z' ? ToUpperAsciiChar(unit) : platform::UpperCase(unit);
}

void ReplaceChar(std::u16string& text, char16_t from, char16_t to)
{
    std::ranges::replace(text, from, to);
}

} // namespace zk
