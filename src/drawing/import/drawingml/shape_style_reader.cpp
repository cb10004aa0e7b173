/*
 * Reads a shape's references to the theme's fill and line styles and resolves them when the style
 * element ends. The children only collect an index and a colour for each reference in a member
 * record. At the end each theme entry is copied, charged to the budget and painted in the
 * reference's colour, and then completes what the shape has. The member record holds one style at
 * a time, so a style must end before the next begins.
 */
#include "drawing/import/drawingml/shape_style_reader.h"

#include "core/text/numbers.h"
#include "drawing/import/paint/color_reader.h"
#include "drawing/model/fill_operations.h"
#include "drawing/model/shape.h"
#include "drawing/model/theme.h"
#include "package/xml/sax_core.h"

#include <utility>

namespace zk {

using namespace ooxml;

namespace {

// The placeholder's modifiers are applied on top of the given colour, which brings its own. If the
// theme darkens its placeholder and the reference gives red, the result is a darkened red. Any
// other colour is left alone.
void ReplacePlaceholder(DrawingColor& color, const DrawingColor& given)
{
    if (color.source != DrawingColor::Source::kPlaceholder)
        return;
    const DrawingColor placeholder = std::exchange(color, given);
    ApplyColorModifiers(color, placeholder.modifiers);
}

/// Paints a fill of the theme in the colour that a reference gives. A pattern is kept with the shape as it is, so its
/// two colours are painted as well.
void ReplacePlaceholders(EG_FillProperties& fill, const DrawingColor& given)
{
    // Without a colour in the reference the theme's fill stays as it is, placeholders included.
    if (given.source == DrawingColor::Source::kNone)
        return;
    if (auto* solid = std::get_if<CT_SolidColorFillProperties>(&fill)) {
        ReplacePlaceholder(solid->color, given);
    } else if (auto* gradient = std::get_if<CT_GradientFillProperties>(&fill); gradient && gradient->gsLst) {
        for (CT_GradientStop& stop : *gradient->gsLst)
            ReplacePlaceholder(stop.color, given);
    } else if (auto* pattern = std::get_if<CT_PatternFillProperties>(&fill)) {
        ReplacePlaceholder(pattern->fgClr, given);
        ReplacePlaceholder(pattern->bgClr, given);
    }
}

/// Of a stop or a colour's modifier, of which the theme may hold any number and each shape gets its own.
constexpr std::uint64_t kItemCost = 64;

// A gradient of three stops with two modifiers each counts 3 * (1 + 2) = 9 items and costs 576.
// For a picture the cost is the size of its two reference strings, which is why that branch
// returns without the item factor.
std::uint64_t CostOf(const EG_FillProperties& fill)
{
    std::uint64_t items = 0;
    if (const auto* solid = std::get_if<CT_SolidColorFillProperties>(&fill)) {
        items = solid->color.modifiers.size();
    } else if (const auto* gradient = std::get_if<CT_GradientFillProperties>(&fill); gradient && gradient->gsLst) {
        for (const CT_GradientStop& stop : *gradient->gsLst)
            items += 1 + stop.color.modifiers.size();
    } else if (const auto* pattern = std::get_if<CT_PatternFillProperties>(&fill)) {
        items = pattern->fgClr.modifiers.size() + pattern->bgClr.modifiers.size();
    } else if (const auto* picture = std::get_if<CT_BlipFillProperties>(&fill); picture && picture->blip) {
        return (picture->blip->embed.size() + picture->blip->link.size()) * sizeof(char16_t);
    }
    return items * kItemCost;
}

// Four custom dashes and a solid fill with one modifier cost 4 * 64 + 64 = 320.
std::uint64_t CostOf(const CT_LineProperties& line)
{
    const auto* dashes = std::get_if<CT_DashStopList>(&line.dash);
    return CostOf(line.fill) + (dashes ? dashes->size() * kItemCost : 0);
}

} // namespace

void ShapeStyleReader::BeginShapeStyle(CFIShape& shape)
{
    // The reader is used for one shape after another. Without the reset, a style that lacks a
    // reference would take over the one of the shape before.
    style_ = {};
    sax_.PushHandlers({this, &ShapeStyleReader::ReadShapeStyleChild}, [this, &shape] { EndShapeStyle(shape); });
}

void ShapeStyleReader::ReadShapeStyleChild()
{
    switch (sax_.Element().Transitional()) {
    case a::fillRef: return ReadReference(style_.fillRef);
    case a::lnRef: return ReadReference(style_.lnRef);
    }
}

void ShapeStyleReader::ReadReference(CT_StyleMatrixReference& reference)
{
    // An index that cannot be parsed counts as 0.
    reference.idx = ParseUInt32(sax_.FindAttribute(attr::idx).value_or(u"")).value_or(0);
    // The colour is filled in from the child elements, after this call, so the reference must
    // belong to the member record and not to a local one.
    colors_.BeginColorChoice(reference.color);
}

// The format puts a shape's properties before its style, so the shape's own fill has been read by
// now and the theme's is merged into it.
void ShapeStyleReader::EndShapeStyle(CFIShape& shape) const
{
    shape.ApplyThemeLine(ResolveLineReference());
    MergeFillProperties(shape.shape->spPr.fill, ResolveFillReference());
}

EG_FillProperties ShapeStyleReader::ResolveFillReference() const
{
    EG_FillProperties fill;
    if (const EG_FillProperties* entry = theme_.FindFillStyle(style_.fillRef.idx))
        fill = *entry;
    // Charged for each reference and not once for each theme entry, so many shapes that name one
    // large gradient add up. It comes before the painting, so modifiers brought by the reference's
    // colour are not counted.
    budget_.Spend(CostOf(fill));
    ReplacePlaceholders(fill, style_.fillRef.color);
    return fill;
}

CT_LineProperties ShapeStyleReader::ResolveLineReference() const
{
    CT_LineProperties line;
    if (const CT_LineProperties* entry = theme_.FindLineStyle(style_.lnRef.idx))
        line = *entry;
    budget_.Spend(CostOf(line));
    // Only the fill of the line is painted; its width, dashes, join and ends stay as the theme has
    // them.
    ReplacePlaceholders(line.fill, style_.lnRef.color);
    return line;
}

} // namespace zk
