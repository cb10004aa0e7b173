/*
 * Matches a text exactly, case and white space included, against the words for yes and no.
 */
#include "core/values/on_off.h"

namespace zk {

std::optional<bool> ParseOnOff(std::u16string_view text)
{
    if (text == u"1" || text == u"true")
        return true;
    if (text == u"0" || text == u"false")
        return false;
    return std::nullopt;
}

std::optional<bool> ParseOnOffWord(std::u16string_view text)
{
    if (text == u"on" || text == u"off")
        return text == u"on";
    return ParseOnOff(text);
}

std::optional<std::u16string_view> NormalizeOnOffWord(std::u16string_view text)
{
    if (text == u"on")
        return u"true";
    if (text == u"off")
        return u"false";
    // Returns the caller's own view, so "1" stays "1" and lasts only as long as the caller's text.
    return IsOnOffValue(text) ? std::optional(text) : std::nullopt;
}

} // namespace zk
