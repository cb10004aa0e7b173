/*
 * Turns the geometry model of a shape into DrawingML elements under a parent node. WriteGeometry
 * picks the preset or the custom form; the custom form writes its lists in turn and sends the
 * commands of a path through a visitor. The required values of a command, handle, site or
 * rectangle are checked before its element is added, so an incomplete one leaves no partial
 * element behind. Guides go out as names and formulas, with nothing computed.
 */
#include "drawing/import/drawingml/geometry_xml.h"

#include "drawing/import/drawingml/stored_names.h"
#include "drawing/model/ooxml_fills.h"
#include "drawing/model/ooxml_names.h"

#include <algorithm>
#include <span>

namespace zk {

using namespace ooxml;

namespace {

template <class... Values>
bool AllGiven(const Values&... values)
{
    return (IsChosen(values) && ...);
}

bool IsComplete(const CT_AdjPoint2D& point)
{
    return AllGiven(point.x, point.y);
}

// A value is a number or the name of a guide, and both go into the same attribute: 5400 is written
// as a number, a guide called `x1` as that text. When the variant holds neither, the attribute is
// left out, which is how an optional limit of a handle stays absent.
template <class Number>
void SetValue(CQevDomNode element, LocalName name, const AdjustValue<Number>& value)
{
    if (const auto* number = std::get_if<Number>(&value))
        element.SetAttribute(name, *number);
    else if (const auto* guide = std::get_if<std::u16string>(&value))
        element.SetAttribute(name, *guide);
}

// An empty name stands for no reference, so the attribute is omitted instead of being written
// empty.
void SetGuideName(CQevDomNode element, LocalName name, std::u16string_view guide)
{
    if (!guide.empty())
        element.SetAttribute(name, guide);
}

void WriteAdjPoint(CQevDomNode parent, LocalName name, const CT_AdjPoint2D& point)
{
    const CQevDomNode element = parent.AddChild(StrictA(name));
    SetValue(element, attr::x, point.x);
    SetValue(element, attr::y, point.y);
}

void WriteGuideList(CQevDomNode parent, LocalName name, const std::optional<CT_GeomGuideList>& guides)
{
    // No list and an empty list stay distinct: the first adds nothing, the second still gives an
    // empty element.
    if (!guides)
        return;
    const CQevDomNode list = parent.AddChild(StrictA(name));
    for (const CT_GeomGuide& guide : *guides)
        list.AddChild(StrictA(attr::gd)).SetAttribute(attr::name, guide.name).SetAttribute(attr::fmla, guide.fmla);
}

// The caller has checked `pos`; the guide names and limits may each be missing and are then
// skipped one by one.
void WriteXYAdjustHandle(CQevDomNode list, const CT_XYAdjustHandle& handle)
{
    const CQevDomNode element = list.AddChild(StrictA(attr::ahXY));
    SetGuideName(element, attr::gdRefX, handle.gdRefX);
    SetValue(element, attr::minX, handle.minX);
    SetValue(element, attr::maxX, handle.maxX);
    SetGuideName(element, attr::gdRefY, handle.gdRefY);
    SetValue(element, attr::minY, handle.minY);
    SetValue(element, attr::maxY, handle.maxY);
    WriteAdjPoint(element, attr::pos, handle.pos);
}

void WritePolarAdjustHandle(CQevDomNode list, const CT_PolarAdjustHandle& handle)
{
    const CQevDomNode element = list.AddChild(StrictA(attr::ahPolar));
    SetGuideName(element, attr::gdRefR, handle.gdRefR);
    SetValue(element, attr::minR, handle.minR);
    SetValue(element, attr::maxR, handle.maxR);
    SetGuideName(element, attr::gdRefAng, handle.gdRefAng);
    SetValue(element, attr::minAng, handle.minAng);
    SetValue(element, attr::maxAng, handle.maxAng);
    WriteAdjPoint(element, attr::pos, handle.pos);
}

void WriteAdjustHandle(CQevDomNode list, const AdjustHandle& handle)
{
    // An incomplete XY handle fails this test and goes on to the second, where get_if gives null
    // for it, so nothing is written.
    if (const auto* xy = std::get_if<CT_XYAdjustHandle>(&handle); xy && IsComplete(xy->pos))
        WriteXYAdjustHandle(list, *xy);
    else if (const auto* polar = std::get_if<CT_PolarAdjustHandle>(&handle); polar && IsComplete(polar->pos))
        WritePolarAdjustHandle(list, *polar);
}

void WriteAdjustHandles(CQevDomNode list, const CT_AdjustHandleList& handles)
{
    for (const AdjustHandle& handle : handles)
        WriteAdjustHandle(list, handle);
}

void WriteConnectionSiteList(CQevDomNode list, const CT_ConnectionSiteList& sites)
{
    for (const CT_ConnectionSite& site : sites) {
        if (!IsChosen(site.ang) || !IsComplete(site.pos))
            continue;
        const CQevDomNode element = list.AddChild(StrictA(attr::cxn));
        SetValue(element, attr::ang, site.ang);
        WriteAdjPoint(element, attr::pos, site.pos);
    }
}

void WriteGeomRect(CQevDomNode parent, const CT_GeomRect& rect)
{
    // All four edges or none: with l, t and r but no b, no `rect` element appears.
    if (!AllGiven(rect.l, rect.t, rect.r, rect.b))
        return;
    const CQevDomNode element = parent.AddChild(StrictA(attr::rect));
    SetValue(element, attr::l, rect.l);
    SetValue(element, attr::t, rect.t);
    SetValue(element, attr::r, rect.r);
    SetValue(element, attr::b, rect.b);
}

// Visitor for std::visit, which needs a matching overload for every alternative of PathCommand, so
// a new kind of command does not compile until it is handled here. `path` is the element that the
// commands are appended to, in call order.
struct PathCommandWriter {
    CQevDomNode path;

    // A single point is passed as a span of length 1, so that it takes the same completeness check
    // as the points of a curve.
    void operator()(const CT_Path2DMoveTo& move) const { WritePoints(attr::moveTo, {&move.pt, 1}); }
    void operator()(const CT_Path2DLineTo& line) const { WritePoints(attr::lnTo, {&line.pt, 1}); }
    void operator()(const CT_Path2DQuadBezierTo& curve) const { WriteCurve(attr::quadBezTo, curve); }
    void operator()(const CT_Path2DCubicBezierTo& curve) const { WriteCurve(attr::cubicBezTo, curve); }
    void operator()(const CT_Path2DClose&) const { path.AddChild(StrictA(attr::close)); }

    void operator()(const CT_Path2DArcTo& arc) const
    {
        if (!AllGiven(arc.wR, arc.hR, arc.stAng, arc.swAng))
            return;
        const CQevDomNode element = path.AddChild(StrictA(attr::arcTo));
        SetValue(element, attr::wR, arc.wR);
        SetValue(element, attr::hR, arc.hR);
        SetValue(element, attr::stAng, arc.stAng);
        SetValue(element, attr::swAng, arc.swAng);
    }

    template <class Curve>
    void WriteCurve(LocalName name, const Curve& curve) const
    {
        // A curve with fewer or more points than its type needs is dropped whole; its points are
        // not padded or cut.
        if (curve.points.size() == Curve::kPoints)
            WritePoints(name, curve.points);
    }

    void WritePoints(LocalName name, std::span<const CT_AdjPoint2D> points) const
    {
        if (!std::ranges::all_of(points, IsComplete))
            return;
        const CQevDomNode element = path.AddChild(StrictA(name));
        for (const CT_AdjPoint2D& point : points)
            WriteAdjPoint(element, attr::pt, point);
    }
};

void WritePath(CQevDomNode element, const CT_Path2D& path)
{
    element.SetAttribute(attr::w, path.w).SetAttribute(attr::h, path.h);
    SetName(element, attr::fill, kPathFillModeNames, path.fill);
    element.SetAttribute(attr::stroke, path.stroke).SetAttribute(attr::extrusionOk, path.extrusionOk);
    for (const PathCommand& command : path.commands)
        std::visit(PathCommandWriter{element}, command);
}

void WritePathList(CQevDomNode list, std::span<const CT_Path2D> paths)
{
    for (const CT_Path2D& path : paths)
        WritePath(list.AddChild(StrictA(attr::path)), path);
}

// The order of the calls is the order of the children, which the schema of `custGeom` fixes.
// `pathLst` is required there and is added even when there are no paths, whereas the other
// children depend on the model.
void WriteCustomGeometry(CQevDomNode element, const CT_CustomGeometry2D& geometry)
{
    WriteGuideList(element, attr::avLst, geometry.avLst);
    WriteGuideList(element, attr::gdLst, geometry.gdLst);
    // The list element is added before its handles are checked, so it stays, empty, if they all
    // turn out incomplete.
    if (geometry.ahLst)
        WriteAdjustHandles(element.AddChild(StrictA(attr::ahLst)), *geometry.ahLst);
    if (geometry.cxnLst)
        WriteConnectionSiteList(element.AddChild(StrictA(attr::cxnLst)), *geometry.cxnLst);
    if (geometry.rect)
        WriteGeomRect(element, *geometry.rect);
    WritePathList(element.AddChild(StrictA(attr::pathLst)), geometry.pathLst);
}

void WritePresetGeometry(CQevDomNode element, const CT_PresetGeometry2D& geometry)
{
    element.SetAttribute(attr::prst, kPresetShapeNames.NameOf(geometry.prst));
    WriteGuideList(element, attr::avLst, geometry.avLst);
}

} // namespace

// A geometry that holds neither form adds nothing to `parent`.
void WriteGeometry(CQevDomNode parent, const EG_Geometry& geometry)
{
    if (const auto* preset = std::get_if<CT_PresetGeometry2D>(&geometry))
        WritePresetGeometry(parent.AddChild(StrictA(attr::prstGeom)), *preset);
    else if (const auto* custom = std::get_if<CT_CustomGeometry2D>(&geometry))
        WriteCustomGeometry(parent.AddChild(StrictA(attr::custGeom)), *custom);
}

} // namespace zk
