/*
 * Describes, as constant tables, what a stored shape, group or canvas may hold and under which
 * names it is written. The tables are built from the bottom up: value checks go into attribute
 * rules, these and content rules make up element rules, and child rules point to element rules,
 * until kStoredDocumentRule joins them at the root. From there ContentRule::FindChild leads down,
 * from a stored name in a strict namespace to the name to write and the rule for what is inside.
 * Rules refer to each other by address, so they need static storage and must be declared before
 * their users.
 */
#include "drawing/export/shape_rules.h"

#include "core/text/ascii.h"
#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "core/values/units.h"
#include "drawing/model/ooxml_names.h"
#include "package/xml/names.h"

#include <algorithm>

namespace zk::exp {
namespace {

using enum AttributeUse;

// Values. Each check takes only what the schema's type takes, and may refuse a little more: white space around a
// number, which no import writes.

bool IsText(std::u16string_view)
{
    // Passes the empty string too. It serves free text such as descr and title, where the
    // attribute's entry still has to name a check.
    return true;
}

/// A guide's name or formula, or a coordinate or angle that may be one.
bool IsFilled(std::u16string_view value)
{
    // Tests for presence alone: formulas are not parsed, and a guide's name is not looked up among
    // the guides.
    return !value.empty();
}

bool IsBoolean(std::u16string_view value)
{
    // The comparison is exact, so True, on and yes are refused.
    return value == u"true" || value == u"false" || value == u"1" || value == u"0";
}

// Both ends of the range are included, and text that does not parse as a 64-bit number fails. The
// bounds are template arguments so that each range becomes a plain function to which a table can
// point.
template <std::int64_t kMin, std::int64_t kMax>
bool IsWhole(std::u16string_view value)
{
    const auto number = ParseInt64(value);
    return number && *number >= kMin && *number <= kMax;
}

constexpr auto IsAngle = IsWhole<INT32_MIN, INT32_MAX>;
// A full turn is itself out of range, since 0 says the same; hence the minus one.
constexpr auto IsPositiveFixedAngle = IsWhole<0, kFullTurn - 1>;
constexpr auto IsPositiveCoordinate = IsWhole<0, kMaxCoordinate>;
constexpr auto IsPositiveCoordinate32 = IsWhole<0, INT32_MAX>;
constexpr auto IsLineWidth = IsWhole<0, 20116800>;
constexpr auto IsColumnCount = IsWhole<1, 16>;

/// Digits alone: the unsigned types of the schema take no sign, not even on a zero.
bool IsUnsigned(std::u16string_view value)
{
    // The test for an empty value must come first, because front may not be called on an empty
    // view. The digit test then turns away -0, which as a number would lie within the range.
    return !value.empty() && IsAsciiDigit(value.front()) && IsWhole<0, UINT32_MAX>(value);
}

/// Digits, and a point and more digits, if any; false when they are not there.
bool SkipDecimal(std::u16string_view& value)
{
    // Moves the caller's view past what it takes, so the callers work on their own copy: 12.5mm
    // leaves mm. A value such as .5 fails for want of digits before the point, and 5. for want of
    // digits after it.
    if (TakeDigits(value).empty())
        return false;
    return !SkipPrefix(value, u".") || !TakeDigits(value).empty();
}

/// A length with a unit, as ST_UniversalMeasure writes it.
bool IsMeasure(std::u16string_view value)
{
    // The minus is optional, so the result is not looked at. From -12.5mm this leaves 12.5mm, then
    // SkipDecimal leaves mm, which is in the list. A bare 12 leaves an empty rest and fails, as
    // does a value with a plus.
    SkipPrefix(value, u"-");
    constexpr std::u16string_view kUnits[] = {u"cm", u"in", u"mm", u"pc", u"pi", u"pt"};
    // The order of the operands matters: SkipDecimal shortens the value to the unit that the
    // search then looks up.
    return SkipDecimal(value) && std::ranges::find(kUnits, value) != std::end(kUnits);
}

/// Within the range of DrawingML, in EMU or with a unit.
bool IsCoordinate(std::u16string_view value)
{
    // The first half judges the form, the second the range. The form is tested apart so that the
    // check does not depend on what other spellings ParseCoordinate may take.
    return (ParseInt64(value) || IsMeasure(value)) && ParseCoordinate(value);
}

bool IsCoordinate32(std::u16string_view value)
{
    // The same two steps as in IsCoordinate, with the 32-bit limits that the insets of a text body
    // have.
    return (ParseInt64(value) || IsMeasure(value)) && ParseCoordinate32(value);
}

/// A percentage with its sign, as it may be written instead of thousandths of a percent.
bool IsPercentSign(std::u16string_view value, bool isSigned)
{
    // The percent sign is cut off first, so that the number must reach exactly to the end: -12.5%
    // becomes 12.5 and then nothing, while 12%% leaves one sign over and fails. When isSigned is
    // false, a minus stays in place and stops SkipDecimal.
    if (!value.ends_with(u'%'))
        return false;
    value.remove_suffix(1);
    if (isSigned)
        SkipPrefix(value, u"-");
    return SkipDecimal(value) && value.empty();
}

bool IsPercentage(std::u16string_view value)
{
    // Either form may be negative, and neither is held to a hundred percent: 150000 and 150% both
    // pass.
    return IsWhole<INT32_MIN, INT32_MAX>(value) || IsPercentSign(value, true);
}

bool IsPositivePercentage(std::u16string_view value)
{
    // Zero is included, and there is no limit at a hundred, which a miter limit or the length of a
    // dash may exceed.
    return IsWhole<0, INT32_MAX>(value) || IsPercentSign(value, false);
}

/// Up to 100000, or a percentage up to 100 with two decimals at most.
bool IsPositiveFixedPercentage(std::u16string_view value)
{
    if (IsWhole<0, kHundredPercent>(value))
        return true;
    if (!IsPercentSign(value, false))
        return false;
    // IsPercentSign worked on a copy, so the value is still whole here and is known to end in a
    // percent sign. At least that sign is left after the digits, which keeps size() - 1 from
    // wrapping below zero.
    const std::u16string_view whole = TakeDigits(value);
    const std::size_t fraction = value.size() - 1; // The point and its digits, before the sign.
    // With 12.75% the whole is 12 and the rest .75% has four units, so fraction is 3 and the value
    // passes. 99.125% has a fraction of 4 and fails, and 250% fails on its three digits.
    return (whole.size() <= 2 || whole == u"100") && fraction <= 3;
}

bool IsHexColor(std::u16string_view value)
{
    // The length has to be tested as well, since all_of is true for an empty value. A leading
    // number sign is refused.
    return value.size() == 6 &&
           std::ranges::all_of(value, [](char16_t unit) { return HexDigitValue(unit).has_value(); });
}

// The table of names is a template argument, so each table gets a plain function of its own that
// an attribute rule can hold without further data.
template <const auto& kNames>
bool IsOneOf(std::u16string_view value)
{
    return kNames.Contains(value);
}

// Takes the name to write and derives the stored one by moving it to the strict namespace. The
// element's rule is kept by address, so it must be a static table and not a temporary.
constexpr ChildRule Main(NameToken output, const ElementRule& rule)
{
    return {output.In(NamespaceId::kStrictA), output, &rule};
}

/// A child in one of the namespaces of shapes, groups and canvases, which are stored as one.
constexpr ChildRule Word(NameToken output, const ElementRule& rule)
{
    // Names of wps, wpg and wpc all map to kStrictWp, so only the local part tells stored elements
    // apart. The cNvPr of a shape and that of a group are the same stored name, and the parent's
    // rule decides which one is written.
    return {output.In(NamespaceId::kStrictWp), output, &rule};
}

// Leaves min and max at the defaults of ContentRule. The entries are alternatives for one place in
// the parent, and the rule refers to the array instead of copying it.
template <std::size_t N>
constexpr ContentRule Optional(const ChildRule (&choices)[N])
{
    return {.choices = choices};
}

// Sets both limits to the same count, so the number is exact: Required(kPoints, 3) takes neither
// two points nor four.
template <std::size_t N>
constexpr ContentRule Required(const ChildRule (&choices)[N], std::uint32_t count = 1)
{
    return {.choices = choices, .min = count, .max = count};
}

// The limits count the children of all the choices together, so that different path commands, or
// shapes and groups, may follow each other freely.
template <std::size_t N>
constexpr ContentRule Any(const ChildRule (&choices)[N], std::uint32_t min = 0)
{
    return {.choices = choices, .min = min, .max = kUnbounded};
}

// Has a minimum of one like Required, but isMadeEmpty tells the two apart. It is used for parts of
// a shape or group that may have nothing to say, such as its non-visual properties.
template <std::size_t N>
constexpr ContentRule MadeEmpty(const ChildRule (&choices)[N])
{
    return {.choices = choices, .min = 1, .isMadeEmpty = true};
}

// Holds a name instead of choices, so FindChild gives null for it whatever the child is called.
constexpr ContentRule Extensions(NameToken name)
{
    return {.extensionList = name};
}

// Also without choices; it marks the place that the text has among the other children of a shape.
constexpr ContentRule Text()
{
    return {.isText = true};
}

// Has neither attributes nor content, for elements whose presence says everything, such as
// a:noFill or a:round.
constexpr ElementRule kEmpty{};

// Transforms

constexpr AttributeRule kOffsetAttributes[] = {{attr::x, IsCoordinate, kOffset}, {attr::y, IsCoordinate, kOffset}};
constexpr AttributeRule kPointAttributes[] = {{attr::x, IsCoordinate, kRequired}, {attr::y, IsCoordinate, kRequired}};
constexpr AttributeRule kSizeAttributes[] = {{attr::cx, IsPositiveCoordinate, kRequired},
                                             {attr::cy, IsPositiveCoordinate, kRequired}};
// Takes the same coordinates as kPoint. The difference is the use of x and y, kOffset against
// kRequired, which sets an element's own offset apart from the a:chOff of a group.
constexpr ElementRule kOwnOffset{kOffsetAttributes};
constexpr ElementRule kPoint{kPointAttributes};
constexpr ElementRule kSize{kSizeAttributes};

constexpr AttributeRule kTransformAttributes[] = {
    {attr::flipH, IsBoolean}, {attr::flipV, IsBoolean}, {attr::rot, IsAngle, kRotation}};
constexpr ChildRule kOffsetChild[] = {Main(a::off, kOwnOffset)};
constexpr ChildRule kExtentChild[] = {Main(a::ext, kSize)};
constexpr ChildRule kChildOffsetChild[] = {Main(a::chOff, kPoint)};
constexpr ChildRule kChildExtentChild[] = {Main(a::chExt, kSize)};
constexpr ContentRule kTransformContent[] = {Optional(kOffsetChild), Optional(kExtentChild)};
// A group has two boxes: its own, and the one in whose units its members are placed. With a child
// extent of 200 and an extent of 100, the members are drawn at half their stated size.
constexpr ContentRule kGroupTransformContent[] = {Optional(kOffsetChild), Optional(kExtentChild),
                                                  Optional(kChildOffsetChild), Optional(kChildExtentChild)};
constexpr ElementRule kTransform{kTransformAttributes, kTransformContent};
constexpr ElementRule kGroupTransform{kTransformAttributes, kGroupTransformContent};

// Colours

constexpr AttributeRule kAlphaAttributes[] = {{attr::val, IsPositiveFixedPercentage, kRequired}};
constexpr ElementRule kAlpha{kAlphaAttributes};
constexpr ChildRule kAlphas[] = {Main(a::alpha, kAlpha)};
// Alpha is the only colour transform with a rule, and it may occur any number of times or not at
// all.
constexpr ContentRule kTransforms[] = {Any(kAlphas)};
constexpr AttributeRule kHslAttributes[] = {{attr::hue, IsPositiveFixedAngle, kRequired},
                                            {attr::lum, IsPercentage, kRequired},
                                            {attr::sat, IsPercentage, kRequired}};
constexpr AttributeRule kScRgbAttributes[] = {
    {attr::r, IsPercentage, kRequired}, {attr::g, IsPercentage, kRequired}, {attr::b, IsPercentage, kRequired}};
constexpr AttributeRule kSRgbAttributes[] = {{attr::val, IsHexColor, kRequired}};
constexpr ElementRule kHsl{kHslAttributes, kTransforms};
constexpr ElementRule kScRgb{kScRgbAttributes, kTransforms};
constexpr ElementRule kSRgb{kSRgbAttributes, kTransforms};
// These colours state their own value. One that depends on a theme, such as a:schemeClr, has no
// entry, so FindChild gives null for it.
constexpr ChildRule kColors[] = {Main(a::hslClr, kHsl), Main(a::scrgbClr, kScRgb), Main(a::srgbClr, kSRgb)};
// Two degrees of strictness: a:solidFill may stand without a colour, but a gradient stop and
// either colour of a pattern must hold exactly one.
constexpr ContentRule kOptionalColor[] = {Optional(kColors)};
constexpr ContentRule kRequiredColor[] = {Required(kColors)};
constexpr ElementRule kColor{.content = kRequiredColor};

// Fills

constexpr ElementRule kSolidFill{.content = kOptionalColor};

constexpr AttributeRule kStopAttributes[] = {{attr::pos, IsPositiveFixedPercentage, kRequired}};
constexpr ElementRule kStop{kStopAttributes, kRequiredColor};
constexpr ChildRule kStops[] = {Main(a::gs, kStop)};
// A gradient runs between colours, so a list with a single stop does not meet the rule.
constexpr ContentRule kStopListContent[] = {Any(kStops, 2)};
constexpr ElementRule kStopList{.content = kStopListContent};
constexpr AttributeRule kRelativeRectAttributes[] = {
    {attr::l, IsPercentage}, {attr::t, IsPercentage}, {attr::r, IsPercentage}, {attr::b, IsPercentage}};
constexpr ElementRule kRelativeRect{kRelativeRectAttributes};
constexpr AttributeRule kLinearShadeAttributes[] = {{attr::ang, IsPositiveFixedAngle}, {attr::scaled, IsBoolean}};
constexpr ElementRule kLinearShade{kLinearShadeAttributes};
constexpr AttributeRule kPathShadeAttributes[] = {{attr::path, IsOneOf<ooxml::kPathShadeTypeNames>}};
constexpr ChildRule kFillToRectChild[] = {Main(a::fillToRect, kRelativeRect)};
constexpr ContentRule kPathShadeContent[] = {Optional(kFillToRectChild)};
constexpr ElementRule kPathShade{kPathShadeAttributes, kPathShadeContent};
constexpr AttributeRule kGradientAttributes[] = {{attr::flip, IsOneOf<ooxml::kTileFlipModeNames>},
                                                 {attr::rotWithShape, IsBoolean}};
// A gradient is nothing without its stops.
constexpr ChildRule kStopListChild[] = {Main(a::gsLst, kStopList)};
// Alternatives for one place: a gradient runs along a line or follows a path, and may state
// neither.
constexpr ChildRule kShades[] = {Main(a::lin, kLinearShade), Main(a::path, kPathShade)};
constexpr ChildRule kTileRectChild[] = {Main(a::tileRect, kRelativeRect)};
constexpr ContentRule kGradientContent[] = {Required(kStopListChild), Optional(kShades), Optional(kTileRectChild)};
constexpr ElementRule kGradientFill{kGradientAttributes, kGradientContent};

constexpr AttributeRule kPatternAttributes[] = {{attr::prst, IsOneOf<ooxml::kPresetPatternNames>}};
constexpr ChildRule kForegroundChild[] = {Main(a::fgClr, kColor)};
constexpr ChildRule kBackgroundChild[] = {Main(a::bgClr, kColor)};
constexpr ContentRule kPatternContent[] = {Optional(kForegroundChild), Optional(kBackgroundChild)};
constexpr ElementRule kPatternFill{kPatternAttributes, kPatternContent};

// Used for the background of a canvas, which has no group whose fill it could take.
constexpr ChildRule kFills[] = {Main(a::noFill, kEmpty), Main(a::solidFill, kSolidFill),
                                Main(a::gradFill, kGradientFill), Main(a::pattFill, kPatternFill)};
/// What shapes and groups may hold besides: a fill that is their group's.
constexpr ChildRule kMemberFills[] = {Main(a::noFill, kEmpty), Main(a::solidFill, kSolidFill),
                                      Main(a::gradFill, kGradientFill), Main(a::pattFill, kPatternFill),
                                      Main(a::grpFill, kEmpty)};

// Lines

constexpr AttributeRule kLineEndAttributes[] = {{attr::type, IsOneOf<ooxml::kLineEndTypeNames>},
                                                {attr::w, IsOneOf<ooxml::kLineEndSizeNames>},
                                                {attr::len, IsOneOf<ooxml::kLineEndSizeNames>}};
constexpr AttributeRule kMiterAttributes[] = {{attr::lim, IsPositivePercentage}};
constexpr AttributeRule kPresetDashAttributes[] = {{attr::val, IsOneOf<ooxml::kPresetDashNames>}};
// Both lengths are relative to the width of the line: with 100000 for a hundred percent, 300000 is
// a dash three times as long as the line is wide.
constexpr AttributeRule kDashStopAttributes[] = {{attr::d, IsPositivePercentage, kRequired},
                                                 {attr::sp, IsPositivePercentage, kRequired}};
constexpr ElementRule kLineEnd{kLineEndAttributes};
constexpr ElementRule kMiter{kMiterAttributes};
constexpr ElementRule kPresetDash{kPresetDashAttributes};
constexpr ElementRule kDashStop{kDashStopAttributes};
constexpr ChildRule kDashStops[] = {Main(a::ds, kDashStop)};
constexpr ContentRule kCustomDashContent[] = {Any(kDashStops)};
constexpr ElementRule kCustomDash{.content = kCustomDashContent};

constexpr AttributeRule kLineAttributes[] = {{attr::w, IsLineWidth},
                                             {attr::cmpd, IsOneOf<ooxml::kCompoundLineNames>},
                                             {attr::algn, IsOneOf<ooxml::kPenAlignmentNames>},
                                             {attr::cap, IsOneOf<ooxml::kLineCapNames>}};
// Narrower than the fills of a shape: an outline with a gradient or a pattern finds no rule here.
constexpr ChildRule kLineFills[] = {Main(a::noFill, kEmpty), Main(a::solidFill, kSolidFill)};
constexpr ChildRule kDashes[] = {Main(a::prstDash, kPresetDash), Main(a::custDash, kCustomDash)};
constexpr ChildRule kJoins[] = {Main(a::round, kEmpty), Main(a::bevel, kEmpty), Main(a::miter, kMiter)};
constexpr ChildRule kHeadEndChild[] = {Main(a::headEnd, kLineEnd)};
constexpr ChildRule kTailEndChild[] = {Main(a::tailEnd, kLineEnd)};
// The entries stand in the order of the schema's sequence: fill, dash, join, head end, tail end.
// Keep that order when adding one.
constexpr ContentRule kLineContent[] = {Optional(kLineFills), Optional(kDashes), Optional(kJoins),
                                        Optional(kHeadEndChild), Optional(kTailEndChild)};
constexpr ElementRule kLine{kLineAttributes, kLineContent};
constexpr ChildRule kLines[] = {Main(a::ln, kLine)};

// Paths

constexpr AttributeRule kAdjustablePointAttributes[] = {{attr::x, IsFilled, kRequired}, {attr::y, IsFilled, kRequired}};
constexpr ElementRule kAdjustablePoint{kAdjustablePointAttributes};
constexpr ChildRule kPoints[] = {Main(a::pt, kAdjustablePoint)};
constexpr ContentRule kOnePointContent[] = {Required(kPoints)};
// A quadratic curve has a control point and an end, a cubic one two control points and an end. The
// start is not counted, because a curve goes on from where the path stands.
constexpr ContentRule kTwoPointsContent[] = {Required(kPoints, 2)};
constexpr ContentRule kThreePointsContent[] = {Required(kPoints, 3)};
constexpr ElementRule kOnePoint{.content = kOnePointContent};
constexpr ElementRule kTwoPoints{.content = kTwoPointsContent};
constexpr ElementRule kThreePoints{.content = kThreePointsContent};
constexpr AttributeRule kArcAttributes[] = {{attr::wR, IsFilled, kRequired},
                                            {attr::hR, IsFilled, kRequired},
                                            {attr::stAng, IsFilled, kRequired},
                                            {attr::swAng, IsFilled, kRequired}};
// An arc has no points: it goes on from the current point, so two radii and two angles determine
// it.
constexpr ElementRule kArc{kArcAttributes};

constexpr AttributeRule kPathAttributes[] = {{attr::w, IsPositiveCoordinate},
                                             {attr::h, IsPositiveCoordinate},
                                             {attr::fill, IsOneOf<ooxml::kPathFillModeNames>},
                                             {attr::extrusionOk, IsBoolean},
                                             {attr::stroke, IsBoolean}};
constexpr ChildRule kPathCommands[] = {
    Main(a::close, kEmpty), Main(a::moveTo, kOnePoint),     Main(a::lnTo, kOnePoint),
    Main(a::arcTo, kArc),   Main(a::quadBezTo, kTwoPoints), Main(a::cubicBezTo, kThreePoints),
};
constexpr ContentRule kPathContent[] = {Any(kPathCommands)};
constexpr ElementRule kPath{kPathAttributes, kPathContent};
constexpr ChildRule kPaths[] = {Main(a::path, kPath)};
// The list may be empty, and so may a path in it, although kCustomGeometryContent requires the
// list itself.
constexpr ContentRule kPathListContent[] = {Any(kPaths)};
constexpr ElementRule kPathList{.content = kPathListContent};

// Geometry

constexpr AttributeRule kGuideAttributes[] = {{attr::name, IsFilled, kRequired}, {attr::fmla, IsFilled, kRequired}};
constexpr ElementRule kGuide{kGuideAttributes};
constexpr ChildRule kGuides[] = {Main(a::gd, kGuide)};
constexpr ContentRule kGuideListContent[] = {Any(kGuides)};
// Serves both a:avLst and a:gdLst, so a change here affects adjustments and formulas alike, and
// presets as well as custom geometries.
constexpr ElementRule kGuideList{.content = kGuideListContent};

constexpr ChildRule kPosition[] = {Main(a::pos, kAdjustablePoint)};
// Shared by handles and connection sites, each of which has exactly one position.
constexpr ContentRule kPositionContent[] = {Required(kPosition)};
// No attribute is required, so a handle may steer the radius alone, the angle alone, or name no
// guide.
constexpr AttributeRule kPolarHandleAttributes[] = {{attr::gdRefR, IsFilled}, {attr::minR, IsFilled},
                                                    {attr::maxR, IsFilled},   {attr::gdRefAng, IsFilled},
                                                    {attr::minAng, IsFilled}, {attr::maxAng, IsFilled}};
constexpr AttributeRule kXyHandleAttributes[] = {{attr::gdRefX, IsFilled}, {attr::minX, IsFilled},
                                                 {attr::maxX, IsFilled},   {attr::gdRefY, IsFilled},
                                                 {attr::minY, IsFilled},   {attr::maxY, IsFilled}};
constexpr ElementRule kPolarHandle{kPolarHandleAttributes, kPositionContent};
constexpr ElementRule kXyHandle{kXyHandleAttributes, kPositionContent};
constexpr ChildRule kHandles[] = {Main(a::ahXY, kXyHandle), Main(a::ahPolar, kPolarHandle)};
constexpr ContentRule kHandleListContent[] = {Any(kHandles)};
constexpr ElementRule kHandleList{.content = kHandleListContent};

constexpr AttributeRule kSiteAttributes[] = {{attr::ang, IsFilled, kRequired}};
constexpr ElementRule kSite{kSiteAttributes, kPositionContent};
constexpr ChildRule kSites[] = {Main(a::cxn, kSite)};
constexpr ContentRule kSiteListContent[] = {Any(kSites)};
constexpr ElementRule kSiteList{.content = kSiteListContent};

constexpr AttributeRule kTextRectAttributes[] = {{attr::l, IsFilled, kRequired},
                                                 {attr::t, IsFilled, kRequired},
                                                 {attr::r, IsFilled, kRequired},
                                                 {attr::b, IsFilled, kRequired}};
constexpr ElementRule kTextRect{kTextRectAttributes};

constexpr ChildRule kAdjustmentsChild[] = {Main(a::avLst, kGuideList)};
constexpr ChildRule kFormulasChild[] = {Main(a::gdLst, kGuideList)};
constexpr ChildRule kHandleListChild[] = {Main(a::ahLst, kHandleList)};
constexpr ChildRule kSiteListChild[] = {Main(a::cxnLst, kSiteList)};
constexpr ChildRule kTextRectChild[] = {Main(a::rect, kTextRect)};
constexpr ChildRule kPathListChild[] = {Main(a::pathLst, kPathList)};
constexpr ContentRule kCustomGeometryContent[] = {Optional(kAdjustmentsChild), Optional(kFormulasChild),
                                                  Optional(kHandleListChild),  Optional(kSiteListChild),
                                                  Optional(kTextRectChild),    Required(kPathListChild)};
constexpr ElementRule kCustomGeometry{.content = kCustomGeometryContent};
constexpr AttributeRule kPresetAttributes[] = {{attr::prst, IsOneOf<ooxml::kPresetShapeNames>, kRequired}};
// A preset brings its own formulas, handles and paths, so nothing but the adjustments may be
// stated beside its name.
constexpr ContentRule kPresetContent[] = {Optional(kAdjustmentsChild)};
constexpr ElementRule kPresetGeometry{kPresetAttributes, kPresetContent};
constexpr ChildRule kGeometries[] = {Main(a::custGeom, kCustomGeometry), Main(a::prstGeom, kPresetGeometry)};

// Non-visual properties

constexpr AttributeRule kIdentityAttributes[] = {{attr::hidden, IsBoolean},
                                                 {attr::descr, IsText},
                                                 {attr::title, IsText},
                                                 {attr::id, IsFilled, kShapeId},
                                                 {attr::name, IsText, kShapeName}};
// Shared by shapes and groups. The id and the name have uses of their own, kShapeId and
// kShapeName, which tell them from plain attributes; the check of the id asks only that it is not
// empty.
constexpr ElementRule kIdentity{kIdentityAttributes};

constexpr AttributeRule kGroupLockAttributes[] = {
    {attr::noChangeAspect, IsBoolean}, {attr::noGrp, IsBoolean}, {attr::noMove, IsBoolean},
    {attr::noResize, IsBoolean},       {attr::noRot, IsBoolean}, {attr::noSelect, IsBoolean},
    {attr::noUngrp, IsBoolean},
};
// noTextEdit must stay the first entry, because kConnectorLocks drops it by position with
// subspan(1). An entry put before it would be lost to connectors, and they would gain noTextEdit.
constexpr AttributeRule kShapeLockAttributes[] = {
    {attr::noTextEdit, IsBoolean},
    {attr::noAdjustHandles, IsBoolean},
    {attr::noChangeArrowheads, IsBoolean},
    {attr::noChangeAspect, IsBoolean},
    {attr::noChangeShapeType, IsBoolean},
    {attr::noEditPoints, IsBoolean},
    {attr::noGrp, IsBoolean},
    {attr::noMove, IsBoolean},
    {attr::noResize, IsBoolean},
    {attr::noRot, IsBoolean},
    {attr::noSelect, IsBoolean},
};
constexpr ElementRule kGroupLocks{kGroupLockAttributes};
constexpr ElementRule kShapeLocks{kShapeLockAttributes};
constexpr ElementRule kConnectorLocks{std::span(kShapeLockAttributes).subspan(1)}; // A connector has no text.
// The id points to another shape, hence the use kShapeLink instead of kRequired; idx picks the
// connection site on that shape. Both must be plain digits.
constexpr AttributeRule kConnectionAttributes[] = {{attr::id, IsUnsigned, kShapeLink},
                                                   {attr::idx, IsUnsigned, kRequired}};
constexpr ElementRule kConnection{kConnectionAttributes};

constexpr ChildRule kGroupLockChild[] = {Main(a::grpSpLocks, kGroupLocks)};
constexpr ChildRule kShapeLockChild[] = {Main(a::spLocks, kShapeLocks)};
constexpr ChildRule kConnectorLockChild[] = {Main(a::cxnSpLocks, kConnectorLocks)};
constexpr ChildRule kStart[] = {Main(a::stCxn, kConnection)};
constexpr ChildRule kEnd[] = {Main(a::endCxn, kConnection)};
constexpr ContentRule kGroupNonVisualContent[] = {Optional(kGroupLockChild)};
constexpr ContentRule kShapeNonVisualContent[] = {Optional(kShapeLockChild)};
constexpr ContentRule kConnectorNonVisualContent[] = {Optional(kConnectorLockChild), Optional(kStart), Optional(kEnd)};
constexpr ElementRule kGroupNonVisual{.content = kGroupNonVisualContent};
constexpr ElementRule kShapeNonVisual{.content = kShapeNonVisualContent};
constexpr ElementRule kConnectorNonVisual{.content = kConnectorNonVisualContent};

// Shapes

constexpr AttributeRule kBlackWhiteMode[] = {{attr::bwMode, IsOneOf<ooxml::kBlackWhiteModeNames>}};
constexpr ChildRule kTransformChild[] = {Main(a::xfrm, kTransform)};
// The transform, geometry, fill and outline each have a place of their own, so any of them may be
// absent without affecting the rest. kMemberFills lets the shape take its group's fill.
constexpr ContentRule kShapePropertiesContent[] = {Optional(kTransformChild), Optional(kGeometries),
                                                   Optional(kMemberFills), Optional(kLines)};
constexpr ElementRule kShapeProperties{kBlackWhiteMode, kShapePropertiesContent};

// The insets may be negative or carry a unit, such as 0.1in, whereas spcCol is a plain number from
// zero up. For numCol both 0 and 17 fail.
constexpr AttributeRule kBodyAttributes[] = {
    {attr::anchor, IsOneOf<ooxml::kTextAnchorNames>},
    {attr::bIns, IsCoordinate32},
    {attr::horzOverflow, IsOneOf<ooxml::kTextHorzOverflowNames>},
    {attr::lIns, IsCoordinate32},
    {attr::numCol, IsColumnCount},
    {attr::rIns, IsCoordinate32},
    {attr::rot, IsAngle},
    {attr::spcCol, IsPositiveCoordinate32},
    {attr::tIns, IsCoordinate32},
    {attr::vert, IsOneOf<ooxml::kTextVerticalNames>},
    {attr::vertOverflow, IsOneOf<ooxml::kTextVertOverflowNames>},
    {attr::wrap, IsOneOf<ooxml::kTextWrappingNames>},
    {attr::anchorCtr, IsBoolean},
    {attr::compatLnSpc, IsBoolean},
    {attr::forceAA, IsBoolean},
    {attr::fromWordArt, IsBoolean},
    {attr::rtlCol, IsBoolean},
    {attr::spcFirstLastPara, IsBoolean},
    {attr::upright, IsBoolean},
};
// All three are taken without attributes or children, so the font scale that a:normAutofit can
// state has no rule here.
constexpr ChildRule kAutofits[] = {Main(a::noAutofit, kEmpty), Main(a::normAutofit, kEmpty),
                                   Main(a::spAutoFit, kEmpty)};
constexpr ContentRule kBodyContent[] = {Optional(kAutofits)};
constexpr ElementRule kBodyProperties{kBodyAttributes, kBodyContent};

constexpr AttributeRule kShapeAttributes[] = {{attr::normalEastAsianFlow, IsBoolean}};
constexpr ChildRule kShapeIdentity[] = {Word(wps::cNvPr, kIdentity)};
// A connector is a shape that has cNvCnPr in place of cNvSpPr. Both are choices for the same
// place, and the one that is found selects the locks and, for a connector, the links to other
// shapes.
constexpr ChildRule kShapeNonVisualChild[] = {Word(wps::cNvSpPr, kShapeNonVisual),
                                              Word(wps::cNvCnPr, kConnectorNonVisual)};
constexpr ChildRule kShapePropertiesChild[] = {Word(wps::spPr, kShapeProperties)};
constexpr ChildRule kBodyChild[] = {Word(wps::bodyPr, kBodyProperties)};
// The text has its place after the extension list and before bodyPr, as in the schema's sequence
// for wps:wsp.
constexpr ContentRule kShapeContent[] = {Optional(kShapeIdentity),
                                         MadeEmpty(kShapeNonVisualChild),
                                         MadeEmpty(kShapePropertiesChild),
                                         Extensions(wps::extLst),
                                         Text(),
                                         MadeEmpty(kBodyChild)};
// isShape is set for shapes, groups and canvases alone, and not for the elements inside them that
// only describe one.
constexpr ElementRule kShape{.attributes = kShapeAttributes, .content = kShapeContent, .isShape = true};

// Groups and canvases

constexpr ChildRule kGroupTransformChild[] = {Main(a::xfrm, kGroupTransform)};
constexpr ContentRule kGroupPropertiesContent[] = {Optional(kGroupTransformChild), Optional(kMemberFills)};
constexpr ElementRule kGroupProperties{kBlackWhiteMode, kGroupPropertiesContent};

// Declared ahead of its definition because groups nest: kGroupMembers needs the address of kGroup,
// and kGroup needs kGroupMembers through its content. A constexpr variable cannot be declared
// without its value, so this one is const.
extern const ElementRule kGroup;
constexpr ChildRule kGroupIdentity[] = {Word(wpg::cNvPr, kIdentity)};
constexpr ChildRule kGroupNonVisualChild[] = {Word(wpg::cNvGrpSpPr, kGroupNonVisual)};
constexpr ChildRule kGroupPropertiesChild[] = {Word(wpg::grpSpPr, kGroupProperties)};
constexpr ChildRule kGroupMembers[] = {Word(wpg::grpSp, kGroup), Word(wps::wsp, kShape)};
constexpr ContentRule kGroupContent[] = {Optional(kGroupIdentity), MadeEmpty(kGroupNonVisualChild),
                                         MadeEmpty(kGroupPropertiesChild), Any(kGroupMembers), Extensions(wpg::extLst)};
// constinit gives what constexpr would have ensured: the definition does not compile if it needs
// code at start-up, so the rule is complete before other static objects are set up.
constinit const ElementRule kGroup{.content = kGroupContent, .isShape = true};

constexpr ContentRule kBackgroundContent[] = {Optional(kFills)};
constexpr ContentRule kOutlineContent[] = {Optional(kLines)};
constexpr ElementRule kCanvasBackground{.content = kBackgroundContent};
constexpr ElementRule kOutline{.content = kOutlineContent};
constexpr ChildRule kCanvasBackgroundChild[] = {Word(wpc::bg, kCanvasBackground)};
constexpr ChildRule kOutlineChild[] = {Word(wpc::whole, kOutline)};
// A group directly in a canvas is stored as grpSp but written as wpg:wgp. Word would use one local
// name for both, so this entry is spelled out. Groups further down go by kGroupMembers and keep
// the name grpSp.
constexpr ChildRule kCanvasMembers[] = {
    Word(wps::wsp, kShape),
    {wpg::grpSp.In(NamespaceId::kStrictWp), wpg::wgp, &kGroup},
};
constexpr ContentRule kCanvasContent[] = {Optional(kCanvasBackgroundChild), Optional(kOutlineChild),
                                          Any(kCanvasMembers), Extensions(wpc::extLst)};
constexpr ElementRule kCanvas{.content = kCanvasContent, .isShape = true};

// As the root, a group is stored as wgp, unlike within a canvas, yet it follows the same kGroup
// rule.
constexpr ChildRule kRoots[] = {Word(wps::wsp, kShape), Word(wpg::wgp, kGroup), Word(wpc::wpc, kCanvas)};
constexpr ContentRule kDocumentContent[] = {Required(kRoots)};

} // namespace

// Stands for the document and not for an element: its one child is the root, which can thus be
// looked up with FindChild like any other child.
constinit const ElementRule kStoredDocumentRule{.content = kDocumentContent};

const ChildRule* ContentRule::FindChild(NameToken name) const
{
    // Compares the stored name, namespace included, and not the name to write. The result points
    // into a static table, so it stays valid and is not the caller's to free. Null means that no
    // choice fits, which is also the answer for a rule without choices.
    const auto found = std::ranges::find(choices, name, &ChildRule::stored);
    return found == choices.end() ? nullptr : &*found;
}

} // namespace zk::exp
