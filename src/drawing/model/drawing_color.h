// A DrawingML colour: what it was read from, the transforms applied to it, and what has become of it.
#pragma once

#include "core/values/color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zk {

enum class ColorTransform : std::uint8_t {
    kAlpha,
    kAlphaMod,
    kAlphaOff,
    kRed,
    kRedMod,
    kRedOff,
    kGreen,
    kGreenMod,
    kGreenOff,
    kBlue,
    kBlueMod,
    kBlueOff,
    kComplement,
    kGray,
    kInverse,
    kHue,
    kHueMod,
    kHueOff,
    kSat,
    kSatMod,
    kSatOff,
    kLum,
    kLumMod,
    kLumOff,
    kShade,
    kTint,
};

struct ColorModifier {
    ColorTransform type = ColorTransform::kAlpha;
    std::int32_t value = 0;
};

/// Keeps the colour in RGB and in HSL form, so that a chain of HSL transforms is rounded only once.
class DrawingColor {
public:
    enum class Source : std::uint8_t {
        kNone,        ///< No colour element was read.
        kElement,     ///< One was, whether or not it gave a colour.
        kPlaceholder, ///< `phClr`: a style reference supplies the colour, and the modifiers apply to that.
    };

    Source source = Source::kNone;
    std::vector<ColorModifier> modifiers; ///< Those of a placeholder, in order.
    std::optional<std::int32_t> alpha;    ///< The opacity, up to kHundredPercent.

    /// Empty when there is no colour.
    std::optional<Color> Rgb() const { return rgb_; }
    const Hsl& ToHsl() const { return hsl_; }

    void SetColor(Color color);
    void SetColor(const Hsl& hsl);

    /// Takes the given colour when it has none, and the given opacity when it has none.
    void SetDefaults(std::optional<Color> color, std::optional<std::int32_t> opacity);

private:
    std::optional<Color> rgb_;
    Hsl hsl_{};
};

/// Transforms the colour; its list of modifiers is left alone.
void ApplyColorModifier(DrawingColor& color, ColorModifier modifier);
void ApplyColorModifiers(DrawingColor& color, std::span<const ColorModifier> modifiers);

} // namespace zk
