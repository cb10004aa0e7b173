// What the import keeps of DrawingML pictures, shapes, groups and canvases. Lengths are EMU.
#pragma once

#include "core/stored.h"
#include "drawing/model/ooxml_fills.h"
#include "drawing/model/ooxml_geometry.h"

namespace zk::ooxml {

struct CT_NonVisualDrawingProps {
    std::u16string hyperlinkTarget; ///< That of `a:hlinkClick`, resolved.
    std::uint32_t id = 0;
    std::u16string name;
    bool hidden = false;
};

/// The attributes of the locking elements, each of which allows a selection of them.
enum class Lock : std::uint16_t {
    // Each lock has a bit of its own, so that `Locks` can hold several at once: kNoRot with
    // kNoMove is 4 + 16 = 20. The last one here is bit 10, which leaves bits 11 to 15 of the
    // 16-bit type for more.
    kNoGrp = 1 << 0,
    kNoSelect = 1 << 1,
    kNoRot = 1 << 2,
    kNoChangeAspect = 1 << 3,
    kNoMove = 1 << 4,
    kNoResize = 1 << 5,
    kNoEditPoints = 1 << 6,
    kNoAdjustHandles = 1 << 7,
    kNoChangeArrowheads = 1 << 8,
    kNoChangeShapeType = 1 << 9,
    kNoTextEdit = 1 << 10,
};
using Locks = Flags<Lock>;

using CT_ShapeLocking = Locks;
using CT_ConnectorLocking = Locks;

struct CT_ShapeProperties {
    // Empty when the shape gave no transform, which differs from one given with zero offset and
    // size.
    std::optional<CT_Transform2D> xfrm;
    EG_Geometry geometry;
    EG_FillProperties fill;
    std::optional<CT_LineProperties> ln;
    std::optional<ST_BlackWhiteMode> bwMode;
};

struct CT_Picture {
    CT_NonVisualDrawingProps cNvPr;
    CT_BlipFillProperties blipFill;
    CT_ShapeProperties spPr;
};

struct CT_NonVisualDrawingShapeProps {
    // An empty optional means that the element was missing; a present one with no flags means that
    // it was there but locked nothing.
    std::optional<CT_ShapeLocking> spLocks;
    bool txBox = false;
};

struct CT_NonVisualConnectorProperties {
    std::optional<CT_ConnectorLocking> cxnSpLocks;
};

enum class EG_TextAutofit : std::uint8_t { kNone, kNormal, kShape };

// The initializers are the values that hold for attributes that were not given, so a reader needs
// to store only those it finds.
struct CT_TextBodyProperties {
    EG_TextAutofit autofit = EG_TextAutofit::kNone;
    std::int32_t rot = 0;
    bool spcFirstLastPara = false;
    ST_TextVertOverflowType vertOverflow = ST_TextVertOverflowType::kOverflow;
    ST_TextHorzOverflowType horzOverflow = ST_TextHorzOverflowType::kOverflow;
    ST_TextVerticalType vert = ST_TextVerticalType::kHorz;
    ST_TextWrappingType wrap = ST_TextWrappingType::kSquare;
    // An inch has 914400 EMU, so text starts 0.1 inch from the sides and 0.05 inch from the top
    // and bottom.
    std::int32_t lIns = 91440;
    std::int32_t tIns = 45720;
    std::int32_t rIns = 91440;
    std::int32_t bIns = 45720;
    std::int32_t numCol = 1;
    std::int32_t spcCol = 0;
    bool rtlCol = false;
    bool fromWordArt = false;
    ST_TextAnchoringType anchor = ST_TextAnchoringType::kT;
    bool anchorCtr = false;
    bool forceAA = false;
    bool upright = false;
    bool compatLnSpc = false;
};

// `cNvSpPr` belongs to a plain shape and `cNvCnPr` to a connector. The schema makes them a choice,
// but the two optionals do not enforce it, so a reader should fill only one.
struct CT_WordprocessingShape {
    std::optional<CT_NonVisualDrawingProps> cNvPr;
    std::optional<CT_NonVisualDrawingShapeProps> cNvSpPr;
    std::optional<CT_NonVisualConnectorProperties> cNvCnPr;
    CT_ShapeProperties spPr;
    CT_TextBodyProperties bodyPr;
    bool normalEastAsianFlow = false;
};

struct CT_StyleMatrixReference {
    DrawingColor color;
    std::uint32_t idx = 0; ///< 0 refers to no style.
};

struct CT_ShapeStyle {
    CT_StyleMatrixReference lnRef;
    CT_StyleMatrixReference fillRef;
};

struct CT_WordprocessingGroup {
    std::optional<CT_NonVisualDrawingProps> cNvPr;
    CT_GroupTransform2D xfrm;
    // A member with CT_GroupFillProperties has no colour itself and must be resolved against this,
    // so the group has to be at hand when its members are converted.
    EG_FillProperties fill; ///< What its members' group fill stands for.
};

struct CT_BackgroundFormatting {
    EG_FillProperties fill;
};

struct CT_WholeE2oFormatting {
    std::optional<CT_LineProperties> ln;
};

struct CT_WordprocessingCanvas {
    std::optional<CT_BackgroundFormatting> bg;
    std::optional<CT_WholeE2oFormatting> whole;
};

} // namespace zk::ooxml
