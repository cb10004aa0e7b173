/*
 * Applies DrawingML colour modifiers to a colour held both as RGB and as HSL. Alpha, the single
 * channels and the mixing operations have functions of their own; the remaining types work on the
 * HSL form. Each modifier starts from the result of the one before, and both SetColor overloads
 * write the two forms together, so a change made in one is seen in the other. Colour and alpha may
 * each be absent, and every function has its own answer to that.
 */
#include "drawing/model/drawing_color.h"

#include "core/values/units.h"

#include <algorithm>
#include <array>

namespace zk {
namespace {

constexpr std::int32_t kMaxChannel = 255;

// kSet takes a percentage of the full range, kScale one of the current value, and kOffset adds a
// percentage of the full range to the current value.
enum class Operation { kSet, kScale, kOffset };
// Unscoped because the names index Channels; their order must match that in ChannelsOf.
enum Channel { kRed, kGreen, kBlue };

using Channels = std::array<std::uint8_t, 3>;

Channels ChannelsOf(Color color)
{
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

/// A quantity that runs from 0 to `full`, changed by a percentage.
std::int32_t Change(std::int32_t current, std::int32_t full, Operation operation, std::int32_t percentage)
{
    // With a full range of 255 and a current 100, an offset of 20 percent gives 51 + 100 = 151.
    // The sum is made in 64 bits and clamped before it is narrowed, so large percentages can't
    // wrap.
    std::int64_t result = MulDiv(operation == Operation::kScale ? current : full, percentage, kHundredPercent);
    if (operation == Operation::kOffset)
        result += current;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(result, 0, full));
}

void ChangeAlpha(DrawingColor& color, Operation operation, std::int32_t value)
{
    // An absent alpha counts as opaque, so scaling it by half gives 50 percent.
    color.alpha = Change(color.alpha.value_or(kHundredPercent), kHundredPercent, operation, value);
}

void ChangeChannel(DrawingColor& color, Channel channel, Operation operation, std::int32_t value)
{
    // Without a colour the channel is changed on black, and the result becomes the colour.
    Channels rgb = ChannelsOf(color.Rgb().value_or(kBlack));
    rgb[channel] = static_cast<std::uint8_t>(Change(rgb[channel], kMaxChannel, operation, value));
    color.SetColor(MakeColor(rgb[kRed], rgb[kGreen], rgb[kBlue]));
}

/// `comp`, `gray` and `inv`, which have no value and need a colour.
void MixChannels(DrawingColor& color, ColorTransform type)
{
    if (!color.Rgb())
        return;
    Channels rgb = ChannelsOf(*color.Rgb());
    const auto [least, greatest] = std::ranges::minmax(rgb);
    // Grey stays as it is for the other two; the complement would otherwise turn it black, as each
    // channel is subtracted from the greatest.
    if (least == greatest && type != ColorTransform::kInverse)
        return;
    // The mean is taken before the loop overwrites the channels. From (200, 50, 100), gray gives
    // 116 for each, the complement (0, 150, 100) and the inverse (55, 205, 155).
    const int mean = (rgb[kRed] + rgb[kGreen] + rgb[kBlue]) / 3;
    const int top = type == ColorTransform::kInverse ? kMaxChannel : greatest;
    for (std::uint8_t& channel : rgb)
        channel = static_cast<std::uint8_t>(type == ColorTransform::kGray ? mean : top - channel);
    color.SetColor(MakeColor(rgb[kRed], rgb[kGreen], rgb[kBlue]));
}

Hsl Transformed(Hsl hsl, ColorModifier modifier)
{
    const double value = modifier.value;
    // A negative factor counts as a very large one.
    const double factor = static_cast<std::uint32_t>(modifier.value);
    switch (modifier.type) {
        using enum ColorTransform;
    case kHue: hsl.hue = value / kFullTurn; break;
    case kHueMod: hsl.hue = hsl.hue * factor / kHundredPercent; break;
    case kHueOff: hsl.hue += value / kFullTurn; break;
    case kSat: hsl.saturation = value / kHundredPercent; break;
    case kSatMod: hsl.saturation = hsl.saturation * factor / kHundredPercent; break;
    case kSatOff: hsl.saturation += value / kHundredPercent; break;
    case kLum: hsl.luminance = value / kHundredPercent; break;
    case kLumMod:
    case kShade: hsl.luminance = hsl.luminance * factor / kHundredPercent; break;
    case kLumOff: hsl.luminance += value / kHundredPercent; break;
    // Moves the luminance towards white: at 40 percent, 0.5 becomes 0.2 + 0.6 = 0.8.
    case kTint: hsl.luminance = hsl.luminance * (value / kHundredPercent) + (1 - value / kHundredPercent); break;
    default: break;
    }
    // Offsets and factors can leave the range, so all three are clamped; the hue too stops at 1
    // and doesn't wrap round.
    return {std::clamp(hsl.hue, 0.0, 1.0), std::clamp(hsl.saturation, 0.0, 1.0), std::clamp(hsl.luminance, 0.0, 1.0)};
}

void ChangeHsl(DrawingColor& color, ColorModifier modifier)
{
    const Hsl hsl = Transformed(color.ToHsl(), modifier);
    // No colour has the HSL form of black, but merely darkening it must not make it black.
    if (color.Rgb() || hsl.hue > 0 || hsl.saturation > 0 || hsl.luminance > 0)
        color.SetColor(hsl);
}

} // namespace

void DrawingColor::SetColor(Color color)
{
    rgb_ = color;
    hsl_ = RgbToHsl(color);
}

void DrawingColor::SetColor(const Hsl& hsl)
{
    rgb_ = HslToRgb(hsl);
    // Kept as given, not derived again from the RGB form.
    hsl_ = hsl;
}

void DrawingColor::SetDefaults(std::optional<Color> color, std::optional<std::int32_t> opacity)
{
    // Fills gaps only: a colour or alpha that is already there wins over the default.
    if (!rgb_ && color)
        SetColor(*color);
    if (!alpha)
        alpha = opacity;
}

void ApplyColorModifier(DrawingColor& color, ColorModifier modifier)
{
    using enum Operation;
    const std::int32_t value = modifier.value;
    switch (modifier.type) {
    case ColorTransform::kAlpha: return ChangeAlpha(color, kSet, value);
    case ColorTransform::kAlphaMod: return ChangeAlpha(color, kScale, value);
    case ColorTransform::kAlphaOff: return ChangeAlpha(color, kOffset, value);
    case ColorTransform::kRed: return ChangeChannel(color, kRed, kSet, value);
    case ColorTransform::kRedMod: return ChangeChannel(color, kRed, kScale, value);
    case ColorTransform::kRedOff: return ChangeChannel(color, kRed, kOffset, value);
    case ColorTransform::kGreen: return ChangeChannel(color, kGreen, kSet, value);
    case ColorTransform::kGreenMod: return ChangeChannel(color, kGreen, kScale, value);
    case ColorTransform::kGreenOff: return ChangeChannel(color, kGreen, kOffset, value);
    case ColorTransform::kBlue: return ChangeChannel(color, kBlue, kSet, value);
    case ColorTransform::kBlueMod: return ChangeChannel(color, kBlue, kScale, value);
    case ColorTransform::kBlueOff: return ChangeChannel(color, kBlue, kOffset, value);
    case ColorTransform::kComplement:
    case ColorTransform::kGray:
    case ColorTransform::kInverse: return MixChannels(color, modifier.type);
    default: return ChangeHsl(color, modifier);
    }
}

void ApplyColorModifiers(DrawingColor& color, std::span<const ColorModifier> modifiers)
{
    // Order matters: a luminance of 0.8 halved and then raised by 50 percent gives 0.9, the other
    // way round 0.5, because the sum is clamped to 1 first.
    for (const ColorModifier modifier : modifiers)
        ApplyColorModifier(color, modifier);
}

} // namespace zk
