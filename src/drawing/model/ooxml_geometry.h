// What the import keeps of the place and outline of a DrawingML shape. Lengths are EMU.
#pragma once

#include "drawing/model/ooxml_enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zk::ooxml {

struct CT_Point2D {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

struct CT_PositiveSize2D {
    std::int64_t cx = 0;
    std::int64_t cy = 0;
};

struct CT_Transform2D {
    CT_Point2D off;
    CT_PositiveSize2D ext;
    // In 60000ths of a degree, so a quarter turn clockwise is 5400000. Empty when no rotation was
    // given.
    std::optional<std::int32_t> rot;
    bool flipH = false;
    bool flipV = false;
};

// Members are placed in the child space of `chOff` and `chExt`, which is mapped onto `off` and
// `ext`. With `ext.cx` 2000 and `chExt.cx` 1000, a member 100 right of `chOff.x` lands 200 right
// of `off.x`. A `chExt` left at 0 gives no ratio, so a division by it needs a check first.
struct CT_GroupTransform2D {
    CT_Point2D off;
    CT_PositiveSize2D ext;
    CT_Point2D chOff;
    CT_PositiveSize2D chExt;
};

/// Nothing, a number, or the name of the guide that yields it.
template <class Number>
using AdjustValue = std::variant<std::monostate, Number, std::u16string>;
using ST_AdjCoordinate = AdjustValue<std::int64_t>;
using ST_AdjAngle = AdjustValue<std::int32_t>;

struct CT_AdjPoint2D {
    ST_AdjCoordinate x;
    ST_AdjCoordinate y;
};

struct CT_GeomGuide {
    std::u16string name;
    std::u16string fmla;
};
using CT_GeomGuideList = std::vector<CT_GeomGuide>;

// Dragging along an axis changes the guide named by `gdRefX` or `gdRefY`, held between that axis's
// minimum and maximum.
struct CT_XYAdjustHandle {
    CT_AdjPoint2D pos;
    std::u16string gdRefX;
    ST_AdjCoordinate minX;
    ST_AdjCoordinate maxX;
    std::u16string gdRefY;
    ST_AdjCoordinate minY;
    ST_AdjCoordinate maxY;
};

struct CT_PolarAdjustHandle {
    CT_AdjPoint2D pos;
    std::u16string gdRefR;
    ST_AdjCoordinate minR;
    ST_AdjCoordinate maxR;
    std::u16string gdRefAng;
    ST_AdjAngle minAng;
    ST_AdjAngle maxAng;
};

using AdjustHandle = std::variant<CT_XYAdjustHandle, CT_PolarAdjustHandle>;
using CT_AdjustHandleList = std::vector<AdjustHandle>;

struct CT_ConnectionSite {
    CT_AdjPoint2D pos;
    ST_AdjAngle ang;
};
using CT_ConnectionSiteList = std::vector<CT_ConnectionSite>;

struct CT_GeomRect {
    ST_AdjCoordinate l;
    ST_AdjCoordinate t;
    ST_AdjCoordinate r;
    ST_AdjCoordinate b;
};

struct CT_Path2DMoveTo {
    CT_AdjPoint2D pt;
};

struct CT_Path2DLineTo {
    CT_AdjPoint2D pt;
};

// Holds no centre or end point: the arc starts at the current point, and both follow from the
// radii and angles. The commands before it must therefore be traced first.
struct CT_Path2DArcTo {
    ST_AdjCoordinate wR;
    ST_AdjCoordinate hR;
    ST_AdjAngle stAng;
    ST_AdjAngle swAng;
};

// The vector can hold fewer points than a curve needs, so compare `points.size()` with `kPoints`
// before indexing.
template <std::size_t Points>
struct BezierCurve {
    static constexpr std::size_t kPoints = Points; ///< How many a complete curve has.
    std::vector<CT_AdjPoint2D> points;
};
using CT_Path2DQuadBezierTo = BezierCurve<2>;
using CT_Path2DCubicBezierTo = BezierCurve<3>;

struct CT_Path2DClose {};

using PathCommand = std::variant<CT_Path2DMoveTo, CT_Path2DLineTo, CT_Path2DArcTo, CT_Path2DQuadBezierTo,
                                 CT_Path2DCubicBezierTo, CT_Path2DClose>;

// Coordinates are relative to a box of `w` by `h` that is stretched over the shape. With `w` 100
// and a shape 2000 wide, x 50 lands at 1000.
struct CT_Path2D {
    std::vector<PathCommand> commands;
    std::int64_t w = 0;
    std::int64_t h = 0;
    // Unlike the other optionals here it starts filled, so it is empty only if something clears
    // it.
    std::optional<ST_PathFillMode> fill = ST_PathFillMode::kNorm;
    bool stroke = true;
    bool extrusionOk = true;
};

struct CT_CustomGeometry2D {
    std::optional<CT_GeomGuideList> avLst;
    std::optional<CT_GeomGuideList> gdLst;
    std::optional<CT_AdjustHandleList> ahLst;
    std::optional<CT_ConnectionSiteList> cxnLst;
    std::optional<CT_GeomRect> rect;
    std::vector<CT_Path2D> pathLst;
};

struct CT_PresetGeometry2D {
    std::optional<CT_GeomGuideList> avLst;
    ST_ShapeType prst = ST_ShapeType::kRect;
};

using EG_Geometry = std::variant<std::monostate, CT_PresetGeometry2D, CT_CustomGeometry2D>;

} // namespace zk::ooxml
