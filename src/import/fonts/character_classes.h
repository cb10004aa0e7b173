// What a character's code says about the font slot and the code pages that it can belong to.
#pragma once

#include <cstdint>

namespace zk {

/// The slot of a character in a run that is not complex script. Some depend on the run's hint being East Asian.
enum class SlotClass : std::uint8_t {
    kAscii,
    kHighAnsi,
    kEastAsia,
    kEastAsiaByHint,
    kChineseByHint,     ///< East Asian when, besides the hint, the East Asian language is Chinese.
    kChineseFontByHint, ///< The same, or when the East Asian font has a Chinese charset.
};

SlotClass SlotClassOf(char16_t unit);

/// The signature bits of the code pages that have the character, among 1250 to 1258, 874 and 932. It is 0 outside the
/// alphabets, punctuation and currency signs that these code pages tell apart.
std::uint32_t CodePagesOf(char16_t unit);

} // namespace zk
