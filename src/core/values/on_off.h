// The words with which a document says yes or no.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// xsd:boolean: "0", "1", "false" and "true" only.
std::optional<bool> ParseOnOff(std::u16string_view text);

inline bool IsOnOffValue(std::u16string_view text)
{
    return ParseOnOff(text).has_value();
}

/// ST_OnOff: those four, "on" and "off".
std::optional<bool> ParseOnOffWord(std::u16string_view text);

inline bool ParseOnOffDefaultTrue(std::u16string_view text)
{
    return ParseOnOffWord(text).value_or(true);
}

/// Turns "on" and "off" into "true" and "false"; false, with the text unchanged, when it is no ST_OnOff word.
bool NormalizeOnOffWord(std::u16string& text);

} // namespace zk
