/*
 * Fills the model of a shape's appearance while the parser moves through the elements. Each start
 * handler takes what attributes it needs at once and pushes a child handler, which picks the
 * matching reader by element name. Outline, line and fill are handed to readers of their own, and
 * only the attributes and fitting of the text frame are decoded here. The results go straight into
 * the caller's record, with no step at the end.
 */
#include "drawing/import/drawingml/shape_properties_reader.h"

#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "drawing/import/drawingml/transform_reader.h"
#include "drawing/import/paint/fill_reader.h"
#include "drawing/import/paint/line_reader.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/ooxml_names.h"

#include <algorithm>

namespace zk {

using namespace ooxml;

namespace {

// A count outside 1 to 16 gives the default and is not clamped: 20 columns do not become 16.
constexpr std::int32_t kMaxTextColumns = 16;

CT_TextBodyProperties ReadBodyAttributes(const OwnAttributes& attributes)
{
    // Fallbacks come from a default-constructed model, so the defaults are defined in one place
    // only.
    const CT_TextBodyProperties defaults;
    const auto flag = [&](LocalName name) { return attributes.Flag(name).value_or(false); };
    const auto inset = [&](LocalName name, std::int32_t fallback) {
        // A missing inset takes its default, while a negative one becomes 0: -500 is read as 0 and
        // not as the default.
        return std::max(attributes.Parsed(name, ParseCoordinate32).value_or(fallback), 0);
    };
    const std::int32_t columns = attributes.Parsed(attr::numCol, ParseInt32).value_or(0);
    // Designated initializers must follow the order in which the members are declared. The autofit
    // choice is not among them, because it comes from a child element.
    return {
        .rot = attributes.Parsed(attr::rot, ParseInt32).value_or(0),
        .spcFirstLastPara = flag(attr::spcFirstLastPara),
        .vertOverflow = attributes.Enum(attr::vertOverflow, kTextVertOverflowNames).value_or(defaults.vertOverflow),
        .horzOverflow = attributes.Enum(attr::horzOverflow, kTextHorzOverflowNames).value_or(defaults.horzOverflow),
        .vert = attributes.Enum(attr::vert, kTextVerticalNames).value_or(defaults.vert),
        .wrap = attributes.Enum(attr::wrap, kTextWrappingNames).value_or(defaults.wrap),
        .lIns = inset(attr::lIns, defaults.lIns),
        .tIns = inset(attr::tIns, defaults.tIns),
        .rIns = inset(attr::rIns, defaults.rIns),
        .bIns = inset(attr::bIns, defaults.bIns),
        .numCol = columns >= 1 && columns <= kMaxTextColumns ? columns : defaults.numCol,
        .spcCol = attributes.Parsed(attr::spcCol, ParsePositiveCoordinate32).value_or(0),
        .rtlCol = flag(attr::rtlCol),
        .fromWordArt = flag(attr::fromWordArt),
        .anchor = attributes.Enum(attr::anchor, kTextAnchorNames).value_or(defaults.anchor),
        .anchorCtr = flag(attr::anchorCtr),
        .forceAA = flag(attr::forceAA),
        .upright = flag(attr::upright),
        .compatLnSpc = flag(attr::compatLnSpc),
    };
}

} // namespace

void ShapePropertiesReader::ReadShapePropertiesAttributes(CT_ShapeProperties& properties)
{
    // Stays empty when the attribute is missing, so the writer can tell that from a given mode.
    properties.bwMode = OwnAttributes(sax_).Enum(attr::bwMode, kBlackWhiteModeNames);
    sax_.PushChildHandler([this, &properties] { ReadShapeProperties(properties); });
}

// Each emplace starts a fresh record, so a repeated element replaces the earlier one instead of
// mixing with it. Preset and custom geometry share one variant, and the later of the two wins.
void ShapePropertiesReader::ReadShapeProperties(CT_ShapeProperties& properties)
{
    switch (sax_.Element().Transitional()) {
    case a::xfrm: return ReadTransform(sax_, properties.xfrm.emplace());
    case a::prstGeom: return geometry_.ReadPresetGeometry(properties.geometry.emplace<CT_PresetGeometry2D>());
    case a::custGeom: return geometry_.ReadCustomGeometry(properties.geometry.emplace<CT_CustomGeometry2D>());
    case a::ln: return lines_.ReadLineProperties(properties.ln.emplace());
    // A fill can come under several element names, so whatever is not matched above is offered to
    // the fill reader.
    default: return fills_.ReadFillChoice(properties.fill);
    }
}

void ShapePropertiesReader::ReadBodyProperties(CT_TextBodyProperties& body)
{
    // Replaces the whole record, and with it any earlier autofit. It has to come before the
    // children are read, or their choice would be lost.
    body = ReadBodyAttributes(OwnAttributes(sax_));
    sax_.PushChildHandler([this, &body] {
        switch (sax_.Element().Transitional()) {
        case a::noAutofit: body.autofit = EG_TextAutofit::kNone; return;
        case a::normAutofit: body.autofit = EG_TextAutofit::kNormal; return;
        case a::spAutoFit: body.autofit = EG_TextAutofit::kShape; return;
        }
    });
}

void ShapePropertiesReader::ReadBackground(CT_BackgroundFormatting& background)
{
    sax_.PushChildHandler([this, &background] { fills_.ReadFillChoice(background.fill); });
}

void ShapePropertiesReader::ReadWholeFormatting(CT_WholeE2oFormatting& whole)
{
    // Only the line is taken from this element; its other children are passed over.
    sax_.PushChildHandler([this, &whole] {
        if (sax_.Element().Transitional() == a::ln)
            lines_.ReadLineProperties(whole.ln.emplace());
    });
}

} // namespace zk
