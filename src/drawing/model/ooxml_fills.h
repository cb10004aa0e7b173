// What the import keeps of DrawingML fills and lines. The records are values named after their schema types, so a
// copy is a deep copy; an attribute or element that was not given is an empty optional.
#pragma once

#include "drawing/model/drawing_color.h"
#include "drawing/model/ooxml_enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zk::ooxml {

/// Insets as percentages.
struct CT_RelativeRect {
    std::int32_t l = 0;
    std::int32_t t = 0;
    std::int32_t r = 0;
    std::int32_t b = 0;
};

struct CT_NoFillProperties {};
struct CT_GroupFillProperties {};

struct CT_SolidColorFillProperties {
    DrawingColor color;
};

struct CT_GradientStop {
    DrawingColor color;
    std::optional<std::int32_t> pos;
};
using CT_GradientStopList = std::vector<CT_GradientStop>;

struct CT_LinearShadeProperties {
    std::optional<std::int32_t> ang;
    std::optional<bool> scaled;
};

struct CT_PathShadeProperties {
    std::optional<CT_RelativeRect> fillToRect;
    std::optional<ST_PathShadeType> path;
};

using EG_ShadeProperties = std::variant<std::monostate, CT_LinearShadeProperties, CT_PathShadeProperties>;

struct CT_GradientFillProperties {
    std::optional<CT_GradientStopList> gsLst;
    EG_ShadeProperties shade;
    std::optional<CT_RelativeRect> tileRect;
    std::optional<ST_TileFlipMode> flip;
    std::optional<bool> rotWithShape;
};

struct CT_PatternFillProperties {
    DrawingColor fgClr;
    DrawingColor bgClr;
    std::optional<ST_PresetPatternVal> prst;
};

/// The relationship ids of an embedded and of a linked picture; empty when not given.
struct CT_Blip {
    std::u16string embed;
    std::u16string link;
};

struct CT_TileInfoProperties {
    std::optional<std::int64_t> tx;
    std::optional<std::int64_t> ty;
    std::optional<std::int32_t> sx;
    std::optional<std::int32_t> sy;
    std::optional<ST_TileFlipMode> flip;
    std::optional<ST_RectAlignment> algn;
};

struct CT_StretchInfoProperties {
    std::optional<CT_RelativeRect> fillRect;
};

using EG_FillModeProperties = std::variant<std::monostate, CT_StretchInfoProperties, CT_TileInfoProperties>;

struct CT_BlipFillProperties {
    std::optional<CT_Blip> blip;
    std::optional<CT_RelativeRect> srcRect;
    EG_FillModeProperties mode;
    std::uint32_t dpi = 0;
    std::optional<bool> rotWithShape;
};

using EG_FillProperties =
    std::variant<std::monostate, CT_NoFillProperties, CT_SolidColorFillProperties, CT_GradientFillProperties,
                 CT_PatternFillProperties, CT_BlipFillProperties, CT_GroupFillProperties>;

/// The fill of a line is never a picture or its group's fill.
using EG_LineFillProperties = EG_FillProperties;

struct CT_PresetLineDashProperties {
    std::optional<ST_PresetLineDashVal> val;
};

/// The lengths of a dash and of the space after it, as percentages of the line's width.
struct CT_DashStop {
    std::int32_t d = 0;
    std::int32_t sp = 0;
};
using CT_DashStopList = std::vector<CT_DashStop>;

using EG_LineDashProperties = std::variant<std::monostate, CT_PresetLineDashProperties, CT_DashStopList>;

struct CT_LineJoinRound {};
struct CT_LineJoinBevel {};
struct CT_LineJoinMiterProperties {
    std::optional<std::int32_t> lim;
};

using EG_LineJoinProperties =
    std::variant<std::monostate, CT_LineJoinRound, CT_LineJoinBevel, CT_LineJoinMiterProperties>;

struct CT_LineEndProperties {
    std::optional<ST_LineEndType> type;
    std::optional<ST_LineEndSize> w;
    std::optional<ST_LineEndSize> len;
};

struct CT_LineProperties {
    EG_LineFillProperties fill;
    EG_LineDashProperties dash;
    EG_LineJoinProperties join;
    CT_LineEndProperties headEnd;
    CT_LineEndProperties tailEnd;
    std::optional<std::int32_t> w; ///< EMU.
    std::optional<ST_LineCap> cap;
    std::optional<ST_CompoundLine> cmpd;
    std::optional<ST_PenAlignment> algn;
};

/// Whether one of a choice's elements was read.
template <class... Alternatives>
constexpr bool IsChosen(const std::variant<std::monostate, Alternatives...>& choice)
{
    return !std::holds_alternative<std::monostate>(choice);
}

} // namespace zk::ooxml
