/*
 * Turns a colour element and its child transforms into a DrawingColor while the SAX parser walks
 * the document. BeginColorChoice installs a child handler, ReadColorChoice sets the base colour
 * from the element that arrives and installs a second handler, and ReadColorTransform then changes
 * that base once per child, in document order. The handlers hold the target by reference, so it
 * must stay in place until the wrapping element ends. A scheme colour is copied from its theme
 * slot as that slot stands at the moment of reading.
 */
#include "drawing/import/paint/color_reader.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/measures.h"
#include "core/values/units.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/import/paint/preset_colors.h"
#include "drawing/model/theme.h"

#include <algorithm>

namespace zk {
namespace {

constexpr auto kSchemeColors = MakeEnumVocabulary<ThemeSlot>(
    {u"accent1", u"accent2", u"accent3", u"accent4", u"accent5", u"accent6", u"bg1", u"bg2", u"dk1", u"dk2",
     u"folHlink", u"hlink", u"lt1", u"lt2", u"phClr", u"tx1", u"tx2"});
// No enumerator stands beside a word, so the list must follow ThemeSlot; the count catches a
// missing word but not two that have changed places.
static_assert(kSchemeColors.size() == kThemeSlotCount);

struct TransformElement {
    NameToken name;
    ColorTransform type;
    std::optional<std::int32_t> (*parse)(std::u16string_view); ///< Null when it has no value.
};

// The parser sets the range of a value: `alpha` takes 0 to 100 percent, `alphaMod` may exceed 100,
// and `lumOff` may also be negative. An element that is not listed here is ignored.
constexpr TransformElement kTransforms[] = {
    {a::alpha, ColorTransform::kAlpha, ParsePositiveFixedPercentage},
    {a::alphaMod, ColorTransform::kAlphaMod, ParsePositivePercentage},
    {a::alphaOff, ColorTransform::kAlphaOff, ParseFixedPercentage},
    {a::red, ColorTransform::kRed, ParsePositiveFixedPercentage},
    {a::redMod, ColorTransform::kRedMod, ParsePositivePercentage},
    {a::redOff, ColorTransform::kRedOff, ParsePercentage},
    {a::green, ColorTransform::kGreen, ParsePositiveFixedPercentage},
    {a::greenMod, ColorTransform::kGreenMod, ParsePositivePercentage},
    {a::greenOff, ColorTransform::kGreenOff, ParsePercentage},
    {a::blue, ColorTransform::kBlue, ParsePositiveFixedPercentage},
    {a::blueMod, ColorTransform::kBlueMod, ParsePositivePercentage},
    {a::blueOff, ColorTransform::kBlueOff, ParsePercentage},
    {a::comp, ColorTransform::kComplement, nullptr},
    {a::gray, ColorTransform::kGray, nullptr},
    {a::inv, ColorTransform::kInverse, nullptr},
    {a::hue, ColorTransform::kHue, ParsePositiveFixedAngle},
    {a::hueMod, ColorTransform::kHueMod, ParsePositivePercentage},
    {a::hueOff, ColorTransform::kHueOff, ParseInt32},
    {a::sat, ColorTransform::kSat, ParsePositiveFixedPercentage},
    {a::satMod, ColorTransform::kSatMod, ParsePercentage},
    {a::satOff, ColorTransform::kSatOff, ParsePercentage},
    {a::lum, ColorTransform::kLum, ParsePositiveFixedPercentage},
    {a::lumMod, ColorTransform::kLumMod, ParsePercentage},
    {a::lumOff, ColorTransform::kLumOff, ParsePercentage},
    {a::shade, ColorTransform::kShade, ParsePositiveFixedPercentage},
    {a::tint, ColorTransform::kTint, ParsePositiveFixedPercentage},
};

void SetIfGiven(DrawingColor& color, std::optional<Color> value)
{
    if (value)
        color.SetColor(*value);
}

} // namespace

void ColorReader::BeginColorChoice(DrawingColor& color, Handler onEnd)
{
    sax_.PushHandlers([this, &color] { ReadColorChoice(color); }, onEnd);
}

void ColorReader::ReadColorChoice(DrawingColor& color)
{
    switch (sax_.Element().Transitional()) {
    case a::hslClr: ReadHslColor(color); break;
    case a::prstClr: SetIfGiven(color, OwnAttributes(sax_).Parsed(attr::val, ParsePresetColor)); break;
    case a::schemeClr: ReadSchemeColor(color); break;
    case a::scrgbClr: ReadScRgbColor(color); break;
    case a::srgbClr: SetIfGiven(color, sax_.ReadHexColorVal()); break;
    case a::sysClr: ReadSystemColor(color); break;
    default: return;
    }
    // Only a source still unset becomes kElement, so a placeholder mark or the source copied from
    // a theme slot survives. An element whose value was refused counts as one too, though the
    // colour itself is unchanged.
    if (color.source == DrawingColor::Source::kNone)
        color.source = DrawingColor::Source::kElement;
    sax_.PushChildHandler([this, &color] { ReadColorTransform(color); });
}

void ColorReader::ReadHslColor(DrawingColor& color) const
{
    const OwnAttributes attributes(sax_);
    const auto hue = attributes.Parsed(attr::hue, ParsePositiveFixedAngle);
    const auto saturation = attributes.Parsed(attr::sat, ParsePositiveFixedPercentage);
    const auto luminance = attributes.Parsed(attr::lum, ParsePositiveFixedPercentage);
    // `whole` is a double, so the fraction is not lost: half of kHundredPercent gives 0.5, and a
    // missing part gives 0.
    const auto fraction = [](std::optional<std::int32_t> value, double whole) { return value.value_or(0) / whole; };
    // One part is enough to set the colour, with 0 for the others; with none the colour stays.
    if (hue || saturation || luminance) {
        color.SetColor(
            Hsl{fraction(hue, kFullTurn), fraction(saturation, kHundredPercent), fraction(luminance, kHundredPercent)});
    }
}

void ColorReader::ReadScRgbColor(DrawingColor& color) const
{
    // Each channel is set on its own as a transform, so one that is missing or refused keeps what
    // the colour already had.
    const auto read = [&](LocalName channel, ColorTransform setter) {
        if (const auto value = OwnAttributes(sax_).Parsed(channel, ParsePositiveFixedPercentage))
            ApplyColorModifier(color, {setter, *value});
    };
    read(attr::r, ColorTransform::kRed);
    read(attr::g, ColorTransform::kGreen);
    read(attr::b, ColorTransform::kBlue);
}

void ColorReader::ReadSchemeColor(DrawingColor& color) const
{
    const auto slot = OwnAttributes(sax_).Enum(attr::val, kSchemeColors);
    if (!slot)
        return;
    // The whole record is copied, source included, so the placeholder mark must come after it.
    // Later transforms change this copy and not the theme's slot.
    color = theme_.SlotColor(*slot);
    if (slot == ThemeSlot::kNone)
        color.source = DrawingColor::Source::kPlaceholder;
}

/// The colour of this machine, not the one that `lastClr` remembers of the writer's.
void ColorReader::ReadSystemColor(DrawingColor& color) const
{
    SetIfGiven(color, OwnAttributes(sax_).Parsed(attr::val, LookupSystemColor));
}

void ColorReader::ReadColorTransform(DrawingColor& color) const
{
    const NameToken name = sax_.Element().Transitional();
    const auto* element = std::ranges::find_if(kTransforms, [&](const auto& entry) { return entry.name == name; });
    if (element == std::end(kTransforms))
        return;
    // `comp`, `gray` and `inv` have no parser and get 0, which passes the test below; any other
    // transform without a readable `val` is dropped.
    const auto value = element->parse ? OwnAttributes(sax_).Parsed(attr::val, element->parse) : 0;
    if (!value)
        return;
    const ColorModifier modifier{element->type, *value};
    ApplyColorModifier(color, modifier);
    // A placeholder's transforms are recorded in document order besides being applied; for other
    // sources nothing is added to the list.
    if (color.source == DrawingColor::Source::kPlaceholder)
        color.modifiers.push_back(modifier);
}

} // namespace zk
