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

bool NormalizeOnOffWord(std::u16string& text)
{
    if (text == u"on")
        text = u"true";
    else if (text == u"off")
        text = u"false";
    return IsOnOffValue(text);
}

} // namespace zk
