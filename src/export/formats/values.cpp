/*
 * Turns host colours, widths and distances into attribute values, and appends the small elements
 * built from them.
 */
#include "export/formats/values.h"

#include "core/values/units.h"

#include <algorithm>

namespace zk::exp {

bool IsAutoColor(Color color)
{
    return color == kHostAutoColor || color == kHostNoColor || color == kUnsetPageColor || color == kNoColor;
}

std::u16string FormatColor(Color color)
{
    return IsAutoColor(color) ? u"auto" : FormatHexColor(color & kWhite);
}

void WriteShading(CQevDomNode parent, Color color)
{
    // The "clear" pattern draws nothing over the fill, so the fill is the visible background.
    WriteValue(parent, w::shd, "clear")
        .SetAttribute(w::color, "auto")
        .SetAttribute(w::fill, FormatColor(IsRgbColor(color) ? color : kNoColor));
}

int TwipsToEighthPoints(std::uint32_t twips)
{
    constexpr int kEighths = 8;
    constexpr int kWidest = 255;
    // Zero stays zero, while a thin line is kept at 1 or more: 1 twip would come to 0, 10 twips
    // give 4, and 640 would give 256 but stop at 255.
    return twips == 0 ? 0 : std::clamp(MulDiv(twips, kEighths, kTwipsPerPoint), 1, kWidest);
}

int BorderSpace(std::int32_t twips)
{
    constexpr int kFarthest = 31;
    return twips < 0 ? kFarthest : std::min(MulDiv(twips, 1, kTwipsPerPoint), kFarthest);
}

void WriteSwitch(CQevDomNode parent, NameToken name, bool on)
{
    const CQevDomNode node = parent.AddChild(name);
    if (!on)
        node.SetAttribute(w::val, "off");
}

} // namespace zk::exp
