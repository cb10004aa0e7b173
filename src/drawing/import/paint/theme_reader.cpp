/*
 * Reads the theme part into Theme and then finishes what the part leaves open. Each handler
 * accepts one level of the tree and installs the next, from `a:theme` through `a:themeElements` to
 * the colour, font and format schemes. Colours, fills and lines are read by the shared readers
 * straight into the theme's own records. Only when the parse is over are fonts copied to the HAnsi
 * slots, colours completed and styles cut to size.
 */
#include "drawing/import/paint/theme_reader.h"

#include "core/text/numbers.h"
#include "drawing/import/paint/color_reader.h"
#include "drawing/import/paint/fill_reader.h"
#include "drawing/import/paint/line_reader.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/theme.h"
#include "import/fonts/font_list.h"
#include "package/opc/package_reader.h"

#include <algorithm>

namespace zk {
namespace {

struct SlotElement {
    NameToken name;
    ThemeSlot slot;
};

// Only the names that can stand as elements in the colour scheme; `bg1`, `tx1` and the like occur
// just as values of a scheme colour.
constexpr SlotElement kSlotElements[] = {
    {a::dk1, ThemeSlot::kDark1},       {a::lt1, ThemeSlot::kLight1},      {a::dk2, ThemeSlot::kDark2},
    {a::lt2, ThemeSlot::kLight2},      {a::accent1, ThemeSlot::kAccent1}, {a::accent2, ThemeSlot::kAccent2},
    {a::accent3, ThemeSlot::kAccent3}, {a::accent4, ThemeSlot::kAccent4}, {a::accent5, ThemeSlot::kAccent5},
    {a::accent6, ThemeSlot::kAccent6}, {a::hlink, ThemeSlot::kHyperlink}, {a::folHlink, ThemeSlot::kFollowedHyperlink},
};

// A style is copied for every shape that refers to it, so its lists are cut, at far more than a real theme has.
constexpr std::size_t kMaxStyleStops = 64;
// Holds for each colour by itself: a gradient style keeps at most 64 stops with 16 transforms
// each, 1024 in all.
constexpr std::size_t kMaxStyleTransforms = 16;

// The minimum keeps `resize` from adding items: with a limit of 64, a list of 70 becomes 64 and
// one of 10 stays 10.
template <class Item>
void Cut(std::vector<Item>& list, std::size_t limit)
{
    list.resize(std::min(list.size(), limit));
}

void LimitStyle(ooxml::EG_FillProperties& fill)
{
    using namespace ooxml;
    if (auto* solid = std::get_if<CT_SolidColorFillProperties>(&fill)) {
        Cut(solid->color.modifiers, kMaxStyleTransforms);
    } else if (auto* pattern = std::get_if<CT_PatternFillProperties>(&fill)) {
        Cut(pattern->fgClr.modifiers, kMaxStyleTransforms);
        Cut(pattern->bgClr.modifiers, kMaxStyleTransforms);
    } else if (auto* gradient = std::get_if<CT_GradientFillProperties>(&fill); gradient && gradient->gsLst) {
        // Stops go first, so that the loop visits only those that are kept.
        Cut(*gradient->gsLst, kMaxStyleStops);
        for (CT_GradientStop& stop : *gradient->gsLst)
            Cut(stop.color.modifiers, kMaxStyleTransforms);
    } else if (auto* picture = std::get_if<CT_BlipFillProperties>(&fill)) {
        picture->blip.reset(); // Its ids mean nothing outside the theme part.
    }
}

void LimitStyles(Theme& theme)
{
    std::ranges::for_each(theme.fillStyles, LimitStyle);
    std::ranges::for_each(theme.backgroundFillStyles, LimitStyle);
    for (ooxml::CT_LineProperties& line : theme.lineStyles) {
        LimitStyle(line.fill);
        if (auto* dashes = std::get_if<ooxml::CT_DashStopList>(&line.dash))
            Cut(*dashes, kMaxStyleStops);
    }
}

} // namespace

void ThemeReader::LoadThemePart()
{
    // Comes first, so that the slots are filled when there is no theme part or it leaves a font
    // out.
    theme_.SetAllFonts(fonts_.DefaultFont());
    const auto part = package_.ParsePart(WellKnownPart::kTheme);
    if (!part)
        return;
    sax_.Run(*part, {this, &ThemeReader::ReadThemeRoot});
    // No element sets the HAnsi slots; they take over what `a:latin` gave, so this must follow the
    // parse.
    theme_.SetFontIndex(ThemeFont::kMajorHAnsi, theme_.FontIndex(ThemeFont::kMajorAscii));
    theme_.SetFontIndex(ThemeFont::kMinorHAnsi, theme_.FontIndex(ThemeFont::kMinorAscii));
    theme_.CompleteColors();
    LimitStyles(theme_);
}

void ThemeReader::ReadThemeRoot()
{
    if (sax_.Element().Transitional() == a::theme)
        sax_.PushChildHandler({this, &ThemeReader::ReadThemeChild});
}

void ThemeReader::ReadThemeChild()
{
    if (sax_.Element().Transitional() == a::themeElements)
        sax_.PushChildHandler({this, &ThemeReader::ReadThemeElements});
}

void ThemeReader::ReadThemeElements()
{
    switch (sax_.Element().Transitional()) {
    case a::clrScheme: return sax_.PushChildHandler({this, &ThemeReader::ReadColorScheme});
    case a::fontScheme: return sax_.PushChildHandler({this, &ThemeReader::ReadFontScheme});
    case a::fmtScheme: return sax_.PushChildHandler({this, &ThemeReader::ReadFormatScheme});
    }
}

void ThemeReader::ReadColorScheme()
{
    for (const SlotElement& element : kSlotElements) {
        if (sax_.Element().Transitional() == element.name)
            return colors_.BeginColorChoice(theme_.SlotColor(element.slot));
    }
}

void ThemeReader::ReadFontScheme()
{
    const NameToken name = sax_.Element().Transitional();
    if (name == a::majorFont || name == a::minorFont)
        sax_.PushChildHandler([this, major = name == a::majorFont] { ReadFontCollection(major); });
}

void ThemeReader::ReadFontCollection(bool major)
{
    using enum ThemeFont;
    switch (sax_.Element().Transitional()) {
    case a::latin: return ReadThemeFont(major ? kMajorAscii : kMinorAscii);
    case a::cs: return ReadThemeFont(major ? kMajorBidi : kMinorBidi);
    case a::ea: return ReadThemeFont(major ? kMajorEastAsia : kMinorEastAsia);
    }
}

void ThemeReader::ReadThemeFont(ThemeFont slot)
{
    const OwnAttributes attributes(sax_);
    const auto byteOf = [&](LocalName name) {
        // The attribute is a signed byte but the font holds an unsigned one: -122 becomes 256 -
        // 122 = 134. A missing or refused value becomes 0.
        return static_cast<std::uint8_t>(attributes.Parsed(name, ParseInt8).value_or(0));
    };
    const std::u16string_view face = attributes.Text(attr::typeface).value_or(u"");
    // An absent and an empty `typeface` both lead to kDefaultFace.
    FontEntry entry(face.empty() ? kDefaultFace : face);
    entry.font.charset = byteOf(attr::charset);
    entry.font.pitchAndFamily = byteOf(attr::pitchFamily);
    theme_.SetFontIndex(slot, fonts_.AddPendingFont(entry));
}

void ThemeReader::ReadFormatScheme()
{
    switch (sax_.Element().Transitional()) {
    case a::fillStyleLst: return sax_.PushChildHandler({this, &ThemeReader::AddFillStyle});
    case a::bgFillStyleLst: return sax_.PushChildHandler({this, &ThemeReader::AddBackgroundFillStyle});
    case a::lnStyleLst: return sax_.PushChildHandler({this, &ThemeReader::AddLineStyle});
    }
}

void ThemeReader::AddFillStyle()
{
    // A place is added for any child, even one that is not a fill, so the styles after it keep
    // their position in the list.
    fills_.ReadFillChoice(theme_.fillStyles.emplace_back());
}

void ThemeReader::AddBackgroundFillStyle()
{
    fills_.ReadFillChoice(theme_.backgroundFillStyles.emplace_back());
}

void ThemeReader::AddLineStyle()
{
    // Here only `a:ln` adds a place. Earlier lines may move as the list grows, but their elements
    // have ended and no handler refers to them.
    if (sax_.Element().Transitional() == a::ln)
        lines_.ReadLineProperties(theme_.lineStyles.emplace_back());
}

} // namespace zk
