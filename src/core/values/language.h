// Languages: a document names them ("de-CH"), the host numbers them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// The low half of a Windows locale id.
using LanguageId = std::uint16_t;

/// ST_Lang: four hexadecimal digits, a decimal number or a locale name.
std::optional<LanguageId> ParseLanguageId(std::u16string_view text);

/// Nothing for a language that the system does not know. A sort order in the upper half is ignored.
std::optional<std::u16string> LocaleNameFromLcid(std::uint32_t lcid);

} // namespace zk
