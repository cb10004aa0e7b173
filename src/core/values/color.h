// Colours: their form in the host, their texts in a document, and hue, saturation and luminance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// 0x00BBGGRR, or one of the marks below.
using Color = std::uint32_t;

inline constexpr Color kNoColor = 0xFF000000; ///< Also what a document calls "auto".

/// In host records, the automatic colour of text and borders; as the page colour, the window colour.
inline constexpr Color kHostAutoColor = 0x40000000;

/// In host records, no background and no shading.
inline constexpr Color kHostNoColor = 0x50000000;

inline constexpr Color kUnsetPageColor = 0x80000000;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

constexpr Color MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Color{red} | Color{green} << 8 | Color{blue} << 16;
}

constexpr std::uint8_t RedOf(Color color)
{
    return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GreenOf(Color color)
{
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t BlueOf(Color color)
{
    return static_cast<std::uint8_t>(color >> 16);
}

/// Whether it is a real colour and none of the marks.
constexpr bool IsRgbColor(Color color)
{
    return color <= kWhite;
}

/// Turns 0xRRGGBB, as documents write it, into a colour, and back.
constexpr Color SwapRedAndBlue(std::uint32_t value)
{
    return MakeColor(BlueOf(value), GreenOf(value), RedOf(value));
}

/// Each from 0 to 1; the hue is a fraction of a full turn.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double luminance = 0;
};

Color HslToRgb(const Hsl& hsl);
Hsl RgbToHsl(Color color);

/// An optional "#", then RRGGBB (what follows is ignored) or, in a shorter text, RGB.
std::optional<Color> ParseHexColor(std::u16string_view text);

/// ST_HexColor: as above, or "auto" for `kNoColor`.
std::optional<Color> ParseHexColorOrAuto(std::u16string_view text);

/// A VML colour: "#" and digits, a keyword of HTML 4 or a system colour. A palette index in brackets is ignored.
std::optional<Color> ParseColorValue(std::u16string_view text);

/// The colour that this machine shows for a name of ST_SystemColorVal.
std::optional<Color> LookupSystemColor(std::u16string_view name);

/// RRGGBB in capitals.
std::u16string FormatHexColor(Color color);

} // namespace zk
