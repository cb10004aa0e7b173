#include "export/formats/run_format.h"

#include "core/values/units.h"

#include <cstdlib>

namespace zk::exp {

RunFormat RunFormat::With(const RunFormat& style, Flags<HostRunProperty> mask) const
{
    RunFormat result = *this;
    const auto take = [&](HostRunProperty property, auto member) {
        if (mask.Has(property))
            result.*member = style.*member;
    };
    result.rightToLeft = style.rightToLeft;
    take(HostRunProperty::kFace, &RunFormat::font);
    take(HostRunProperty::kSize, &RunFormat::size);
    take(HostRunProperty::kBold, &RunFormat::weight);
    take(HostRunProperty::kItalic, &RunFormat::italic);
    take(HostRunProperty::kUnderline, &RunFormat::underline);
    take(HostRunProperty::kStrikeOut, &RunFormat::strikeOut);
    take(HostRunProperty::kPosition, &RunFormat::position);
    take(HostRunProperty::kColor, &RunFormat::color);
    take(HostRunProperty::kBackground, &RunFormat::background);
    if (mask.Has(HostRunProperty::kBold) && style.weight == kBoldWeight)
        result.weight = weight == kBoldWeight ? kNormalWeight : kBoldWeight;
    if (mask.Has(HostRunProperty::kItalic) && style.italic)
        result.italic = !italic;
    if (mask.Has(HostRunProperty::kStrikeOut) && style.strikeOut)
        result.strikeOut = !strikeOut;
    return result;
}

RunFormat MakeRunFormat(const HostFont& font, FontIndex index, std::int16_t baselineOffset, Color color,
                        Color background)
{
    const Charset charset{font.charset.Get()};
    return {.font = index,
            .rightToLeft = charset == Charset::kHebrew || charset == Charset::kArabic,
            .size = FontSize(font.height),
            .weight = font.weight,
            .italic = font.italic != 0,
            .strikeOut = font.strikeOut != 0,
            .underline = font.underline,
            .position = MulDiv(baselineOffset, 1, kTwipsPerHalfPoint),
            .color = color,
            .background = background};
}

int FontSize(std::int16_t height)
{
    return std::abs(height) / kTwipsPerHalfPoint;
}

} // namespace zk::exp
