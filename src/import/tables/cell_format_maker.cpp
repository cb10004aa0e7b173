/*
 * Makes the host format of a cell from the layers of table formatting. For each side, PlaceOf
 * finds where it lies, SidePlace translates that into the border to look up in each layer, and
 * ChooseBorder takes the first layer that settles it. Insets are computed after the borders,
 * because the widths of the left and right borders are subtracted from them.
 */
#include "import/tables/cell_format_maker.h"

#include "core/narrow.h"
#include "drawing/model/theme.h"
#include "import/formats/host_format_maker.h"
#include "import/formats/style_sheet.h"
#include "import/tables/table_properties.h"

#include <algorithm>
#include <cstdlib>

namespace zk {
namespace {

constexpr Flags<CnfStyle> kRowRegions = kRowBands | Flags<CnfStyle>{CnfStyle::kFirstRow, CnfStyle::kLastRow};
constexpr Flags<CnfStyle> kColumnRegions =
    kColumnBands | Flags<CnfStyle>{CnfStyle::kFirstColumn, CnfStyle::kLastColumn};

/// Where one side of a cell lies.
struct SidePlace {
    BorderEdge edge;
    bool onTableEdge;
    bool onBandEdge;

    bool IsVertical() const { return edge == BorderEdge::kLeft || edge == BorderEdge::kRight; }
    BorderEdge Inside() const { return IsVertical() ? BorderEdge::kInsideV : BorderEdge::kInsideH; }

    /// Which of the table's borders it is.
    BorderEdge InTable() const { return onTableEdge ? edge : Inside(); }

    /// Which of a region's borders it is.
    BorderEdge InRegion(CnfStyle region) const
    {
        // Bands have edges of their own within the table. In a band of two columns, the left side
        // of the first cell is the band's kLeft, while that of the second is kInsideV.
        if ((IsVertical() ? kColumnBands : kRowBands).Has(region))
            return onBandEdge ? edge : InTable();
        // A row region ends sideways only where the table does: in the first row, the left side of
        // the second cell is kInsideV, but its top is kTop. Corner regions are in neither set and
        // use the side itself.
        return (IsVertical() ? kRowRegions : kColumnRegions).Has(region) ? InTable() : edge;
    }
};

SidePlace PlaceOf(BoxSide side, const TableFormatting& table)
{
    switch (side) {
    case BoxSide::kLeft: return {BorderEdge::kLeft, table.Cell().isFirst, table.ColumnBands().AtBandStart()};
    case BoxSide::kRight: return {BorderEdge::kRight, table.Cell().isLast, table.ColumnBands().AtBandEnd()};
    case BoxSide::kTop: return {BorderEdge::kTop, table.Row().isFirst, table.RowBands().AtBandStart()};
    default: return {BorderEdge::kBottom, table.Row().isLast, table.RowBands().AtBandEnd()};
    }
}

/// A cell's or a region's "none" lets the next border through; "nil" does not.
bool Decides(const std::optional<BorderSide>& border)
{
    return border && border->style != BorderStyle::kNone;
}

std::optional<BorderSide> ChooseBorder(SidePlace place, const TableFormatting& table)
{
    if (const auto& own = table.Cell().borders[place.edge]; Decides(own))
        return own;

    std::optional<BorderSide> ofRegion;
    if (table.Style()) {
        // A later part that states this border replaces an earlier one, even with "none", which
        // then lets the row's border through.
        table.Style()->ForEachPart(table.Cell().regions, [&](CnfStyle region, const TableStylePart& part) {
            AssignIfSet(ofRegion, part.cell.borders[place.InRegion(region)]);
        });
    }
    if (Decides(ofRegion))
        return ofRegion;

    // Here a stated "none" is final: the style's border is used only if the row states nothing.
    const auto& ofRow = table.Row().borders[place.InTable()];
    return ofRow ? ofRow : table.StyleBorders()[place.InTable()];
}

// Negative lengths become 0 and long ones stop at the 16-bit limit: -20 gives 0, and 40000 gives
// 32767.
std::int16_t HostLength(std::int64_t twips)
{
    return Saturate<std::int16_t>(std::max<std::int64_t>(twips, 0));
}

void SetBorder(HostCellFormat& format, BoxSide side, const BorderSide& border, const Theme& theme)
{
    format.borderWidths[side] = HostLength(BorderLineWidth(border, false));
    // A border without width leaves the colour at its initial value, so an unseen colour does not
    // make formats differ.
    if (format.borderWidths[side] == 0)
        return;
    const Color color = theme.ResolveThemeColor(border.themeColor).value_or(border.color);
    format.borderColors[side] = color == kNoColor ? kHostAutoColor : color;
}

void SetInsets(HostCellFormat& format, const CellMarginList& margins)
{
    // Needs the border widths to be set already. A left margin of 108 with a border of 15 gives
    // 93, and a border wider than the margin gives 0. Top and bottom margins are not reduced.
    format.insets = {HostLength(std::int64_t{margins.left.value_or(0)} - format.borderWidths.left),
                     HostLength(margins.top.value_or(0)),
                     HostLength(std::int64_t{margins.right.value_or(0)} - format.borderWidths.right),
                     HostLength(margins.bottom.value_or(0))};
}

} // namespace

Flags<HostRowFlag> HostRowFlags(const RowProperties& row)
{
    Flags<HostRowFlag> flags;
    flags.Set(HostRowFlag::kCannotSplit, row.own.cantSplit.value_or(false));
    flags.Set(HostRowFlag::kHeader, row.own.header.value_or(false));
    return flags;
}

HostCellFormat MakeHostCellFormat(const TableFormatting& formatting, const Theme& theme, const HostFormatMaker& maker)
{
    const CellProperties& cell = formatting.Cell();
    HostCellFormat format;
    for (const BoxSide side : {BoxSide::kLeft, BoxSide::kTop, BoxSide::kRight, BoxSide::kBottom}) {
        if (const auto border = ChooseBorder(PlaceOf(side, formatting), formatting))
            SetBorder(format, side, *border, theme);
    }
    SetInsets(format, cell.margins);
    if (cell.shading)
        format.shadingColor = maker.ResolveShadingColor(*cell.shading, kHostNoColor);
    // Any other alignment, or none, keeps the format's initial value.
    if (cell.verticalAlign == CellAlignment::kCenter)
        format.verticalAlignment = HostCellAlignment::kCenter;
    else if (cell.verticalAlign == CellAlignment::kBottom)
        format.verticalAlignment = HostCellAlignment::kBottom;

    format.rowFlags = HostRowFlags(formatting.Row());
    // An automatic height leaves rowHeight at its initial value. Widening before abs lets even the
    // lowest value of a narrower type be negated.
    if (const auto& height = formatting.Row().own.height; height && height->rule != LineRule::kAuto)
        format.rowHeight = HostLength(std::abs(std::int64_t{height->value}));
    return format;
}

} // namespace zk
