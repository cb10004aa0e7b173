/*
 * Looks up the theme's colours and drawing styles, and lightens or darkens a colour on request.
 * CompleteColors must follow the reading of the dark and light slots, since it copies them.
 */
#include "drawing/model/theme.h"

#include <algorithm>

namespace zk {
namespace {

constexpr double kFullStrength = 255;
constexpr std::uint32_t kBackgroundStyleBase = 1000;

template <class Style>
const Style* StyleNumbered(const std::vector<Style>& styles, std::uint32_t number)
{
    // Numbers are 1-based and 0 names no style. The pointer lasts only until the vector changes.
    return number >= 1 && number <= styles.size() ? &styles[number - 1] : nullptr;
}

} // namespace

Theme::Theme() : defaultFillColor_(LookupSystemColor(u"windowText").value_or(kBlack)) {}

void Theme::CompleteColors()
{
    using enum ThemeSlot;
    MapColor(kBackground1, kLight1);
    MapColor(kBackground2, kLight2);
    MapColor(kText1, kDark1);
    MapColor(kText2, kDark2);
    // Without a background colour the earlier default stays.
    defaultFillColor_ = SlotColor(kBackground1).Rgb().value_or(defaultFillColor_);
}

std::optional<Color> Theme::ResolveThemeColor(const ThemeColorRef& ref) const
{
    const DrawingColor& color = SlotColor(ref.slot);
    // An unmodified colour skips the conversion to HSL and so comes back exactly.
    if (!color.Rgb() || (!ref.tint && !ref.shade))
        return color.Rgb();

    Hsl hsl = color.ToHsl();
    // A tint takes precedence over a shade. Tint 51 keeps a fifth of the luminance and adds four
    // fifths, so 0.5 becomes 0.9.
    if (ref.tint)
        hsl.luminance = hsl.luminance * *ref.tint / kFullStrength + (1 - *ref.tint / kFullStrength);
    else
        hsl.luminance = hsl.luminance * *ref.shade / kFullStrength;
    hsl.luminance = std::clamp(hsl.luminance, 0.0, 1.0);
    return HslToRgb(hsl);
}

const ooxml::EG_FillProperties* Theme::FindFillStyle(std::uint32_t idx) const
{
    // 1001 is the first background style, while 1000 becomes 0 and finds nothing.
    return idx < kBackgroundStyleBase ? StyleNumbered(fillStyles, idx)
                                      : StyleNumbered(backgroundFillStyles, idx - kBackgroundStyleBase);
}

const ooxml::CT_LineProperties* Theme::FindLineStyle(std::uint32_t idx) const
{
    return StyleNumbered(lineStyles, idx);
}

} // namespace zk
