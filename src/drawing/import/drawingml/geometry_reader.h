// Reads the outline of a shape: a preset with its adjustments, or paths. Guides are kept, not evaluated.
#pragma once

#include "drawing/model/ooxml_geometry.h"
#include "package/xml/name_token.h"

namespace zk {

class SaxCore;

/// The record that an operation is given must stay where it is until the current element ends.
class GeometryReader {
public:
    explicit GeometryReader(SaxCore& sax) : sax_(sax) {}

    /// The start of `a:prstGeom`. An unknown preset is a rectangle.
    void ReadPresetGeometry(ooxml::CT_PresetGeometry2D& geometry);

    /// The start of `a:custGeom`.
    void ReadCustomGeometry(ooxml::CT_CustomGeometry2D& geometry);

private:
    void OnCustomGeometryChild(ooxml::CT_CustomGeometry2D& geometry);
    void ReadGuides(ooxml::CT_GeomGuideList& guides);
    void OnAdjustHandle(ooxml::CT_AdjustHandleList& handles);
    void OnConnectionSite(ooxml::CT_ConnectionSiteList& sites);
    void OnPath(std::vector<ooxml::CT_Path2D>& paths);
    void OnPathCommand(std::vector<ooxml::PathCommand>& commands);

    /// Accepts the current element for the sake of its child `name`, a point.
    void ReadChildPoint(NameToken name, ooxml::CT_AdjPoint2D& point);

    template <class Curve>
    void ReadCurve(Curve& curve);

    SaxCore& sax_;
};

} // namespace zk
