// The names by which formats and drawings refer to the theme's colours and fonts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zk {

/// In the alphabetical order of the names in WordprocessingML, which is also that of the names in DrawingML.
enum class ThemeSlot : std::uint8_t {
    kAccent1,
    kAccent2,
    kAccent3,
    kAccent4,
    kAccent5,
    kAccent6,
    kBackground1,
    kBackground2,
    kDark1,
    kDark2,
    kFollowedHyperlink,
    kHyperlink,
    kLight1,
    kLight2,
    kNone, ///< Never filled. In a drawing it is `phClr`, the colour that a style leaves to whoever uses it.
    kText1,
    kText2,
};
inline constexpr std::size_t kThemeSlotCount = 17;

/// A theme colour, made lighter by a tint or else darker by a shade; for both, 255 leaves it as it is.
struct ThemeColorRef {
    ThemeSlot slot = ThemeSlot::kNone;
    std::optional<std::uint8_t> shade;
    std::optional<std::uint8_t> tint;

    friend bool operator==(const ThemeColorRef&, const ThemeColorRef&) = default;
};

/// In the alphabetical order of their names.
enum class ThemeFont : std::uint8_t {
    kMajorAscii,
    kMajorBidi,
    kMajorEastAsia,
    kMajorHAnsi,
    kMinorAscii,
    kMinorBidi,
    kMinorEastAsia,
    kMinorHAnsi,
};
inline constexpr std::size_t kThemeFontCount = 8;

} // namespace zk
