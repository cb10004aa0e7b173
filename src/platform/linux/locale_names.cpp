#include "platform/locale_names.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <array>

namespace zk::platform {
namespace {

using NameBuffer = std::array<char, ULOC_FULLNAME_CAPACITY>;

/// Windows' ids for "the user's language" and the like have no language in their low bits.
constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;

bool IsTagChar(char16_t unit)
{
    return unit == u'-' || (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'a' && unit <= u'z');
}

/// A terminated ICU locale id without its keywords, or an empty one.
std::string LocaleOfLcid(std::uint32_t lcid)
{
    NameBuffer id{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLocaleForLCID(lcid, id.data(), id.size() - 1, &status);
    const std::string_view locale = U_SUCCESS(status) ? id.data() : "";
    return std::string(locale.substr(0, locale.find('@')));
}

/// Where ICU's choice among several names is not the one that Windows gives, and that documents therefore hold.
struct WindowsName {
    std::uint16_t language;
    std::u16string_view name;
};

constexpr WindowsName kWindowsNames[] = {
    {0x0404, u"zh-TW"}, {0x0804, u"zh-CN"}, {0x0C04, u"zh-HK"}, {0x1004, u"zh-SG"}, {0x1404, u"zh-MO"},
};

} // namespace

std::uint32_t LcidFromLocaleName(std::u16string_view name)
{
    if (name.empty() || name.size() >= ULOC_FULLNAME_CAPACITY || !std::ranges::all_of(name, IsTagChar))
        return 0;
    NameBuffer tag{};
    std::ranges::transform(name, tag.begin(), [](char16_t unit) { return static_cast<char>(unit); });

    NameBuffer id{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getName(tag.data(), id.data(), id.size() - 1, &status);
    return U_SUCCESS(status) ? uloc_getLCID(id.data()) : 0;
}

std::u16string LocaleNameOfLanguage(std::uint16_t language)
{
    if ((language & kPrimaryLanguageMask) == 0)
        return {};
    const auto known = std::ranges::find(kWindowsNames, language, &WindowsName::language);
    if (known != std::end(kWindowsNames))
        return std::u16string(known->name);

    std::string name = LocaleOfLcid(language);
    std::ranges::replace(name, '_', '-');
    return {name.begin(), name.end()};
}

} // namespace zk::platform
