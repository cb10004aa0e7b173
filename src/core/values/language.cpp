#include "core/values/language.h"

#include "core/text/numbers.h"
#include "platform/locale_names.h"

#include <array>
#include <utility>

namespace zk {
namespace {

/// A document names the same few languages on run after run, and the system is slow to look a name up: the last few
/// answers are kept for each thread. Longer names, which no locale has, are looked up each time, and so is a name
/// that found nothing, so that a look-up that failed for want of memory is not remembered beyond its call.
std::uint32_t LcidOfName(std::u16string_view name)
{
    constexpr std::size_t kLongestKept = 160;
    struct Answer {
        std::array<char16_t, kLongestKept> name;
        std::size_t length = 0;
        std::uint32_t lcid = 0;

        std::u16string_view Name() const { return {name.data(), length}; }
    };
    thread_local std::array<Answer, 8> recent{};
    thread_local std::size_t oldest = 0;

    if (name.size() > kLongestKept)
        return platform::LcidFromLocaleName(name);
    for (const Answer& answer : recent) {
        if (answer.Name() == name)
            return answer.lcid;
    }
    const std::uint32_t lcid = platform::LcidFromLocaleName(name);
    if (lcid != 0) {
        Answer& answer = recent[std::exchange(oldest, (oldest + 1) % recent.size())];
        answer.lcid = lcid;
        answer.length = name.copy(answer.name.data(), answer.name.size());
    }
    return lcid;
}

} // namespace

std::optional<LanguageId> ParseLanguageId(std::u16string_view text)
{
    if (const auto hex = ParseHexDigits(text, 2 * sizeof(LanguageId)))
        return static_cast<LanguageId>(*hex);
    const auto number = ParseUInt32(text);
    const auto language = static_cast<LanguageId>(number ? *number : LcidOfName(text));
    return language == 0 ? std::nullopt : std::optional(language);
}

std::optional<std::u16string> LocaleNameFromLcid(std::uint32_t lcid)
{
    std::u16string name = platform::LocaleNameOfLanguage(static_cast<LanguageId>(lcid));
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

} // namespace zk
