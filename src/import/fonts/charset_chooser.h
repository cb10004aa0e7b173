// Finds the charset and code page for a font or a character, among those that the system has.
#pragma once

#include "core/text/charsets.h"
#include "core/values/language.h"

#include <cstdint>
#include <map>
#include <optional>

namespace zk {

inline constexpr CharsetEntry kWesternScript{kWesternCodePage, kWesternCsb, Charset::kAnsi};

constexpr bool IsBidiCharset(Charset charset)
{
    return charset == Charset::kHebrew || charset == Charset::kArabic;
}

/// Hebrew or Arabic for a language that is written in that script.
std::optional<Charset> BidiCharsetOfLanguage(LanguageId language);

/// Remembers what the system has answered.
class CharsetChooser {
public:
    /// The charset with its code page, or with the system's own when that one is not to be had.
    const CharsetEntry& CodePageForCharset(Charset charset);

    /// Picks one of the code pages whose bits are in `candidates`: that of the text before, else the Western one, else
    /// the system's, else the first. The Western one also when none of them is installed.
    CharsetEntry CharsetForCharacter(std::uint32_t candidates, const std::optional<CharsetEntry>& before);

private:
    std::map<Charset, CharsetEntry> known_;
    std::optional<std::uint32_t> installed_;
};

} // namespace zk
