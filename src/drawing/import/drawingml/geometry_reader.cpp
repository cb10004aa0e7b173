/*
 * Turns the preset or custom geometry of a shape into records that mirror its elements. Each list
 * or path pushes a handler that captures a reference to the record to fill, so the caller's
 * geometry must stay in place until its element ends. Values that may name a guide are kept as a
 * number or as text, and formulas are stored without being evaluated. Elements with other names
 * are passed over.
 */
#include "drawing/import/drawingml/geometry_reader.h"

#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/ooxml_names.h"

namespace zk {

using namespace ooxml;

namespace {

/// The attributes of the geometry's elements, where a text that is no number names a guide.
class AdjustAttributes : public OwnAttributes {
public:
    using OwnAttributes::OwnAttributes;

    ST_AdjCoordinate Coordinate(LocalName name) const { return ParseOrKeepText(name, ParseCoordinate); }
    ST_AdjAngle Angle(LocalName name) const { return ParseOrKeepText(name, ParseInt32); }
    CT_AdjPoint2D Point() const { return {Coordinate(attr::x), Coordinate(attr::y)}; }
    std::u16string String(LocalName name) const { return std::u16string(Text(name).value_or(u"")); }

private:
    template <class Number>
    AdjustValue<Number> ParseOrKeepText(LocalName name, std::optional<Number> (*parse)(std::u16string_view)) const
    {
        // A missing attribute and an empty one both give the default value. Otherwise `100` is
        // kept as a number, while `x1`, which does not parse, is kept as text for the guide of
        // that name.
        const std::u16string_view text = Text(name).value_or(u"");
        if (text.empty())
            return {};
        if (const auto number = parse(text))
            return *number;
        return std::u16string(text);
    }
};

template <class Alternative, class Choice>
Alternative& Append(std::vector<Choice>& list, Alternative item = {})
{
    // The get cannot fail, as this alternative has just been stored. The reference points into the
    // vector and lasts until the next append, which is long enough because an element's children
    // end before its next sibling begins.
    return std::get<Alternative>(list.emplace_back(std::move(item)));
}

CT_XYAdjustHandle ReadXYHandle(const AdjustAttributes& attributes)
{
    // The position is not an attribute but a child `a:pos`, so it starts empty and ReadChildPoint
    // fills it later.
    return {.pos = {},
            .gdRefX = attributes.String(attr::gdRefX),
            .minX = attributes.Coordinate(attr::minX),
            .maxX = attributes.Coordinate(attr::maxX),
            .gdRefY = attributes.String(attr::gdRefY),
            .minY = attributes.Coordinate(attr::minY),
            .maxY = attributes.Coordinate(attr::maxY)};
}

CT_PolarAdjustHandle ReadPolarHandle(const AdjustAttributes& attributes)
{
    return {.pos = {},
            .gdRefR = attributes.String(attr::gdRefR),
            .minR = attributes.Coordinate(attr::minR),
            .maxR = attributes.Coordinate(attr::maxR),
            .gdRefAng = attributes.String(attr::gdRefAng),
            .minAng = attributes.Angle(attr::minAng),
            .maxAng = attributes.Angle(attr::maxAng)};
}

CT_GeomRect ReadGeomRect(const AdjustAttributes& attributes)
{
    return {attributes.Coordinate(attr::l), attributes.Coordinate(attr::t), attributes.Coordinate(attr::r),
            attributes.Coordinate(attr::b)};
}

CT_Path2DArcTo ReadArc(const AdjustAttributes& attributes)
{
    return {attributes.Coordinate(attr::wR), attributes.Coordinate(attr::hR), attributes.Angle(attr::stAng),
            attributes.Angle(attr::swAng)};
}

} // namespace

void GeometryReader::ReadPresetGeometry(CT_PresetGeometry2D& geometry)
{
    const auto preset = OwnAttributes(sax_).Enum(attr::prst, kPresetShapeNames);
    // An unknown preset leaves the geometry untouched, and as no handler is pushed, its adjust
    // values are skipped too.
    if (!preset)
        return;
    geometry.prst = *preset;
    sax_.PushChildHandler([this, &geometry] {
        if (sax_.Element().Transitional() == a::avLst)
            ReadGuides(geometry.avLst.emplace());
    });
}

void GeometryReader::ReadCustomGeometry(CT_CustomGeometry2D& geometry)
{
    sax_.PushChildHandler([this, &geometry] { OnCustomGeometryChild(geometry); });
}

void GeometryReader::OnCustomGeometryChild(CT_CustomGeometry2D& geometry)
{
    switch (sax_.Element().Transitional()) {
    // The emplace makes a list even when the element turns out to be empty, so an empty list can
    // be told from a missing one. A repeated element starts the list afresh.
    case a::avLst: return ReadGuides(geometry.avLst.emplace());
    case a::gdLst: return ReadGuides(geometry.gdLst.emplace());
    case a::ahLst:
        // Must come before the handler is pushed, because the handler dereferences the optional.
        geometry.ahLst.emplace();
        return sax_.PushChildHandler([this, &geometry] { OnAdjustHandle(*geometry.ahLst); });
    case a::cxnLst:
        geometry.cxnLst.emplace();
        return sax_.PushChildHandler([this, &geometry] { OnConnectionSite(*geometry.cxnLst); });
    case a::rect: geometry.rect = ReadGeomRect(AdjustAttributes(sax_)); return;
    // The paths are a plain vector, so here an empty list looks the same as none, and a second
    // list would add to the first.
    case a::pathLst: return sax_.PushChildHandler([this, &geometry] { OnPath(geometry.pathLst); });
    }
}

void GeometryReader::ReadGuides(CT_GeomGuideList& guides)
{
    sax_.PushChildHandler([this, &guides] {
        if (sax_.Element().Transitional() != a::gd)
            return;
        const AdjustAttributes attributes(sax_);
        CT_GeomGuide guide{attributes.String(attr::name), attributes.String(attr::fmla)};
        // A guide is of use only with both a name to refer to and a formula, so one that lacks
        // either is dropped.
        if (!guide.name.empty() && !guide.fmla.empty())
            guides.push_back(std::move(guide));
    });
}

void GeometryReader::OnAdjustHandle(CT_AdjustHandleList& handles)
{
    const AdjustAttributes attributes(sax_);
    switch (sax_.Element().Transitional()) {
    // Append runs first and the handler then fills the position of the stored handle, not that of
    // the temporary.
    case a::ahXY: return ReadChildPoint(a::pos, Append(handles, ReadXYHandle(attributes)).pos);
    case a::ahPolar: return ReadChildPoint(a::pos, Append(handles, ReadPolarHandle(attributes)).pos);
    }
}

void GeometryReader::OnConnectionSite(CT_ConnectionSiteList& sites)
{
    if (sax_.Element().Transitional() != a::cxn)
        return;
    CT_ConnectionSite& site = sites.emplace_back();
    site.ang = AdjustAttributes(sax_).Angle(attr::ang);
    ReadChildPoint(a::pos, site.pos);
}

void GeometryReader::OnPath(std::vector<CT_Path2D>& paths)
{
    if (sax_.Element().Transitional() != a::path)
        return;
    const OwnAttributes attributes(sax_);
    CT_Path2D& path = paths.emplace_back();
    // Width and height span the path's own coordinate space; a missing or unreadable one becomes
    // 0.
    path.w = attributes.Parsed(attr::w, ParsePositiveCoordinate).value_or(0);
    path.h = attributes.Parsed(attr::h, ParsePositiveCoordinate).value_or(0);
    // Without the attribute the record's own default holds, while stroke and extrusionOk below are
    // true unless the path says otherwise.
    if (const auto fill = attributes.Text(attr::fill))
        path.fill = kPathFillModeNames.Find(*fill);
    path.stroke = attributes.Flag(attr::stroke).value_or(true);
    path.extrusionOk = attributes.Flag(attr::extrusionOk).value_or(true);
    sax_.PushChildHandler([this, &path] { OnPathCommand(path.commands); });
}

void GeometryReader::OnPathCommand(std::vector<PathCommand>& commands)
{
    switch (sax_.Element().Transitional()) {
    case a::moveTo: return ReadChildPoint(a::pt, Append<CT_Path2DMoveTo>(commands).pt);
    case a::lnTo: return ReadChildPoint(a::pt, Append<CT_Path2DLineTo>(commands).pt);
    // An arc is complete with its attributes and a close has no data, so neither pushes a handler.
    // The other commands take their points from children.
    case a::arcTo: Append(commands, ReadArc(AdjustAttributes(sax_))); return;
    case a::quadBezTo: return ReadCurve(Append<CT_Path2DQuadBezierTo>(commands));
    case a::cubicBezTo: return ReadCurve(Append<CT_Path2DCubicBezierTo>(commands));
    case a::close: Append<CT_Path2DClose>(commands); return;
    }
}

void GeometryReader::ReadChildPoint(NameToken name, CT_AdjPoint2D& point)
{
    sax_.PushChildHandler([this, name, &point] {
        // If no child matches, the point keeps its default values; if several do, the last one
        // wins.
        if (sax_.Element().Transitional() == name)
            point = AdjustAttributes(sax_).Point();
    });
}

template <class Curve>
void GeometryReader::ReadCurve(Curve& curve)
{
    sax_.PushChildHandler([this, &curve] {
        // Points beyond what the curve takes are ignored. A curve with too few is kept as it is,
        // so code that uses it has to check the number of points.
        if (sax_.Element().Transitional() == a::pt && curve.points.size() < Curve::kPoints)
            curve.points.push_back(AdjustAttributes(sax_).Point());
    });
}

} // namespace zk
