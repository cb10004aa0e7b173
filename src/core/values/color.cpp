/*
 * Converts colours between the host's number, the texts of documents, and hue, saturation and
 * luminance. The host keeps red in the lowest byte while texts write it first, so hexadecimal
 * forms pass through a swap in both directions. A VML text is tried as digits, then as an HTML
 * keyword, then as a system colour, and only this last step asks the platform.
 */
#include "core/values/color.h"

#include "core/narrow.h"
#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "platform/screen.h"

namespace zk {
namespace {

constexpr double kFullComponent = 255;
constexpr std::size_t kLongFormDigits = 6;
constexpr std::size_t kShortFormDigits = 3;

// clang-format off
constexpr auto kHtmlColorNames = MakeVocabulary<Color>({
    {u"aqua", 0xFFFF00},   {u"black", 0x000000}, {u"blue", 0xFF0000},   {u"fuchsia", 0xFF00FF},
    {u"gray", 0x808080},   {u"green", 0x008000}, {u"lime", 0x00FF00},   {u"maroon", 0x000080},
    {u"navy", 0x800000},   {u"olive", 0x008080}, {u"purple", 0x800080}, {u"red", 0x0000FF},
    {u"silver", 0xC0C0C0}, {u"teal", 0x808000},  {u"white", 0xFFFFFF},  {u"yellow", 0x00FFFF},
});

// The numbers are passed to the platform as they are. They do not follow the order of the names,
// so each is stored beside its name.
constexpr auto kSystemColorIndices = MakeVocabulary<int>({
    {u"3dDkShadow", 21},            {u"3dLight", 22},                 {u"activeBorder", 10},
    {u"activeCaption", 2},          {u"appWorkspace", 12},            {u"background", 1},
    {u"btnFace", 15},               {u"btnHighlight", 20},            {u"btnShadow", 16},
    {u"btnText", 18},               {u"captionText", 9},              {u"gradientActiveCaption", 27},
    {u"gradientInactiveCaption", 28}, {u"grayText", 17},              {u"highlight", 13},
    {u"highlightText", 14},         {u"hotLight", 26},                {u"inactiveBorder", 11},
    {u"inactiveCaption", 3},        {u"inactiveCaptionText", 19},     {u"infoBk", 24},
    {u"infoText", 23},              {u"menu", 4},                     {u"menuBar", 30},
    {u"menuHighlight", 29},         {u"menuText", 7},                 {u"scrollBar", 0},
    {u"window", 5},                 {u"windowFrame", 6},              {u"windowText", 8},
});
// clang-format on

/// The fraction is dropped. The allowance keeps a value that is whole but for rounding errors from losing a step,
/// which would also make the result depend on the processor.
std::uint8_t ToByte(double component)
{
    // Far above the rounding error of a double near 255, yet too small to lift a real fraction:
    // 127.5 still gives 127.
    constexpr double kAllowance = 1e-9;
    return Saturate<std::uint8_t>(component * kFullComponent + kAllowance);
}

double ComponentAtHue(double low, double high, double hue)
{
    // One turn is enough, because callers go at most a third beyond the range from 0 to 1.
    if (hue < 0)
        hue += 1;
    else if (hue > 1)
        hue -= 1;

    // Over a full turn the component climbs for a sixth, stays high until a half, falls until two
    // thirds, then stays low. The pieces meet: at 1/6 the slope has just reached `high`.
    if (hue < 1.0 / 6)
        return low + (high - low) * 6 * hue;
    if (hue < 1.0 / 2)
        return high;
    if (hue < 2.0 / 3)
        return low + (high - low) * (2.0 / 3 - hue) * 6;
    return low;
}

} // namespace

Color HslToRgb(const Hsl& hsl)
{
    const auto [hue, saturation, luminance] = hsl;
    const double high =
        luminance < 0.5 ? luminance * (1 + saturation) : luminance + saturation - luminance * saturation;
    // Keeps the luminance midway between the two. Saturation 1 and luminance 0.5 give 1 and 0;
    // saturation 0 makes both equal, a grey at any hue.
    const double low = 2 * luminance - high;
    return MakeColor(ToByte(ComponentAtHue(low, high, hue + 1.0 / 3)), ToByte(ComponentAtHue(low, high, hue)),
                     ToByte(ComponentAtHue(low, high, hue - 1.0 / 3)));
}

Hsl RgbToHsl(Color color)
{
    const int red = RedOf(color);
    const int green = GreenOf(color);
    const int blue = BlueOf(color);
    // The list form of `std::minmax` returns copies; the form with two arguments would return
    // references.
    const auto [min, max] = std::minmax({red, green, blue});
    const double sum = (max + min) / kFullComponent;
    // Greys leave here with hue and saturation 0, since `range` would be a divisor of zero below.
    if (max == min)
        return {.luminance = sum / 2};

    const double range = max - min;
    // Assumes that blue is the largest, unless a test below replaces it. Red wins ties: yellow
    // gives 1, a hue of 1/6.
    double sextant = (red - green) / range + 4;
    if (max == red)
        sextant = (green - blue) / range;
    else if (max == green)
        sextant = (blue - red) / range + 2;

    // Only a red maximum with more blue than green is negative: magenta gives -1, which wraps to
    // 5/6.
    return {.hue = sextant < 0 ? sextant / 6 + 1 : sextant / 6,
            .saturation = range / kFullComponent / (sum > 1 ? 2 - sum : sum),
            .luminance = sum / 2};
}

std::optional<Color> ParseHexColor(std::u16string_view text)
{
    SkipPrefix(text, u"#");
    if (text.size() >= kShortFormDigits && text.size() < kLongFormDigits) {
        const char16_t doubled[] = {text[0], text[0], text[1], text[1], text[2], text[2]};
        return ParseHexColor({doubled, kLongFormDigits});
    }
    const auto value = ParseHexDigits(text, kLongFormDigits);
    // "FF8000" is read as 0xFF8000 and becomes 0x0080FF.
    return value ? std::optional(SwapRedAndBlue(*value)) : std::nullopt;
}

std::optional<Color> ParseHexColorOrAuto(std::u16string_view text)
{
    // "auto" is a success that holds a mark, so callers must tell `kNoColor` from an empty result.
    return text == u"auto" ? kNoColor : ParseHexColor(text);
}

std::optional<Color> ParseColorValue(std::u16string_view text)
{
    // Trimming follows the cut because "red [10]" leaves a space behind "red".
    text = TrimSpaces(text.substr(0, text.find(u'[')));
    if (text.starts_with(u'#'))
        return ParseHexColor(text);
    const auto keyword = kHtmlColorNames.Find(text);
    return keyword ? keyword : LookupSystemColor(text);
}

std::optional<Color> LookupSystemColor(std::u16string_view name)
{
    const auto index = kSystemColorIndices.Find(name);
    // Tests whether the name was found, not the number: "scrollBar" has the valid index 0.
    return index ? platform::SystemColor(*index) : std::nullopt;
}

std::u16string FormatHexColor(Color color)
{
    // The swap keeps three bytes only, so a mark such as `kNoColor` comes out as "000000".
    return FormatHex(SwapRedAndBlue(color), kLongFormDigits);
}

} // namespace zk
