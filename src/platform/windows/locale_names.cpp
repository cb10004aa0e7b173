// The kernel has converted locale names since Windows Vista; older systems are served by MLang and the ISO names.
#include "platform/locale_names.h"

#include <windows.h>

#include <mlang.h>

#include <algorithm>
#include <array>

namespace zk::platform {
namespace {

constexpr int kMaxNameLength = 85;
using NameBuffer = std::array<WCHAR, kMaxNameLength + 1>;

/// Null when the kernel lacks the function.
template <class Function>
Function* KernelFunction(const char* name)
{
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32"), name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

LCID LcidFromMlang(const WCHAR* name)
{
    // MinGW has no IID_IMultiLanguage to link.
    constexpr IID kInterfaceId = {0x275C23E1, 0x3747, 0x11D0, {0x9F, 0xEA, 0x00, 0xAA, 0x00, 0x3F, 0x86, 0x46}};

    IMultiLanguage* mlang = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CMultiLanguage, nullptr, CLSCTX_INPROC_SERVER, kInterfaceId,
                                reinterpret_cast<void**>(&mlang))))
        return 0;
    LCID lcid = 0;
    const BSTR tag = SysAllocString(name);
    const bool found = tag && SUCCEEDED(mlang->GetLcidFromRfc1766(&lcid, tag));
    SysFreeString(tag);
    mlang->Release();
    return found ? lcid : 0;
}

std::u16string ToText(const NameBuffer& name)
{
    return {name.data(), name.data() + lstrlenW(name.data())};
}

std::u16string LocaleInfo(LCID lcid, LCTYPE type)
{
    NameBuffer value{};
    return GetLocaleInfoW(lcid, type, value.data(), kMaxNameLength) > 0 ? ToText(value) : u"";
}

} // namespace

std::uint32_t LcidFromLocaleName(std::u16string_view name)
{
    static const auto nameToLcid = KernelFunction<LCID WINAPI(LPCWSTR, DWORD)>("LocaleNameToLCID");

    // To the kernel an empty name is the invariant locale.
    if (name.empty() || name.size() > kMaxNameLength)
        return 0;
    NameBuffer terminated{};
    std::copy(name.begin(), name.end(), terminated.begin());
    return nameToLcid ? nameToLcid(terminated.data(), 0) : LcidFromMlang(terminated.data());
}

std::u16string LocaleNameOfLanguage(std::uint16_t language)
{
    static const auto lcidToName = KernelFunction<int WINAPI(LCID, LPWSTR, int, DWORD)>("LCIDToLocaleName");

    NameBuffer name{};
    if (lcidToName && lcidToName(language, name.data(), kMaxNameLength, 0) > 0)
        return ToText(name);

    const std::u16string isoLanguage = LocaleInfo(language, LOCALE_SISO639LANGNAME);
    const std::u16string isoCountry = LocaleInfo(language, LOCALE_SISO3166CTRYNAME);
    return isoLanguage.empty() || isoCountry.empty() ? isoLanguage : isoLanguage + u'-' + isoCountry;
}

} // namespace zk::platform
