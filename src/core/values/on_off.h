// The words with which a document says yes or no.
#pragma once

#include <optional>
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

/// An ST_OnOff word as an xsd:boolean: "on" and "off" become "true" and "false". Nothing for any other text.
std::optional<std::u16string_view> NormalizeOnOffWord(std::u16string_view text);

} // namespace zk
