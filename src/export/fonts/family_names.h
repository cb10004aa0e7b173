// The names by which a TrueType font calls its family in different languages.
#pragma once

#include "core/values/language.h"
#include "platform/bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::exp {

struct FontNameRecord {
    std::u16string name;
    LanguageId language = 0; ///< 0 when it is not known by number.
    int priority = 0;

    /// The code-page bit of its language when that is East Asian, else 0.
    std::uint32_t EastAsianCsb() const;
};

inline constexpr std::uint32_t kJapaneseCsb = 0x20000;
inline constexpr std::uint32_t kSimplifiedChineseCsb = 0x40000;
inline constexpr std::uint32_t kKoreanCsb = 0x80000;
inline constexpr std::uint32_t kTraditionalChineseCsb = 0x100000;

/// `face`, then the other names of a 'name' table: the user's language first, then English, then the East Asian ones.
/// Nothing when the table is malformed, or there is none.
std::optional<std::vector<FontNameRecord>> ReadFontFamilyNames(std::u16string_view face, ByteSpan nameTable,
                                                               LanguageId userLanguage);

} // namespace zk::exp
