// What the import keeps of `wp:inline` and `wp:anchor`. Lengths are EMU.
#pragma once

#include "drawing/model/ooxml_shapes.h"
#include "drawing/model/placement.h"

namespace zk::ooxml {

/// What the two kinds of drawing have in common.
struct DrawingFrame {
    CT_PositiveSize2D extent;
    CT_NonVisualDrawingProps docPr;
};

struct CT_Inline : DrawingFrame {};

template <class Reference>
struct AnchorPosition {
    std::optional<Reference> relativeFrom;
    std::optional<ShapeAlignment> align;
    std::optional<std::int32_t> posOffset;
    std::optional<std::int32_t> pctPosOffset;
};
using CT_PosH = AnchorPosition<HorizontalReference>;
using CT_PosV = AnchorPosition<VerticalReference>;

/// `wp14:sizeRelH` or `wp14:sizeRelV`.
struct CT_SizeRel {
    std::optional<SizeReference> relativeFrom;
    std::optional<std::int32_t> pct;
};

/// Any of the wrap elements; a distance that it gives replaces the anchor's.
struct EG_WrapType {
    WrapType type = WrapType::kNone;
    std::optional<std::uint32_t> distT;
    std::optional<std::uint32_t> distB;
    std::optional<std::uint32_t> distL;
    std::optional<std::uint32_t> distR;
};

struct CT_Anchor : DrawingFrame {
    CT_Point2D simplePos;
    CT_PosH positionH;
    CT_PosV positionV;
    CT_SizeRel sizeRelH;
    CT_SizeRel sizeRelV;
    std::optional<EG_WrapType> wrap;
    std::uint32_t distT = 0;
    std::uint32_t distB = 0;
    std::uint32_t distL = 114300;
    std::uint32_t distR = 114300;
    std::uint32_t relativeHeight = 0;
    bool useSimplePos = false; ///< The attribute `simplePos`.
    bool behindDoc = false;
    bool layoutInCell = false;
};

} // namespace zk::ooxml
