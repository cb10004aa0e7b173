// The enumerations of DrawingML. Each enumerator is the position of its name in the table of ooxml_names.h.
#pragma once

#include <cstdint>

namespace zk::ooxml {

enum class ST_BlackWhiteMode : std::uint8_t {
    kAuto,
    kBlack,
    kBlackGray,
    kBlackWhite,
    kClr,
    kGray,
    kGrayWhite,
    kHidden,
    kInvGray,
    kLtGray,
    kWhite
};
enum class ST_LineCap : std::uint8_t { kFlat, kRnd, kSq };
enum class ST_CompoundLine : std::uint8_t { kDbl, kSng, kThickThin, kThinThick, kTri };
enum class ST_PenAlignment : std::uint8_t { kCtr, kIn };
enum class ST_PresetLineDashVal : std::uint8_t {
    kDash,
    kDashDot,
    kDot,
    kLgDash,
    kLgDashDot,
    kLgDashDotDot,
    kSolid,
    kSysDash,
    kSysDashDot,
    kSysDashDotDot,
    kSysDot
};
enum class ST_LineEndType : std::uint8_t { kArrow, kDiamond, kNone, kOval, kStealth, kTriangle };
enum class ST_LineEndSize : std::uint8_t { kLg, kMed, kSm };
enum class ST_PathFillMode : std::uint8_t { kDarken, kDarkenLess, kLighten, kLightenLess, kNone, kNorm };
enum class ST_PathShadeType : std::uint8_t { kCircle, kRect, kShape };
enum class ST_TileFlipMode : std::uint8_t { kNone, kX, kXy, kY };
enum class ST_RectAlignment : std::uint8_t { kB, kBl, kBr, kCtr, kL, kR, kT, kTl, kTr };
enum class ST_TextAnchoringType : std::uint8_t { kB, kCtr, kDist, kJust, kT };
enum class ST_TextHorzOverflowType : std::uint8_t { kClip, kOverflow };
enum class ST_TextVertOverflowType : std::uint8_t { kClip, kEllipsis, kOverflow };
enum class ST_TextVerticalType : std::uint8_t {
    kEaVert,
    kHorz,
    kMongolianVert,
    kVert,
    kVert270,
    kWordArtVert,
    kWordArtVertRtl
};
enum class ST_TextWrappingType : std::uint8_t { kNone, kSquare };

// The filter passes these on without looking at them, so only what it needs has an enumerator.
enum class ST_PresetPatternVal : std::uint8_t {};
enum class ST_ShapeType : std::uint8_t { kRect = 142 };

} // namespace zk::ooxml
