#include "drawing/export/shape_rules.h"

#include "package/xml/names.h"

#include <algorithm>

namespace zk::exp {
namespace {

using enum AttributeUse;

/// A child in the main namespace of DrawingML.
constexpr ChildRule Main(NameToken output, const ElementRule& rule)
{
    return {output.In(NamespaceId::kStrictA), output, &rule};
}

/// A child in one of the namespaces of shapes, groups and canvases, which are stored as one.
constexpr ChildRule Word(NameToken output, const ElementRule& rule)
{
    return {output.In(NamespaceId::kStrictWp), output, &rule};
}

constexpr ElementRule kEmpty{};

// Transforms

constexpr AttributeRule kOffsetAttributes[] = {{attr::x, kOffset}, {attr::y, kOffset}};
constexpr AttributeRule kPointAttributes[] = {{attr::x, kRequired}, {attr::y, kRequired}};
constexpr AttributeRule kSizeAttributes[] = {{attr::cx, kRequired}, {attr::cy, kRequired}};
constexpr ElementRule kOwnOffset{kOffsetAttributes};
constexpr ElementRule kPoint{kPointAttributes};
constexpr ElementRule kSize{kSizeAttributes};

constexpr AttributeRule kTransformAttributes[] = {{attr::flipH, kKept}, {attr::flipV, kKept}, {attr::rot, kRotation}};
constexpr ChildRule kTransformChildren[] = {Main(a::off, kOwnOffset), Main(a::ext, kSize)};
constexpr ChildRule kGroupTransformChildren[] = {Main(a::off, kOwnOffset), Main(a::ext, kSize), Main(a::chOff, kPoint),
                                                 Main(a::chExt, kSize)};
constexpr ElementRule kTransform{kTransformAttributes, kTransformChildren};
constexpr ElementRule kGroupTransform{kTransformAttributes, kGroupTransformChildren};

// Colours

constexpr AttributeRule kValue[] = {{attr::val, kRequired}};
constexpr ElementRule kAlpha{kValue};
constexpr ChildRule kColorChildren[] = {Main(a::alpha, kAlpha)};
constexpr AttributeRule kHslAttributes[] = {{attr::hue, kRequired}, {attr::lum, kRequired}, {attr::sat, kRequired}};
constexpr AttributeRule kScRgbAttributes[] = {{attr::r, kRequired}, {attr::g, kRequired}, {attr::b, kRequired}};
constexpr ElementRule kHsl{kHslAttributes, kColorChildren};
constexpr ElementRule kScRgb{kScRgbAttributes, kColorChildren};
constexpr ElementRule kSRgb{kValue, kColorChildren};
constexpr ChildRule kColors[] = {Main(a::hslClr, kHsl), Main(a::scrgbClr, kScRgb), Main(a::srgbClr, kSRgb)};
constexpr ElementRule kColor{.children = kColors, .minChildren = 1, .maxChildren = 1};

// Fills

constexpr ElementRule kSolidFill{.children = kColors};

constexpr AttributeRule kStopAttributes[] = {{attr::pos, kRequired}};
constexpr ElementRule kStop{kStopAttributes, kColors, 1, 1};
constexpr ChildRule kStops[] = {Main(a::gs, kStop)};
constexpr ElementRule kStopList{.children = kStops, .minChildren = 2};
constexpr AttributeRule kRelativeRectAttributes[] = {{attr::l}, {attr::t}, {attr::r}, {attr::b}};
constexpr ElementRule kRelativeRect{kRelativeRectAttributes};
constexpr AttributeRule kLinearShadeAttributes[] = {{attr::ang}, {attr::scaled}};
constexpr ElementRule kLinearShade{kLinearShadeAttributes};
constexpr AttributeRule kPathShadeAttributes[] = {{attr::path}};
constexpr ChildRule kPathShadeChildren[] = {Main(a::fillToRect, kRelativeRect)};
constexpr ElementRule kPathShade{kPathShadeAttributes, kPathShadeChildren};
constexpr AttributeRule kGradientAttributes[] = {{attr::flip}, {attr::rotWithShape}};
constexpr ChildRule kGradientChildren[] = {Main(a::gsLst, kStopList), Main(a::lin, kLinearShade),
                                           Main(a::path, kPathShade), Main(a::tileRect, kRelativeRect)};
constexpr ElementRule kGradientFill{
    .attributes = kGradientAttributes, .children = kGradientChildren, .isDispensable = true};

constexpr AttributeRule kPatternAttributes[] = {{attr::prst}};
constexpr ChildRule kPatternChildren[] = {Main(a::fgClr, kColor), Main(a::bgClr, kColor)};
constexpr ElementRule kPatternFill{
    .attributes = kPatternAttributes, .children = kPatternChildren, .isDispensable = true};

// Lines

constexpr AttributeRule kLineEndAttributes[] = {{attr::type}, {attr::w}, {attr::len}};
constexpr AttributeRule kMiterAttributes[] = {{attr::lim}};
constexpr AttributeRule kPresetDashAttributes[] = {{attr::val, kDash}};
constexpr AttributeRule kDashStopAttributes[] = {{attr::d, kRequired}, {attr::sp, kRequired}};
constexpr ElementRule kLineEnd{kLineEndAttributes};
constexpr ElementRule kMiter{kMiterAttributes};
constexpr ElementRule kPresetDash{kPresetDashAttributes};
constexpr ElementRule kDashStop{kDashStopAttributes};
constexpr ChildRule kDashStops[] = {Main(a::ds, kDashStop)};
constexpr ElementRule kCustomDash{.children = kDashStops};

constexpr AttributeRule kLineAttributes[] = {{attr::w}, {attr::cmpd}, {attr::algn}, {attr::cap}};
constexpr ChildRule kLineChildren[] = {
    Main(a::noFill, kEmpty),        Main(a::solidFill, kSolidFill), Main(a::prstDash, kPresetDash),
    Main(a::custDash, kCustomDash), Main(a::bevel, kEmpty),         Main(a::miter, kMiter),
    Main(a::round, kEmpty),         Main(a::headEnd, kLineEnd),     Main(a::tailEnd, kLineEnd),
};
constexpr ElementRule kLine{kLineAttributes, kLineChildren};

// Paths

constexpr ChildRule kPoints[] = {Main(a::pt, kPoint)};
constexpr ElementRule kOnePoint{.children = kPoints, .minChildren = 1, .maxChildren = 1};
constexpr ElementRule kTwoPoints{.children = kPoints, .minChildren = 2, .maxChildren = 2};
constexpr ElementRule kThreePoints{.children = kPoints, .minChildren = 3, .maxChildren = 3};
constexpr AttributeRule kArcAttributes[] = {
    {attr::wR, kRequired}, {attr::hR, kRequired}, {attr::stAng, kRequired}, {attr::swAng, kRequired}};
constexpr ElementRule kArc{kArcAttributes};

constexpr AttributeRule kPathAttributes[] = {
    {attr::w}, {attr::h}, {attr::fill}, {attr::extrusionOk, kKept}, {attr::stroke, kKept}};
constexpr ChildRule kPathCommands[] = {
    Main(a::moveTo, kOnePoint),     Main(a::lnTo, kOnePoint),          Main(a::arcTo, kArc),
    Main(a::quadBezTo, kTwoPoints), Main(a::cubicBezTo, kThreePoints), Main(a::close, kEmpty),
};
constexpr ElementRule kPath{kPathAttributes, kPathCommands};
constexpr ChildRule kPaths[] = {Main(a::path, kPath)};
constexpr ElementRule kPathList{.children = kPaths};

// Geometry

constexpr AttributeRule kGuideAttributes[] = {{attr::name, kRequired}, {attr::fmla, kRequired}};
constexpr ElementRule kGuide{kGuideAttributes};
constexpr ChildRule kGuides[] = {Main(a::gd, kGuide)};
constexpr ElementRule kGuideList{.children = kGuides};

constexpr ChildRule kPosition[] = {Main(a::pos, kPoint)};
constexpr AttributeRule kPolarHandleAttributes[] = {{attr::gdRefAng}, {attr::gdRefR}, {attr::maxAng},
                                                    {attr::maxR},     {attr::minAng}, {attr::minR}};
constexpr AttributeRule kXyHandleAttributes[] = {{attr::gdRefX}, {attr::gdRefY}, {attr::maxX},
                                                 {attr::maxY},   {attr::minX},   {attr::minY}};
constexpr ElementRule kPolarHandle{
    .attributes = kPolarHandleAttributes, .children = kPosition, .minChildren = 1, .maxChildren = 1};
constexpr ElementRule kXyHandle{
    .attributes = kXyHandleAttributes, .children = kPosition, .minChildren = 1, .maxChildren = 1};
constexpr ChildRule kHandles[] = {Main(a::ahPolar, kPolarHandle), Main(a::ahXY, kXyHandle)};
constexpr ElementRule kHandleList{.children = kHandles};

constexpr AttributeRule kSiteAttributes[] = {{attr::ang, kRequired}};
constexpr ElementRule kSite{.attributes = kSiteAttributes, .children = kPosition, .minChildren = 1};
constexpr ChildRule kSites[] = {Main(a::cxn, kSite)};
constexpr ElementRule kSiteList{.children = kSites};

constexpr AttributeRule kTextRectAttributes[] = {
    {attr::l, kRequired}, {attr::t, kRequired}, {attr::r, kRequired}, {attr::b, kRequired}};
constexpr ElementRule kTextRect{kTextRectAttributes};

constexpr ChildRule kCustomGeometryChildren[] = {
    Main(a::avLst, kGuideList), Main(a::gdLst, kGuideList), Main(a::ahLst, kHandleList),
    Main(a::cxnLst, kSiteList), Main(a::rect, kTextRect),   Main(a::pathLst, kPathList),
};
constexpr ElementRule kCustomGeometry{.children = kCustomGeometryChildren};
constexpr AttributeRule kPresetAttributes[] = {{attr::prst, kRequired}};
constexpr ChildRule kPresetChildren[] = {Main(a::avLst, kGuideList)};
constexpr ElementRule kPresetGeometry{kPresetAttributes, kPresetChildren};

// Non-visual properties

constexpr AttributeRule kIdentityAttributes[] = {
    {attr::hidden, kKept}, {attr::descr, kKept}, {attr::title, kKept}, {attr::id, kShapeId}, {attr::name, kShapeName}};
constexpr ElementRule kIdentity{kIdentityAttributes};

constexpr AttributeRule kGroupLockAttributes[] = {
    {attr::noChangeAspect, kKept}, {attr::noGrp, kKept},    {attr::noMove, kKept},  {attr::noResize, kKept},
    {attr::noRot, kKept},          {attr::noSelect, kKept}, {attr::noUngrp, kKept},
};
constexpr AttributeRule kShapeLockAttributes[] = {
    {attr::noTextEdit, kKept},
    {attr::noAdjustHandles, kKept},
    {attr::noChangeArrowheads, kKept},
    {attr::noChangeAspect, kKept},
    {attr::noChangeShapeType, kKept},
    {attr::noEditPoints, kKept},
    {attr::noGrp, kKept},
    {attr::noMove, kKept},
    {attr::noResize, kKept},
    {attr::noRot, kKept},
    {attr::noSelect, kKept},
};
constexpr ElementRule kGroupLocks{kGroupLockAttributes};
constexpr ElementRule kShapeLocks{kShapeLockAttributes};
constexpr ElementRule kConnectorLocks{std::span(kShapeLockAttributes).subspan(1)}; // A connector has no text.
constexpr AttributeRule kConnectionAttributes[] = {{attr::id, kShapeLink}, {attr::idx, kRequired}};
constexpr ElementRule kConnection{kConnectionAttributes};

constexpr ChildRule kGroupNonVisualChildren[] = {Main(a::grpSpLocks, kGroupLocks)};
constexpr ChildRule kShapeNonVisualChildren[] = {Main(a::spLocks, kShapeLocks)};
constexpr ChildRule kConnectorNonVisualChildren[] = {Main(a::cxnSpLocks, kConnectorLocks), Main(a::stCxn, kConnection),
                                                     Main(a::endCxn, kConnection)};
constexpr ElementRule kGroupNonVisual{.children = kGroupNonVisualChildren};
constexpr ElementRule kShapeNonVisual{.children = kShapeNonVisualChildren};
constexpr ElementRule kConnectorNonVisual{.children = kConnectorNonVisualChildren};

// Shapes

constexpr AttributeRule kBlackWhiteMode[] = {{attr::bwMode}};
constexpr ChildRule kShapePropertiesChildren[] = {
    Main(a::xfrm, kTransform),          Main(a::custGeom, kCustomGeometry),
    Main(a::prstGeom, kPresetGeometry), Main(a::noFill, kEmpty),
    Main(a::solidFill, kSolidFill),     Main(a::gradFill, kGradientFill),
    Main(a::pattFill, kPatternFill),    Main(a::ln, kLine),
};
constexpr ElementRule kShapeProperties{kBlackWhiteMode, kShapePropertiesChildren};

// clang-format off
constexpr AttributeRule kBodyAttributes[] = {
    {attr::anchor}, {attr::bIns}, {attr::horzOverflow}, {attr::lIns}, {attr::numCol}, {attr::rIns}, {attr::rot},
    {attr::spcCol}, {attr::tIns}, {attr::vert}, {attr::vertOverflow}, {attr::wrap},
    {attr::anchorCtr, kKept}, {attr::compatLnSpc, kKept}, {attr::forceAA, kKept}, {attr::fromWordArt, kKept},
    {attr::rtlCol, kKept}, {attr::spcFirstLastPara, kKept}, {attr::upright, kKept},
};
// clang-format on
constexpr ChildRule kBodyChildren[] = {Main(a::noAutofit, kEmpty), Main(a::normAutofit, kEmpty),
                                       Main(a::spAutoFit, kEmpty)};
constexpr ElementRule kBodyProperties{kBodyAttributes, kBodyChildren};

constexpr AttributeRule kShapeAttributes[] = {{attr::normalEastAsianFlow, kKept}};
constexpr ChildRule kShapeChildren[] = {
    Word(wps::cNvPr, kIdentity),       Word(wps::cNvSpPr, kShapeNonVisual), Word(wps::cNvCnPr, kConnectorNonVisual),
    Word(wps::spPr, kShapeProperties), Word(wps::bodyPr, kBodyProperties),
};
constexpr ElementRule kShape{.attributes = kShapeAttributes, .children = kShapeChildren, .isShape = true};

// Groups and canvases

constexpr ChildRule kGroupPropertiesChildren[] = {
    Main(a::xfrm, kGroupTransform),   Main(a::noFill, kEmpty),         Main(a::solidFill, kSolidFill),
    Main(a::gradFill, kGradientFill), Main(a::pattFill, kPatternFill),
};
constexpr ElementRule kGroupProperties{kBlackWhiteMode, kGroupPropertiesChildren};

extern const ElementRule kGroup;
constexpr ChildRule kGroupChildren[] = {
    Word(wpg::cNvPr, kIdentity),
    Word(wpg::cNvGrpSpPr, kGroupNonVisual),
    Word(wpg::grpSpPr, kGroupProperties),
    Word(wpg::grpSp, kGroup),
    Word(wps::wsp, kShape),
};
constinit const ElementRule kGroup{.children = kGroupChildren, .isShape = true};

constexpr ChildRule kBackgroundChildren[] = {Main(a::noFill, kEmpty), Main(a::solidFill, kSolidFill),
                                             Main(a::gradFill, kGradientFill), Main(a::pattFill, kPatternFill)};
constexpr ChildRule kOutlineChildren[] = {Main(a::ln, kLine)};
constexpr ElementRule kBackground{.children = kBackgroundChildren};
constexpr ElementRule kOutline{.children = kOutlineChildren};
constexpr ChildRule kCanvasChildren[] = {
    Word(wpc::bg, kBackground),
    Word(wpc::whole, kOutline),
    Word(wps::wsp, kShape),
    {wpg::grpSp.In(NamespaceId::kStrictWp), wpg::wgp, &kGroup},
};
constexpr ElementRule kCanvas{.children = kCanvasChildren, .isShape = true};

constexpr ChildRule kRoots[] = {Word(wps::wsp, kShape), Word(wpg::wgp, kGroup), Word(wpc::wpc, kCanvas)};

} // namespace

constinit const ElementRule kStoredDocumentRule{.children = kRoots};

const ChildRule* ElementRule::FindChild(NameToken name) const
{
    const auto found = std::ranges::find_if(children, [name](const ChildRule& child) { return child.stored == name; });
    return found == children.end() ? nullptr : &*found;
}

} // namespace zk::exp
