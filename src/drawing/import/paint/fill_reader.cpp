/*
 * Fills the OOXML fill records from the attributes of the current element and, through child
 * handlers, from what lies below it. ReadFillChoice picks the variant's alternative first and
 * hands a reference to it onward, so the alternative must not be replaced while its element is
 * open. Colours go to ColorReader, which reads the child of the element that is current at the
 * call.
 */
#include "drawing/import/paint/fill_reader.h"

#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "drawing/import/paint/color_reader.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/ooxml_names.h"

namespace zk {

using namespace ooxml;

void FillReader::ReadFillChoice(EG_FillProperties& fill)
{
    switch (sax_.Element().Transitional()) {
    case a::noFill: fill = CT_NoFillProperties{}; return;
    case a::grpFill: fill = CT_GroupFillProperties{}; return;
    case a::solidFill: return colors_.BeginColorChoice(fill.emplace<CT_SolidColorFillProperties>().color);
    case a::gradFill: return ReadGradientFill(fill.emplace<CT_GradientFillProperties>());
    case a::pattFill: return ReadPatternFill(fill.emplace<CT_PatternFillProperties>());
    case a::blipFill: return ReadBlipFill(fill.emplace<CT_BlipFillProperties>());
    }
}

void FillReader::ReadGradientFill(CT_GradientFillProperties& fill)
{
    const OwnAttributes attributes(sax_);
    fill.flip = attributes.Enum(attr::flip, kTileFlipModeNames);
    fill.rotWithShape = attributes.Flag(attr::rotWithShape);
    sax_.PushChildHandler([this, &fill] { OnGradientChild(fill); });
}

void FillReader::OnGradientChild(CT_GradientFillProperties& fill)
{
    const OwnAttributes attributes(sax_);
    switch (sax_.Element().Transitional()) {
    // The list is made here, so an `a:gsLst` without stops gives an empty list and not an absent
    // one.
    case a::gsLst: return sax_.PushChildHandler([this, &stops = fill.gsLst.emplace()] { OnGradientStop(stops); });
    case a::lin:
        // `a:lin` and `a:path` share one variant, so the later of them wins. An angle that is
        // refused becomes 0, while an absent one stays unset.
        fill.shade = CT_LinearShadeProperties{.ang = attributes.ParsedOrZero(attr::ang, ParsePositiveFixedAngle),
                                              .scaled = attributes.Flag(attr::scaled)};
        return;
    case a::path: {
        auto& shade = fill.shade.emplace<CT_PathShadeProperties>();
        shade.path = attributes.Enum(attr::path, kPathShadeTypeNames);
        return ReadChildRect(a::fillToRect, shade.fillToRect);
    }
    case a::tileRect: fill.tileRect = ReadRelativeRect(); return;
    }
}

void FillReader::OnGradientStop(CT_GradientStopList& stops)
{
    if (sax_.Element().Transitional() != a::gs)
        return;
    // Growing the list may move earlier stops, but their elements have ended by now, so no handler
    // still refers to them.
    CT_GradientStop& stop = stops.emplace_back();
    stop.pos = OwnAttributes(sax_).ParsedOrZero(attr::pos, ParsePositiveFixedPercentage);
    colors_.BeginColorChoice(stop.color);
}

void FillReader::ReadPatternFill(CT_PatternFillProperties& fill)
{
    fill.prst = OwnAttributes(sax_).Enum(attr::prst, kPresetPatternNames);
    sax_.PushChildHandler([this, &fill] {
        switch (sax_.Element().Transitional()) {
        case a::fgClr: return colors_.BeginColorChoice(fill.fgClr);
        case a::bgClr: return colors_.BeginColorChoice(fill.bgClr);
        }
    });
}

void FillReader::ReadBlipFill(CT_BlipFillProperties& fill)
{
    const OwnAttributes attributes(sax_);
    // Absent and unreadable both become 0 here, unlike `rotWithShape`, which stays unset when
    // absent.
    fill.dpi = attributes.Parsed(attr::dpi, ParseUInt32).value_or(0);
    fill.rotWithShape = attributes.Flag(attr::rotWithShape);
    sax_.PushChildHandler([this, &fill] { OnBlipFillChild(fill); });
}

void FillReader::OnBlipFillChild(CT_BlipFillProperties& fill)
{
    // The ids stand in the relationships namespace, where OwnAttributes does not look, so they are
    // fetched by full name; a missing id is an empty string.
    const auto idOf = [&](NameToken name) { return std::u16string(sax_.FindAttribute(name).value_or(u"")); };
    switch (sax_.Element().Transitional()) {
    case a::blip: fill.blip = CT_Blip{.embed = idOf(r::embed), .link = idOf(r::link)}; return;
    case a::srcRect: fill.srcRect = ReadRelativeRect(); return;
    // The mode is set even if no `a:fillRect` follows; the rectangle then stays unset. Tiling uses
    // the same variant, so the later of the two wins.
    case a::stretch: return ReadChildRect(a::fillRect, fill.mode.emplace<CT_StretchInfoProperties>().fillRect);
    case a::tile: fill.mode = ReadTile(); return;
    }
}

CT_TileInfoProperties FillReader::ReadTile() const
{
    const OwnAttributes attributes(sax_);
    return {.tx = attributes.ParsedOrZero(attr::tx, ParseCoordinate),
            .ty = attributes.ParsedOrZero(attr::ty, ParseCoordinate),
            .sx = attributes.ParsedOrZero(attr::sx, ParsePercentage),
            .sy = attributes.ParsedOrZero(attr::sy, ParsePercentage),
            .flip = attributes.Enum(attr::flip, kTileFlipModeNames),
            .algn = attributes.Enum(attr::algn, kRectAlignmentNames)};
}

CT_RelativeRect FillReader::ReadRelativeRect() const
{
    // A side that is missing or refused counts as 0: with only `l` given, the result is that inset
    // and three zeros.
    const auto inset = [&](LocalName side) { return OwnAttributes(sax_).Parsed(side, ParsePercentage).value_or(0); };
    return {inset(attr::l), inset(attr::t), inset(attr::r), inset(attr::b)};
}

void FillReader::ReadChildRect(NameToken name, std::optional<CT_RelativeRect>& rect)
{
    // Runs after this method has returned, so `name` is captured by value and `rect` must outlive
    // the element.
    sax_.PushChildHandler([this, name, &rect] {
        if (sax_.Element().Transitional() == name)
            rect = ReadRelativeRect();
    });
}

} // namespace zk
