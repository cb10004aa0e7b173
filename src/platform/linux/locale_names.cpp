#include "platform/locale_names.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <array>

namespace zk::platform {
namespace {

/// The low bits of an id are the language, the high ones its variety.
constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;

struct WindowsName {
    std::uint16_t language;
    std::u16string_view name;
};

/// Where ICU's name is not the one that Windows gives, and that documents therefore hold.
constexpr WindowsName kWindowsNames[] = {
    {0x0404, u"zh-TW"},      {0x040A, u"es-ES_tradnl"},   {0x0467, u"ff-Latn-NG"},  {0x046B, u"quz-BO"},
    {0x0471, u"kr-Latn-NG"}, {0x0476, u"la-VA"},          {0x0486, u"quc-Latn-GT"}, {0x048C, u"prs-AF"},
    {0x0492, u"ku-Arab-IQ"}, {0x0803, u"ca-ES-valencia"}, {0x0804, u"zh-CN"},       {0x086B, u"quz-EC"},
    {0x0C04, u"zh-HK"},      {0x0C6B, u"quz-PE"},         {0x1004, u"zh-SG"},       {0x1404, u"zh-MO"},
    {0x4C09, u"en-AE"},
};

/// What one of ICU's locale functions answers; empty when it fails.
template <class Argument>
std::string Ask(std::int32_t (*function)(Argument, char*, std::int32_t, UErrorCode*), Argument argument)
{
    std::array<char, ULOC_FULLNAME_CAPACITY> answer{};
    UErrorCode status = U_ZERO_ERROR;
    function(argument, answer.data(), answer.size() - 1, &status);
    return U_SUCCESS(status) ? answer.data() : "";
}

bool IsTagChar(char16_t unit)
{
    return unit == u'-' || (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'a' && unit <= u'z');
}

} // namespace

std::uint32_t LcidFromLocaleName(std::u16string_view name)
{
    const auto known = std::ranges::find(kWindowsNames, name, &WindowsName::name);
    if (known != std::end(kWindowsNames))
        return known->language;
    if (name.empty() || name.size() >= ULOC_FULLNAME_CAPACITY || !std::ranges::all_of(name, IsTagChar))
        return 0;

    std::string locale = Ask(uloc_getName, std::string(name.begin(), name.end()).c_str());
    // Windows takes a language without a country for that of its main country.
    if (!locale.empty() && Ask(uloc_getCountry, locale.c_str()).empty())
        locale += '_' + Ask(uloc_getCountry, Ask(uloc_addLikelySubtags, locale.c_str()).c_str());
    return uloc_getLCID(locale.c_str());
}

std::u16string LocaleNameOfLanguage(std::uint16_t language)
{
    if ((language & kPrimaryLanguageMask) == 0)
        return {};
    const auto known = std::ranges::find(kWindowsNames, language, &WindowsName::language);
    if (known != std::end(kWindowsNames))
        return std::u16string(known->name);

    std::string name = Ask(uloc_getBaseName, Ask(uloc_getLocaleForLCID, std::uint32_t{language}).c_str());
    std::ranges::replace(name, '_', '-');
    return {name.begin(), name.end()};
}

} // namespace zk::platform
