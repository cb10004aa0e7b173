/*
 * Completes fills and lines from a base and reduces them to a colour that can be painted. Merging
 * walks a target and its base side by side: a choice that is open is copied whole, and one of the
 * same kind goes on field by field. Completion puts in defaults, so it has to follow merging, or a
 * default would pass for the target's own value and keep the base's out. Gradients are normalized
 * before their mean is taken.
 */
#include "drawing/model/fill_operations.h"

#include "core/values/units.h"

#include <algorithm>

namespace zk {
namespace {

using namespace ooxml;

constexpr std::int32_t kDefaultLineWidth = 9525;
constexpr std::int32_t kDefaultMiterLimit = 8 * kHundredPercent;

// An optional counts as one value: a list of gradient stops comes over whole or not at all.
template <class T>
void Merge(std::optional<T>& target, const std::optional<T>& base)
{
    if (!target)
        target = base;
}

template <class T>
void Default(std::optional<T>& target, T value)
{
    if (!target)
        target = value;
}

// Colour and opacity are settled apart, so a target with its own colour but no opacity still takes
// the base's opacity. The base's modifiers and source stay behind.
void Merge(DrawingColor& target, const DrawingColor& base)
{
    target.SetDefaults(base.Rgb(), base.alpha);
}

/// Merges two choices when both chose `Kind`.
template <class Kind, class Choice, class Merger>
void MergeKind(Choice& target, const Choice& base, Merger merge)
{
    // For another kind the pointer is null, so two choices of different kinds leave the target as
    // it is.
    Kind* own = std::get_if<Kind>(&target);
    const Kind* inherited = std::get_if<Kind>(&base);
    if (own && inherited)
        merge(*own, *inherited);
}

/// Gives a choice that is open the base's; false when it is not open.
template <class Choice>
bool Inherit(Choice& target, const Choice& base)
{
    if (IsChosen(target))
        return false;
    target = base;
    return true;
}

void MergeShade(EG_ShadeProperties& target, const EG_ShadeProperties& base)
{
    if (Inherit(target, base))
        return;
    MergeKind<CT_LinearShadeProperties>(target, base, [](auto& own, const auto& inherited) {
        Merge(own.ang, inherited.ang);
        Merge(own.scaled, inherited.scaled);
    });
    MergeKind<CT_PathShadeProperties>(target, base, [](auto& own, const auto& inherited) {
        Merge(own.fillToRect, inherited.fillToRect);
        Merge(own.path, inherited.path);
    });
}

void MergeGradientFill(CT_GradientFillProperties& target, const CT_GradientFillProperties& base)
{
    Merge(target.gsLst, base.gsLst);
    MergeShade(target.shade, base.shade);
    Merge(target.tileRect, base.tileRect);
    Merge(target.flip, base.flip);
    Merge(target.rotWithShape, base.rotWithShape);
}

void MergePatternFill(CT_PatternFillProperties& target, const CT_PatternFillProperties& base)
{
    Merge(target.fgClr, base.fgClr);
    Merge(target.bgClr, base.bgClr);
    Merge(target.prst, base.prst);
}

void MergeLineEnd(CT_LineEndProperties& target, const CT_LineEndProperties& base)
{
    // An end without a type is replaced whole, with any width or length it had; one of a different
    // type takes nothing.
    if (!target.type) {
        target = base;
    } else if (target.type == base.type) {
        Merge(target.w, base.w);
        Merge(target.len, base.len);
    }
}

/// Stops without a position go last.
void SortGradientStops(CT_GradientStopList& stops)
{
    const auto position = [](const CT_GradientStop& stop) { return stop.pos.value_or(INT32_MAX); };
    // The sort must be stable, because of stops at one position the later in the list is to be
    // kept.
    std::ranges::stable_sort(stops, {}, position);
    // Run backwards, unique keeps the last of each group and packs the kept stops against the end
    // of the list. base() then points to the first of them, and what lies before it is erased.
    // Stops without a position share one key, so at most one of them remains.
    const auto lastOfEach = std::unique(stops.rbegin(), stops.rend(),
                                        [&](const auto& a, const auto& b) { return position(a) == position(b); });
    stops.erase(stops.begin(), lastOfEach.base());
}

/// The mean of one quantity of the stops' colours, which changes evenly between stops and not at all beyond them.
template <class Quantity>
std::int32_t Mean(const CT_GradientStopList& stops, Quantity quantity)
{
    // Adds up the area under the curve span by span and divides it by the full length. With 0 at
    // 0% and 200 at 50%, the first half gives 50 * 100 and the rest 50 * 200, so the mean is 15000
    // / 100 = 150. The list must not be empty, and its stops need positions.
    std::int64_t sum = 0;
    std::int64_t position = 0;
    std::int64_t previous = quantity(stops.front().color);
    for (const CT_GradientStop& stop : stops) {
        const std::int64_t current = quantity(stop.color);
        sum += std::max<std::int64_t>(*stop.pos - position, 0) * (previous + current) / 2;
        position = *stop.pos;
        previous = current;
    }
    sum += (kHundredPercent - position) * previous;
    return static_cast<std::int32_t>(sum / kHundredPercent);
}

void CompleteLineEnd(CT_LineEndProperties& end)
{
    Default(end.type, ST_LineEndType::kNone);
    Default(end.w, ST_LineEndSize::kMed);
    Default(end.len, ST_LineEndSize::kMed);
}

} // namespace

void MergeFillProperties(EG_FillProperties& target, const EG_FillProperties& base)
{
    if (Inherit(target, base))
        return;
    MergeKind<CT_GradientFillProperties>(target, base, MergeGradientFill);
    MergeKind<CT_PatternFillProperties>(target, base, MergePatternFill);
    MergeKind<CT_SolidColorFillProperties>(target, base,
                                           [](auto& own, const auto& inherited) { Merge(own.color, inherited.color); });
}

void MergeLineProperties(CT_LineProperties& target, const CT_LineProperties& base)
{
    Merge(target.w, base.w);
    Merge(target.cap, base.cap);
    Merge(target.cmpd, base.cmpd);
    Merge(target.algn, base.algn);
    MergeFillProperties(target.fill, base.fill);
    if (!Inherit(target.dash, base.dash)) {
        MergeKind<CT_PresetLineDashProperties>(target.dash, base.dash,
                                               [](auto& own, const auto& inherited) { Merge(own.val, inherited.val); });
    }
    if (!Inherit(target.join, base.join)) {
        MergeKind<CT_LineJoinMiterProperties>(target.join, base.join,
                                              [](auto& own, const auto& inherited) { Merge(own.lim, inherited.lim); });
    }
    MergeLineEnd(target.headEnd, base.headEnd);
    MergeLineEnd(target.tailEnd, base.tailEnd);
}

void NormalizeGradientStops(CT_GradientStopList& stops)
{
    // Sorting comes first: it leaves at most one stop without a position and puts it last, before
    // the defaults go by index. An empty list ends as black at 0% and white at 100%; a single stop
    // at 30% gets a white one at 100% after it.
    SortGradientStops(stops);
    if (stops.size() < 2)
        stops.resize(2);

    stops[0].color.SetDefaults(kBlack, kHundredPercent);
    Default(stops[0].pos, 0);
    stops[1].color.SetDefaults(kWhite, kHundredPercent);
    Default(stops[1].pos, kHundredPercent);

    const auto incomplete = [](const CT_GradientStop& stop) { return !stop.color.Rgb() || !stop.pos; };
    // The first two stops are complete by now, so the cut begins at the third at the earliest and
    // two remain.
    stops.erase(std::ranges::find_if(stops, incomplete), stops.end());
    for (CT_GradientStop& stop : stops)
        Default(stop.color.alpha, kHundredPercent);
}

DrawingColor AverageGradient(CT_GradientStopList stops)
{
    // This ensures the colours, opacities and positions that are dereferenced below. It changes
    // the list, which is the function's own copy.
    NormalizeGradientStops(stops);
    const auto channel = [&](std::uint8_t (*channelOf)(Color)) {
        return static_cast<std::uint8_t>(
            Mean(stops, [&](const DrawingColor& color) { return channelOf(*color.Rgb()); }));
    };
    DrawingColor mean;
    mean.SetColor(MakeColor(channel(RedOf), channel(GreenOf), channel(BlueOf)));
    mean.alpha = Mean(stops, [](const DrawingColor& color) { return *color.alpha; });
    return mean;
}

std::optional<DrawingColor> ReduceFill(const EG_FillProperties& fill, Color defaultColor)
{
    // A fill that is still open counts as no fill, so anything it inherits must be merged before.
    if (!IsChosen(fill) || std::holds_alternative<CT_NoFillProperties>(fill))
        return std::nullopt;
    DrawingColor color;
    // Without a list of stops a gradient is normalized to black and white, and each channel of its
    // mean is 255 / 2, cut to 127.
    if (const auto* gradient = std::get_if<CT_GradientFillProperties>(&fill))
        color = AverageGradient(gradient->gsLst.value_or(CT_GradientStopList()));
    else if (const auto* solid = std::get_if<CT_SolidColorFillProperties>(&fill))
        color = solid->color;
    color.SetDefaults(defaultColor, kHundredPercent);
    return color;
}

bool CompleteLine(CT_LineProperties& line, Color defaultColor)
{
    if (!IsChosen(line.dash))
        line.dash = CT_PresetLineDashProperties{};
    if (auto* dash = std::get_if<CT_PresetLineDashProperties>(&line.dash))
        Default(dash->val, ST_PresetLineDashVal::kSolid);

    if (!IsChosen(line.join))
        line.join = CT_LineJoinRound{};
    if (auto* miter = std::get_if<CT_LineJoinMiterProperties>(&line.join))
        Default(miter->lim, kDefaultMiterLimit);

    CompleteLineEnd(line.headEnd);
    CompleteLineEnd(line.tailEnd);
    Default(line.w, kDefaultLineWidth);

    const std::optional<DrawingColor> color = ReduceFill(line.fill, defaultColor);
    // Dash, join, ends and width are complete by now even for an invisible line; cap, compound
    // type and alignment get defaults only for a visible one.
    if (!color) {
        line.fill = CT_NoFillProperties{};
        return false;
    }
    line.fill = CT_SolidColorFillProperties{*color};
    Default(line.cap, ST_LineCap::kFlat);
    Default(line.cmpd, ST_CompoundLine::kSng);
    Default(line.algn, ST_PenAlignment::kCtr);
    return true;
}

} // namespace zk
