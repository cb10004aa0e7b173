#include "export/tables/table_properties.h"

#include "core/narrow.h"
#include "export/formats/values.h"

#include <algorithm>
#include <array>

namespace zk::exp {
namespace {

using enum BoxSide;

struct NamedSide {
    BoxSide side;
    NameToken name;
};

constexpr std::array<NamedSide, 4> kSides{{{kTop, w::top}, {kLeft, w::left}, {kBottom, w::bottom}, {kRight, w::right}}};

/// By HostCellAlignment.
constexpr std::array<std::string_view, 3> kVerticalAlignments{"top", "center", "bottom"};

void WriteWidth(CQevDomNode parent, NameToken name, std::int64_t width, std::string_view type = "dxa")
{
    parent.AddChild(name).SetAttribute(w::w, width).SetAttribute(w::type, type);
}

/// A document counts the left and right margins from the cell's edge.
HostSides<std::int32_t> MarginsOf(const HostCellFormat& format)
{
    return {format.Padding(kLeft), format.insets.top, format.Padding(kRight), format.insets.bottom};
}

} // namespace

TablePropertiesWriter::TablePropertiesWriter(const CTable& table) : table_(table)
{
    FindEdges();
    FindBordersAndMargins();
}

void TablePropertiesWriter::FindEdges()
{
    edges_.reserve(table_.cells.size() + table_.RowCount());
    for (const TableCell& cell : table_.cells)
        edges_.push_back(cell.x);
    for (std::size_t row = 0; row < table_.RowCount(); ++row)
        edges_.push_back(table_.Row(row).back().Right());
    std::ranges::sort(edges_);
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
}

void TablePropertiesWriter::FindBordersAndMargins()
{
    const TableCell& first = table_.cells.front();
    const TableCell& last = *std::find_if_not(table_.cells.rbegin(), table_.cells.rend(),
                                              [](const TableCell& cell) { return cell.continuesLeft; });
    borders_ = {BorderOf(first, kLeft), BorderOf(first, kTop), BorderOf(last, kRight), BorderOf(last, kBottom)};
    if (table_.RowCount() > 1)
        insideH_ = BorderOf(first, kBottom);
    if (table_.cellsPerRow > 1)
        insideV_ = BorderOf(first, kRight);

    const std::size_t second = SpanEnd(table_.Row(0), 0);
    margins_ = MarginsOf(*table_.cells[second < table_.cellsPerRow ? second : 0].format);
}

TablePropertiesWriter::Border TablePropertiesWriter::BorderOf(const TableCell& cell, BoxSide side)
{
    const std::int16_t width = cell.format->borderWidths[side];
    if (width <= 0)
        return {};
    return {TwipsToEighthPoints(static_cast<std::uint32_t>(width)), cell.format->borderColors[side]};
}

void TablePropertiesWriter::WriteBorder(CQevDomNode parent, NameToken name, Border border, std::string_view none)
{
    const CQevDomNode side = WriteValue(parent, name, border.size == 0 ? none : "single");
    if (border.size != 0)
        side.SetAttribute(w::sz, border.size)
            .SetAttribute(w::space, 0)
            .SetAttribute(w::color, FormatColor(border.color));
}

std::size_t TablePropertiesWriter::EdgeIndex(std::int64_t x) const
{
    return static_cast<std::size_t>(std::ranges::lower_bound(edges_, x) - edges_.begin());
}

void TablePropertiesWriter::WriteTableProperties(CQevDomNode tbl, bool isNested) const
{
    const CQevDomNode tblPr = tbl.AddChild(w::tblPr);
    WriteWidth(tblPr, w::tblW, 0, "auto");
    WriteValue(tblPr, w::jc, "left");
    // The indent of an outermost table is that of its first cell's text.
    WriteWidth(tblPr, w::tblInd, edges_.front() + (isNested ? 0 : table_.cells.front().format->Padding(kLeft)));

    const CQevDomNode borders = tblPr.AddChild(w::tblBorders);
    for (const auto& [side, name] : kSides)
        WriteBorder(borders, name, borders_[side], "none");
    WriteBorder(borders, w::insideH, insideH_, "none");
    WriteBorder(borders, w::insideV, insideV_, "none");

    tblPr.AddChild(w::tblLayout).SetAttribute(w::type, "fixed");
    const CQevDomNode margins = tblPr.AddChild(w::tblCellMar);
    for (const auto& [side, name] : kSides)
        WriteWidth(margins, name, margins_[side]);
}

void TablePropertiesWriter::WriteTableGrid(CQevDomNode tbl) const
{
    const CQevDomNode grid = tbl.AddChild(w::tblGrid);
    for (std::size_t edge = 1; edge < edges_.size(); ++edge)
        grid.AddChild(w::gridCol).SetAttribute(w::w, edges_[edge] - edges_[edge - 1]);
}

void TablePropertiesWriter::WriteRowProperties(CQevDomNode tr, std::size_t row) const
{
    const auto cells = table_.Row(row);
    Flags<HostRowFlag> flags;
    int height = 0;
    for (const TableCell& cell : cells) {
        flags.Set(cell.format->rowFlags);
        height = std::max<int>(height, cell.format->rowHeight);
    }

    const CQevDomNode trPr = tr.AddChild(w::trPr);
    if (flags.Has(HostRowFlag::kCannotSplit))
        trPr.AddChild(w::cantSplit);
    if (flags.Has(HostRowFlag::kHeader))
        trPr.AddChild(w::tblHeader);
    if (const std::int64_t left = cells.front().x; left != edges_.front()) {
        WriteValue(trPr, w::gridBefore, EdgeIndex(left));
        WriteWidth(trPr, w::wBefore, left - edges_.front());
    }
    if (const std::int64_t right = cells.back().Right(); right != edges_.back()) {
        WriteValue(trPr, w::gridAfter, edges_.size() - 1 - EdgeIndex(right));
        WriteWidth(trPr, w::wAfter, edges_.back() - right);
    }
    if (height > 0)
        WriteValue(trPr, w::trHeight, height).SetAttribute(w::hRule, "atLeast");
    trPr.RemoveIfEmpty();
}

/// A span's first cell is as wide as all of it, except where it continues a vertical merge.
std::int64_t TablePropertiesWriter::CellWidth(CellPlace place) const
{
    const auto row = table_.Row(place.row);
    const TableCell& cell = row[place.column];
    return cell.continuesAbove ? row[SpanEnd(row, place.column) - 1].Right() - cell.x : cell.width;
}

void TablePropertiesWriter::WriteCellProperties(CQevDomNode tc, CellPlace place) const
{
    const auto row = table_.Row(place.row);
    const TableCell& cell = row[place.column];
    const std::size_t end = SpanEnd(row, place.column);
    const std::size_t firstEdge = EdgeIndex(cell.x);
    const std::size_t lastEdge = EdgeIndex(end < row.size() ? row[end].x : row.back().Right());

    const CQevDomNode tcPr = tc.AddChild(w::tcPr);
    WriteWidth(tcPr, w::tcW, CellWidth(place));
    if (lastEdge > firstEdge + 1)
        WriteValue(tcPr, w::gridSpan, lastEdge - firstEdge);
    if (cell.continuesAbove || cell.continuedBelow)
        WriteValue(tcPr, w::vMerge, cell.continuesAbove ? "continue" : "restart");
    WriteCellBorders(tcPr, place);
    WriteShading(tcPr, cell.format->shadingColor);
    WriteCellMargins(tcPr, *cell.format);
    if (const auto alignment = ToUnderlying(cell.format->verticalAlignment.Get());
        alignment < kVerticalAlignments.size())
        WriteValue(tcPr, w::vAlign, kVerticalAlignments[alignment]);
}

void TablePropertiesWriter::WriteCellBorders(CQevDomNode tcPr, CellPlace place) const
{
    const HostSides<bool> onEdge{place.column == 0, place.row == 0,
                                 SpanEnd(table_.Row(place.row), place.column) == table_.cellsPerRow,
                                 place.row + 1 == table_.RowCount()};
    // Tables that touch are shown as one, in which this one's top and bottom borders would not count.
    const HostSides<bool> joined{false, table_.joinedToPrevious, false, table_.joinedToNext};
    const HostSides<Border> inside{insideV_, insideH_, insideV_, insideH_};

    const CQevDomNode borders = tcPr.AddChild(w::tcBorders);
    for (const auto& [side, name] : kSides) {
        const Border border = BorderOf(table_.Cell(place), side);
        if (onEdge[side] ? joined[side] || border != borders_[side] : border != inside[side])
            WriteBorder(borders, name, border, "nil");
    }
    borders.RemoveIfEmpty();
}

void TablePropertiesWriter::WriteCellMargins(CQevDomNode tcPr, const HostCellFormat& format) const
{
    const HostSides<std::int32_t> own = MarginsOf(format);
    const CQevDomNode margins = tcPr.AddChild(w::tcMar);
    for (const auto& [side, name] : kSides) {
        if (own[side] != margins_[side])
            WriteWidth(margins, name, own[side]);
    }
    margins.RemoveIfEmpty();
}

} // namespace zk::exp
