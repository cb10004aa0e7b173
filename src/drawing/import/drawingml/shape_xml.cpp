/*
 * Turns the model of a shape or a canvas into a small XML document in the strict namespaces. The
 * entry point creates the root and hands over to the canvas writer or the shape writer, and the
 * canvas writer uses the shape writer again for each member that is stored. Every writer appends
 * to the tree it is given and leaves the model unchanged. Elements come out in the order of the
 * calls, and the schema prescribes that order, so calls must not be rearranged. The two public
 * predicates decide which members and which text count as stored.
 */
#include "drawing/import/drawingml/shape_xml.h"

#include "drawing/import/drawingml/geometry_xml.h"
#include "drawing/import/drawingml/locks.h"
#include "drawing/import/drawingml/stored_names.h"
#include "drawing/model/ooxml_names.h"
#include "drawing/model/shape.h"

#include <algorithm>

namespace zk {

using namespace ooxml;

namespace {

/// A colour that could not be resolved comes out as black.
void WriteSrgbColor(CQevDomNode parent, const DrawingColor& color)
{
    const CQevDomNode element = parent.AddChild(StrictA(attr::srgbClr));
    // Only gradient stops can reach the black fallback, since the writers of solid and pattern
    // fills test the colour first.
    element.SetAttribute(attr::val, FormatHexColor(color.Rgb().value_or(kBlack)));
    // An alpha of one hundred percent is left out, because a colour without the element is opaque
    // anyway. Zero is written, as it means fully transparent. Values outside the range are
    // dropped, which makes the colour opaque.
    if (color.alpha && *color.alpha >= 0 && *color.alpha < kHundredPercent)
        element.AddChild(StrictA(attr::alpha)).SetAttribute(attr::val, *color.alpha);
}

/// Empty for a colour that could not be resolved.
void WriteSolidFill(CQevDomNode element, const DrawingColor& color)
{
    if (color.Rgb())
        WriteSrgbColor(element, color);
}

/// A rectangle that lies outside its shape on every side is left out.
void WriteRelativeRect(CQevDomNode parent, LocalName name, const std::optional<CT_RelativeRect>& rect)
{
    // The largest side is below zero only if all four are. Sides of -10, -10, -10 and 0 are
    // therefore still written.
    if (!rect || std::max({rect->l, rect->t, rect->r, rect->b}) < 0)
        return;
    parent.AddChild(StrictA(name))
        .SetAttribute(attr::l, rect->l)
        .SetAttribute(attr::t, rect->t)
        .SetAttribute(attr::r, rect->r)
        .SetAttribute(attr::b, rect->b);
}

void WriteGradientStops(CQevDomNode list, const CT_GradientStopList& stops)
{
    // No stop is skipped, even one whose colour is unresolved, so the number and order of the
    // stops stay as read.
    for (const CT_GradientStop& stop : stops) {
        const CQevDomNode element = list.AddChild(StrictA(attr::gs));
        SetNumber(element, attr::pos, stop.pos);
        WriteSrgbColor(element, stop.color);
    }
}

// A gradient with neither kind of shade gets no element for it.
void WriteShade(CQevDomNode gradient, const EG_ShadeProperties& shade)
{
    if (const auto* linear = std::get_if<CT_LinearShadeProperties>(&shade)) {
        const CQevDomNode element = gradient.AddChild(StrictA(attr::lin));
        SetNumber(element, attr::ang, linear->ang);
        SetNumber(element, attr::scaled, linear->scaled);
    } else if (const auto* path = std::get_if<CT_PathShadeProperties>(&shade)) {
        const CQevDomNode element = gradient.AddChild(StrictA(attr::path));
        SetName(element, attr::path, kPathShadeTypeNames, path->path);
        WriteRelativeRect(element, attr::fillToRect, path->fillToRect);
    }
}

void WriteGradientFill(CQevDomNode element, const CT_GradientFillProperties& gradient)
{
    SetName(element, attr::flip, kTileFlipModeNames, gradient.flip);
    SetNumber(element, attr::rotWithShape, gradient.rotWithShape);
    // A missing list writes nothing, while a list without stops still gives an empty element.
    if (gradient.gsLst)
        WriteGradientStops(element.AddChild(StrictA(attr::gsLst)), *gradient.gsLst);
    // The schema wants the stops first, then the shade, then the tile rectangle.
    WriteShade(element, gradient.shade);
    WriteRelativeRect(element, attr::tileRect, gradient.tileRect);
}

/// A colour that cannot be resolved leaves out its element, which would need one.
void WritePatternFill(CQevDomNode element, const CT_PatternFillProperties& pattern)
{
    SetName(element, attr::prst, kPresetPatternNames, pattern.prst);
    const auto writeColor = [&](LocalName name, const DrawingColor& color) {
        if (color.Rgb())
            WriteSrgbColor(element.AddChild(StrictA(name)), color);
    };
    // The foreground has to precede the background in the schema. Each is tested by itself, so one
    // may be written without the other.
    writeColor(attr::fgClr, pattern.fgClr);
    writeColor(attr::bgClr, pattern.bgClr);
}

/// The fill as it was read, but for a picture: that is the host's to show, and its part is not kept with the shape.
/// The fill of a line has been made solid or none by then.
void WriteFill(CQevDomNode parent, const EG_FillProperties& fill)
{
    // The element is created only in the branch that matches. A picture, or a fill that was never
    // set, passes through all of them and leaves no trace in the parent.
    const auto element = [&](LocalName name) { return parent.AddChild(StrictA(name)); };
    if (std::holds_alternative<CT_NoFillProperties>(fill))
        element(attr::noFill);
    else if (std::holds_alternative<CT_GroupFillProperties>(fill))
        element(attr::grpFill);
    else if (const auto* solid = std::get_if<CT_SolidColorFillProperties>(&fill))
        WriteSolidFill(element(attr::solidFill), solid->color);
    else if (const auto* gradient = std::get_if<CT_GradientFillProperties>(&fill))
        WriteGradientFill(element(attr::gradFill), *gradient);
    else if (const auto* pattern = std::get_if<CT_PatternFillProperties>(&fill))
        WritePatternFill(element(attr::pattFill), *pattern);
}

// A line without any dash setting gets no element. Custom dashes keep their order, since each one
// is a stretch of the repeating pattern.
void WriteDash(CQevDomNode line, const EG_LineDashProperties& dash)
{
    if (const auto* preset = std::get_if<CT_PresetLineDashProperties>(&dash)) {
        SetName(line.AddChild(StrictA(attr::prstDash)), attr::val, kPresetDashNames, preset->val);
    } else if (const auto* stops = std::get_if<CT_DashStopList>(&dash)) {
        const CQevDomNode list = line.AddChild(StrictA(attr::custDash));
        for (const CT_DashStop& stop : *stops)
            list.AddChild(StrictA(attr::ds)).SetAttribute(attr::d, stop.d).SetAttribute(attr::sp, stop.sp);
    }
}

// One join element is written for every line: whatever is neither a miter nor a bevel comes out as
// round, and that includes a join that was never set.
void WriteLineJoin(CQevDomNode line, const EG_LineJoinProperties& join)
{
    if (const auto* miter = std::get_if<CT_LineJoinMiterProperties>(&join))
        SetNumber(line.AddChild(StrictA(attr::miter)), attr::lim, miter->lim);
    else
        line.AddChild(StrictA(std::holds_alternative<CT_LineJoinBevel>(join) ? attr::bevel : attr::round));
}

void WriteLineEnd(CQevDomNode line, LocalName name, const CT_LineEndProperties& end)
{
    // Without a type there is nothing to draw, so a width or length given alone is not written
    // either.
    if (!end.type || end.type == ST_LineEndType::kNone)
        return;
    const CQevDomNode element = line.AddChild(StrictA(name));
    SetName(element, attr::type, kLineEndTypeNames, end.type);
    SetName(element, attr::w, kLineEndSizeNames, end.w);
    SetName(element, attr::len, kLineEndSizeNames, end.len);
}

void WriteLine(CQevDomNode parent, const std::optional<CT_LineProperties>& line)
{
    // A missing line writes no element at all, which differs from a line whose fill is none: that
    // one is written and holds the empty fill.
    if (!line)
        return;
    const CQevDomNode element = parent.AddChild(StrictA(attr::ln));
    SetNumber(element, attr::w, line->w);
    SetName(element, attr::cap, kLineCapNames, line->cap);
    SetName(element, attr::cmpd, kCompoundLineNames, line->cmpd);
    SetName(element, attr::algn, kPenAlignmentNames, line->algn);
    // The schema's order is fill, dash, join, head end, tail end.
    WriteFill(element, line->fill);
    WriteDash(element, line->dash);
    WriteLineJoin(element, line->join);
    WriteLineEnd(element, attr::headEnd, line->headEnd);
    WriteLineEnd(element, attr::tailEnd, line->tailEnd);
}

// Says whether a transform keeps its offset. For a member of a canvas the offset is its place in
// the canvas and has to be kept; a shape stored alone is written at the origin.
enum class Offset { kKept, kZero };

void WriteTransform(CQevDomNode element, const CT_Transform2D& xfrm, Offset offset)
{
    SetNumber(element, attr::rot, xfrm.rot);
    SetIfTrue(element, attr::flipH, xfrm.flipH);
    SetIfTrue(element, attr::flipV, xfrm.flipV);
    // With kZero an offset of 1000, 2000 is written as 0, 0. Size, rotation and flips are the same
    // either way.
    const CT_Point2D off = offset == Offset::kKept ? xfrm.off : CT_Point2D{};
    element.AddChild(StrictA(attr::off)).SetAttribute(attr::x, off.x).SetAttribute(attr::y, off.y);
    element.AddChild(StrictA(attr::ext)).SetAttribute(attr::cx, xfrm.ext.cx).SetAttribute(attr::cy, xfrm.ext.cy);
}

void WriteShapeProperties(CQevDomNode element, const CT_ShapeProperties& properties, Offset offset)
{
    SetName(element, attr::bwMode, kBlackWhiteModeNames, properties.bwMode);
    // A shape without a transform gets no element, and the offset choice then has no effect.
    if (properties.xfrm)
        WriteTransform(element.AddChild(StrictA(attr::xfrm)), *properties.xfrm, offset);
    // Geometry, fill and line follow the transform in the schema's order.
    WriteGeometry(element, properties.geometry);
    WriteFill(element, properties.fill);
    WriteLine(element, properties.ln);
}

void WriteBodyProperties(CQevDomNode element, const CT_TextBodyProperties& body)
{
    // These attributes are written even when they hold a default, so the stored text does not
    // depend on the defaults that a later reader assumes. Only `upright` is left to its absence
    // when false.
    element.SetAttribute(attr::rot, body.rot)
        .SetAttribute(attr::spcFirstLastPara, body.spcFirstLastPara)
        .SetAttribute(attr::vertOverflow, kTextVertOverflowNames.NameOf(body.vertOverflow))
        .SetAttribute(attr::horzOverflow, kTextHorzOverflowNames.NameOf(body.horzOverflow))
        .SetAttribute(attr::vert, kTextVerticalNames.NameOf(body.vert))
        .SetAttribute(attr::wrap, kTextWrappingNames.NameOf(body.wrap))
        .SetAttribute(attr::lIns, body.lIns)
        .SetAttribute(attr::tIns, body.tIns)
        .SetAttribute(attr::rIns, body.rIns)
        .SetAttribute(attr::bIns, body.bIns)
        .SetAttribute(attr::numCol, body.numCol)
        .SetAttribute(attr::spcCol, body.spcCol)
        .SetAttribute(attr::rtlCol, body.rtlCol)
        .SetAttribute(attr::fromWordArt, body.fromWordArt)
        .SetAttribute(attr::anchor, kTextAnchorNames.NameOf(body.anchor))
        .SetAttribute(attr::anchorCtr, body.anchorCtr)
        .SetAttribute(attr::forceAA, body.forceAA);
    SetIfTrue(element, attr::upright, body.upright);
    element.SetAttribute(attr::compatLnSpc, body.compatLnSpc);
}

/// A text box becomes a frame and is never stored, so there is no `txBox` to write.
void WriteNonVisualShapeProps(CQevDomNode element, const CT_NonVisualDrawingShapeProps& properties)
{
    // A set without any lock still writes the element, just without attributes. Only a missing set
    // leaves it out.
    if (properties.spLocks)
        WriteShapeLocks(element.AddChild(StrictA(attr::spLocks)), *properties.spLocks);
}

void WriteNonVisualConnectorProps(CQevDomNode element, const CT_NonVisualConnectorProperties& properties)
{
    if (auto locks = properties.cxnSpLocks) {
        // The schema has no such lock for connectors. It is cleared in a copy, so the model keeps
        // what was read.
        locks->Clear(Lock::kNoTextEdit);
        WriteShapeLocks(element.AddChild(StrictA(attr::cxnSpLocks)), *locks);
    }
}

void WriteNonVisualProperties(CQevDomNode shape, const CT_WordprocessingShape& model)
{
    if (model.cNvPr) {
        const CQevDomNode element = shape.AddChild(StrictWp(attr::cNvPr));
        element.SetAttribute(attr::id, model.cNvPr->id).SetAttribute(attr::name, model.cNvPr->name);
        SetIfTrue(element, attr::hidden, model.cNvPr->hidden);
    }
    // The format gives a shape either shape properties or connector properties. Both are tested
    // separately, and the model decides which are written.
    if (model.cNvSpPr)
        WriteNonVisualShapeProps(shape.AddChild(StrictWp(attr::cNvSpPr)), *model.cNvSpPr);
    if (model.cNvCnPr)
        WriteNonVisualConnectorProps(shape.AddChild(StrictWp(attr::cNvCnPr)), *model.cNvCnPr);
}

/// A shape with text holds an empty `wp:txbx`, which marks the place of its story among those of the record.
void WriteShapeElement(CQevDomNode parent, const CFIShape& shape, Offset offset)
{
    // The model is used unchecked, so a caller must know that the shape has one. For members of a
    // canvas IsStoredMember() makes sure of it.
    const CT_WordprocessingShape& model = *shape.shape;
    const CQevDomNode element = parent.AddChild(StrictWp(attr::wsp));
    SetIfTrue(element, attr::normalEastAsianFlow, model.normalEastAsianFlow);
    WriteNonVisualProperties(element, model);
    // The properties element is created even if nothing goes into it, and so is the body's below.
    WriteShapeProperties(element.AddChild(StrictWp(attr::spPr)), model.spPr, offset);
    // The text element has to stand between the properties and the body properties.
    if (HasStoredText(shape))
        element.AddChild(StrictWp(attr::txbx));
    WriteBodyProperties(element.AddChild(StrictWp(attr::bodyPr)), model.bodyPr);
}

/// Pictures and text boxes become objects of their own.
void WriteCanvasMembers(CQevDomNode canvas, const ShapeList& members)
{
    // Stored members keep their order among themselves, and a skipped one leaves no gap or mark.
    // Whoever matches the elements to members again has to skip by the same test.
    for (const auto& member : members) {
        if (IsStoredMember(*member))
            WriteShapeElement(canvas, *member, Offset::kKept);
    }
}

void WriteCanvasElement(CQevDomNode parent, const CT_WordprocessingCanvas& model, const ShapeList& members)
{
    const CQevDomNode element = parent.AddChild(StrictWp(attr::wpc));
    // The schema puts the background and the overall line before the members.
    if (model.bg)
        WriteFill(element.AddChild(StrictWp(attr::bg)), model.bg->fill);
    if (model.whole)
        WriteLine(element.AddChild(StrictWp(attr::whole)), model.whole->ln);
    WriteCanvasMembers(element, members);
}

} // namespace

// Both conditions count: a member that has been given an object kind is refused even if it still
// has a shape's model, and a picture has no such model to write.
bool IsStoredMember(const CFIShape& member)
{
    return member.kind == ObjectKind::kNone && member.shape;
}

// Does not ask for kind kNone as IsStoredMember() does, so a shape of any kind but a text frame
// can have stored text.
bool HasStoredText(const CFIShape& shape)
{
    return shape.shape && shape.textBoxXml && shape.kind != ObjectKind::kTextFrame;
}

// A canvas takes precedence over a shape's model. A node without a canvas must have that model.
ByteBlock SerializeShapeXml(const CFIShape& shape)
{
    CQevDomTree tree;
    const CQevDomNode root =
        tree.CreateRoot(w::document.In(NamespaceId::kStrictW), {NamespaceId::kStrictA, NamespaceId::kStrictWp});
    if (shape.canvas)
        WriteCanvasElement(root, *shape.canvas, shape.children);
    else
        WriteShapeElement(root, shape, Offset::kZero);
    return tree.Serialize(CQevDomTree::Layout::kCompact);
}

} // namespace zk
