// The fonts and languages that a run offers, among which each of its characters chooses.
#pragma once

#include "core/values/language.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zk {

/// A position in the document's font list, counted from 0.
using FontIndex = std::uint32_t;

enum class FontSlot : std::uint8_t { kAscii, kEastAsia, kHighAnsi, kComplexScript };

inline constexpr FontSlot kFontSlots[] = {FontSlot::kAscii, FontSlot::kEastAsia, FontSlot::kHighAnsi,
                                          FontSlot::kComplexScript};

/// Says where the characters belong that East Asian and other text have in common.
enum class FontHint : std::uint8_t { kComplexScript, kDefault, kEastAsia };

/// One value for each font slot.
template <class T>
class PerFontSlot {
public:
    constexpr T& operator[](FontSlot slot) { return values_[static_cast<std::size_t>(slot)]; }
    constexpr const T& operator[](FontSlot slot) const { return values_[static_cast<std::size_t>(slot)]; }
    constexpr void Fill(const T& value) { values_.fill(value); }

private:
    std::array<T, std::size(kFontSlots)> values_{};
};

/// The language of text for which none is stated.
inline constexpr LanguageId kDefaultLanguage = 0x400;

/// False for the ids that stand for "none", "the default" and "unknown".
constexpr bool IsRealLanguage(LanguageId language)
{
    return language != 0 && language != kDefaultLanguage && language != 0xFFFF;
}

} // namespace zk
