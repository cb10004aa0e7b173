/*
 * Reduces a host font to the values from which run properties are written, and works out what a
 * character style makes of them. MakeRunFormat builds the format, Then chains the switches of a
 * base with those of the style based on it, and With lays a style over a format, asking Switched
 * about bold, italic and strike-out.
 */
#include "export/formats/run_format.h"

#include "core/values/units.h"

#include <cstdlib>

namespace zk::exp {

Switch Then(Switch first, Switch second)
{
    // Of the four, a turn alone depends on what `first` left: after "on" it gives "off", and two
    // turns cancel out.
    if (second != Switch::kTurn)
        return second == Switch::kNone ? first : second;
    switch (first) {
    case Switch::kNone: return Switch::kTurn;
    case Switch::kTurn: return Switch::kNone;
    case Switch::kOn: return Switch::kOff;
    case Switch::kOff: return Switch::kOn;
    }
    return first;
}

bool Switched(Switch switch_, bool on)
{
    switch (switch_) {
    case Switch::kNone: return on;
    case Switch::kTurn: return !on;
    case Switch::kOn: return true;
    case Switch::kOff: return false;
    }
    return on;
}

RunFormat RunFormat::With(const RunFormat& style, Flags<HostRunProperty> mask, const RunSwitches& switches) const
{
    RunFormat result = *this;
    const auto take = [&](HostRunProperty property, auto member) {
        if (mask.Has(property))
            result.*member = style.*member;
    };
    // The direction comes from the style whatever the mask says.
    result.rightToLeft = style.rightToLeft;
    take(HostRunProperty::kFace, &RunFormat::font);
    take(HostRunProperty::kSize, &RunFormat::size);
    take(HostRunProperty::kUnderline, &RunFormat::underline);
    take(HostRunProperty::kPosition, &RunFormat::position);
    take(HostRunProperty::kColor, &RunFormat::color);
    take(HostRunProperty::kBackground, &RunFormat::background);
    // The switch acts on this format's weight, not on the style's. Without a switch the exact
    // weight is kept; with one it becomes either normal or bold.
    if (switches.bold != Switch::kNone)
        result.weight = Switched(switches.bold, weight == kBoldWeight) ? kBoldWeight : kNormalWeight;
    result.italic = Switched(switches.italic, italic);
    result.strikeOut = Switched(switches.strikeOut, strikeOut);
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
    // The sign of the height does not count, and a remainder is dropped: at 10 twips to a
    // half-point, 240, -240 and 245 all give 24.
    return std::abs(height) / kTwipsPerHalfPoint;
}

} // namespace zk::exp
