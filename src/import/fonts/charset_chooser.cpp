/*
 * Finds the charset that suits a language, a font or a character, from tables and from the
 * system's code pages. CharsetChooser keeps the entry it made for a charset and the mask of
 * installed code pages, so later calls reuse them.
 */
#include "import/fonts/charset_chooser.h"

#include "core/text/code_pages.h"
#include "platform/code_pages.h"

#include <algorithm>
#include <span>

namespace zk {
namespace {

constexpr LanguageId kPrimaryLanguageBits = 0x3FF;

constexpr LanguageId kHebrewLanguages[] = {0x0D, 0x3D}; // Hebrew, Yiddish
constexpr LanguageId kArabicLanguages[] = {0x01, 0x20, 0x29,
                                           0x80, 0x8C, 0x92}; // Arabic, Urdu, Farsi, Uyghur, Dari, Kurdish

/// Languages that are written in Arabic script in one country only: Punjabi, Sindhi, Tamazight.
constexpr LanguageId kArabicLocales[] = {0x0846, 0x0859, 0x045F};

bool Contains(std::span<const LanguageId> languages, LanguageId language)
{
    return std::ranges::find(languages, language) != languages.end();
}

CodePage UsableCodePage(Charset charset)
{
    if (charset == Charset::kSymbol)
        return kWesternCodePage;
    const CodePage codePage = CodePageFromCharset(charset);
    return codePage != kSystemCodePage && IsValidCodePage(codePage) ? codePage : platform::AnsiCodePage();
}

} // namespace

std::optional<Charset> BidiCharsetOfLanguage(LanguageId language)
{
    // Drops the country: 0x040D becomes 0x0D, Hebrew. The single locales are compared whole, since
    // 0x0446 has the same primary part as 0x0846 but is not among them.
    const LanguageId primary = language & kPrimaryLanguageBits;
    if (Contains(kHebrewLanguages, primary))
        return Charset::kHebrew;
    if (Contains(kArabicLanguages, primary) || Contains(kArabicLocales, language))
        return Charset::kArabic;
    return std::nullopt;
}

const CharsetEntry& CharsetChooser::CodePageForCharset(Charset charset)
{
    if (const auto found = known_.find(charset); found != known_.end())
        return found->second;
    const CodePage codePage = UsableCodePage(charset);
    // The entry keeps the charset that was asked for, even when its code page is a replacement.
    // The returned reference stays valid, as a map does not move its elements.
    return known_[charset] = {codePage, CsbFromCodePage(codePage), charset};
}

CharsetEntry CharsetChooser::CharsetForCharacter(std::uint32_t candidates, const std::optional<CharsetEntry>& before)
{
    if (!installed_)
        installed_ = InstalledCsbMask();
    candidates &= *installed_;
    if (before && (candidates & before->csb) != 0)
        return *before;
    if ((candidates & kWesternCsb) != 0)
        return kWesternScript;
    // With candidates 0x06 and system code page 1251, whose bit is 0x04, the choice is 1251. When
    // the system's bit is not among them, the choice is made from 0x06 as a whole.
    const std::uint32_t systemBit = candidates & CsbFromCodePage(platform::AnsiCodePage());
    return CharsetEntryFromCsb(systemBit != 0 ? systemBit : candidates).value_or(kWesternScript);
}

} // namespace zk
