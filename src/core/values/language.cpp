#include "core/values/language.h"

#include "core/text/numbers.h"
#include "platform/locale_names.h"

#include <utility>

namespace zk {

std::optional<LanguageId> ParseLanguageId(std::u16string_view text)
{
    if (const auto hex = ParseHexDigits(text, 2 * sizeof(LanguageId)))
        return static_cast<LanguageId>(*hex);
    const auto number = ParseUInt32(text);
    const auto language = static_cast<LanguageId>(number ? *number : platform::LcidFromLocaleName(text));
    return language == 0 ? std::nullopt : std::optional(language);
}

std::optional<std::u16string> LocaleNameFromLcid(std::uint32_t lcid)
{
    std::u16string name = platform::LocaleNameOfLanguage(static_cast<LanguageId>(lcid));
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

} // namespace zk
