/*
 * Writes the properties of a table, its rows and its cells, where one written table may consist of
 * several parts. Defaults for borders and margins come from a few cells of the first part, and
 * cells write just what differs. Grid, spans and indent depend on the edges of all rows, so
 * elements are put in place along the way and Complete fills or removes them at the end. The
 * table's own properties come first, then BeginPart, rows and cells, and EndPart for one part
 * after the other.
 */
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

// The order in which the schema lists these elements; HostSides is filled as left, top, right,
// bottom instead.
constexpr std::array<NamedSide, 4> kSides{{{kTop, w::top}, {kLeft, w::left}, {kBottom, w::bottom}, {kRight, w::right}}};

/// By HostCellAlignment.
constexpr std::array<std::string_view, 3> kVerticalAlignments{"top", "center", "bottom"};

CQevDomNode SetWidth(CQevDomNode width, std::int64_t value, std::string_view type = "dxa")
{
    return width.SetAttribute(w::w, value).SetAttribute(w::type, type);
}

CQevDomNode WriteWidth(CQevDomNode parent, NameToken name, std::int64_t width, std::string_view type = "dxa")
{
    return SetWidth(parent.AddChild(name), width, type);
}

/// A document counts the left and right margins from the cell's edge.
HostSides<std::int32_t> MarginsOf(const HostCellFormat& format)
{
    return {format.Padding(kLeft), format.insets.top, format.Padding(kRight), format.insets.bottom};
}

} // namespace

TablePropertiesWriter::TablePropertiesWriter(const CTable& first, bool mayGoOn)
{
    const TableCell& firstCell = first.cells.front();
    // Looks backwards for the last cell that is written. The first cell of a row is not a spanned
    // one, so the search ends at a cell.
    const TableCell& last = *std::find_if_not(first.cells.rbegin(), first.cells.rend(),
                                              [](const TableCell& cell) { return cell.continuesLeft; });
    borders_ = {BorderOf(firstCell, kLeft), BorderOf(firstCell, kTop), BorderOf(last, kRight), BorderOf(last, kBottom)};
    // The inner borders follow the first cell. Without a second row or column they stay empty,
    // unless a later part may add rows.
    if (first.RowCount() > 1 || mayGoOn)
        insideH_ = BorderOf(firstCell, kBottom);
    if (first.cellsPerRow > 1)
        insideV_ = BorderOf(firstCell, kRight);

    const std::size_t second = SpanEnd(first.Row(0), 0);
    // Margins default to those of the second written cell in the first row: behind a span over
    // columns 0 and 1, that is column 2. A row with a single written cell uses that one.
    margins_ = MarginsOf(*first.cells[second < first.cellsPerRow ? second : 0].format);
    firstPadding_ = firstCell.format->Padding(kLeft);
    joinedToPrevious_ = first.joinedToPrevious;
}

TablePropertiesWriter::Border TablePropertiesWriter::BorderOf(const TableCell& cell, BoxSide side)
{
    const std::int16_t width = cell.format->borderWidths[side];
    if (width <= 0)
        return {};
    // A width of 20 twips is one point and gives a size of 8.
    return {TwipsToEighthPoints(static_cast<std::uint32_t>(width)), cell.format->borderColors[side]};
}

void TablePropertiesWriter::SetBorder(CQevDomNode side, Border border, std::string_view none)
{
    side.SetAttribute(w::val, border.size == 0 ? none : "single");
    if (border.size != 0)
        side.SetAttribute(w::sz, border.size)
            .SetAttribute(w::space, 0)
            .SetAttribute(w::color, FormatColor(border.color));
}

std::size_t TablePropertiesWriter::EdgeIndex(std::int64_t x) const
{
    // Gives a grid index once Complete has sorted edges_; until then they stand in the order of
    // the rows.
    return static_cast<std::size_t>(std::ranges::lower_bound(edges_, x) - edges_.begin());
}

void TablePropertiesWriter::WriteTableProperties(CQevDomNode tbl, bool isNested)
{
    const CQevDomNode tblPr = tbl.AddChild(w::tblPr);
    WriteWidth(tblPr, w::tblW, 0, "auto");
    WriteValue(tblPr, w::jc, "left");
    // The indent of an outermost table is that of its first cell's text, from the grid's first edge.
    tblInd_ = WriteWidth(tblPr, w::tblInd, 0);
    isNested_ = isNested;

    const CQevDomNode borders = tblPr.AddChild(w::tblBorders);
    for (const auto& [side, name] : kSides)
        SetBorder(borders.AddChild(name), borders_[side], "none");
    SetBorder(borders.AddChild(w::insideH), insideH_, "none");
    SetBorder(borders.AddChild(w::insideV), insideV_, "none");

    tblPr.AddChild(w::tblLayout).SetAttribute(w::type, "fixed");
    const CQevDomNode margins = tblPr.AddChild(w::tblCellMar);
    for (const auto& [side, name] : kSides)
        WriteWidth(margins, name, margins_[side]);

    // The grid has to stand before the rows, but its columns are known after them, so it stays
    // empty until Complete.
    tblGrid_ = tbl.AddChild(w::tblGrid);
}

void TablePropertiesWriter::BeginPart(const CTable& part, bool mayGoOn)
{
    part_ = &part;
    partMayGoOn_ = mayGoOn;
}

void TablePropertiesWriter::WriteRowProperties(CQevDomNode tr, std::size_t row)
{
    const auto cells = part_->Row(row);
    const Flags<HostRowFlag> flags = RowFlags(cells);
    int height = 0;
    for (const TableCell& cell : cells) {
        height = std::max<int>(height, cell.format->rowHeight);
        edges_.push_back(cell.x);
    }
    edges_.push_back(cells.back().Right());

    const CQevDomNode trPr = tr.AddChild(w::trPr);
    if (flags.Has(HostRowFlag::kCannotSplit))
        trPr.AddChild(w::cantSplit);
    if (flags.Has(HostRowFlag::kHeader))
        trPr.AddChild(w::tblHeader);
    // The outermost edges of the table are not known yet, so these four wait for Complete.
    rows_.push_back({trPr, trPr.AddChild(w::gridBefore), trPr.AddChild(w::wBefore), trPr.AddChild(w::gridAfter),
                     trPr.AddChild(w::wAfter), cells.front().x, cells.back().Right()});
    if (height > 0)
        WriteValue(trPr, w::trHeight, height).SetAttribute(w::hRule, "atLeast");
}

/// A span's first cell is as wide as all of it, except where it continues a vertical merge.
std::int64_t TablePropertiesWriter::CellWidth(const CTable& table, CellPlace place)
{
    const auto row = table.Row(place.row);
    const TableCell& cell = row[place.column];
    // For a continued cell at 100 whose last spanned cell ends at 220, this gives 120.
    return cell.continuesAbove ? row[SpanEnd(row, place.column) - 1].Right() - cell.x : cell.width;
}

void TablePropertiesWriter::WriteCellProperties(CQevDomNode tc, CellPlace place)
{
    const auto row = part_->Row(place.row);
    const TableCell& cell = row[place.column];
    const std::size_t end = SpanEnd(row, place.column);

    const CQevDomNode tcPr = tc.AddChild(w::tcPr);
    WriteWidth(tcPr, w::tcW, CellWidth(*part_, place));
    // The right end is the x of the next written cell and not this cell's own right edge: cell
    // starts and row ends are what WriteRowProperties puts into edges_, so Complete finds both
    // ends there.
    spans_.push_back({tcPr.AddChild(w::gridSpan), cell.x, end < row.size() ? row[end].x : row.back().Right()});
    // A cell in the middle of a vertical merge has both flags. Here continue must win, as restart
    // would begin a new merge.
    if (cell.continuesAbove || cell.continuedBelow)
        WriteValue(tcPr, w::vMerge, cell.continuesAbove ? "continue" : "restart");
    WriteCellBorders(tcPr, place);
    WriteShading(tcPr, cell.format->shadingColor);
    WriteCellMargins(tcPr, *cell.format);
    if (const auto alignment = ToUnderlying(cell.format->verticalAlignment.Get());
        alignment < kVerticalAlignments.size())
        WriteValue(tcPr, w::vAlign, kVerticalAlignments[alignment]);
}

void TablePropertiesWriter::WriteCellBorders(CQevDomNode tcPr, CellPlace place)
{
    const CTable& part = *part_;
    const bool startsTable = place.row == 0 && isFirstPart_;
    const bool endsPart = place.row + 1 == part.RowCount();
    const HostSides<bool> onEdge{place.column == 0, startsTable,
                                 SpanEnd(part.Row(place.row), place.column) == part.cellsPerRow, endsPart};
    // Tables that touch are shown as one, in which this one's top and bottom borders would not count.
    const HostSides<bool> joined{false, joinedToPrevious_, false, part.joinedToNext};
    const HostSides<Border> inside{insideV_, insideH_, insideV_, insideH_};

    const CQevDomNode borders = tcPr.AddChild(w::tcBorders);
    for (const auto& [side, name] : kSides) {
        const Border border = BorderOf(part.Cell(place), side);
        const bool differsOnEdge = joined[side] || border != borders_[side];
        const bool differsInside = border != inside[side];
        // Whether this row is the table's last is not known yet. Where the two cases differ, the
        // element is put in place now, to keep its position before the right border, and EndPart
        // decides. A bottom that equals the table's but not insideH_ is written if the table goes
        // on.
        if (side == kBottom && endsPart && partMayGoOn_ && differsOnEdge != differsInside)
            pendingBottoms_.push_back({borders, borders.AddChild(name), border, differsInside});
        else if (onEdge[side] ? differsOnEdge : differsInside)
            SetBorder(borders.AddChild(name), border, "nil");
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

void TablePropertiesWriter::EndPart(bool goesOn)
{
    for (const PendingBottom& pending : pendingBottoms_) {
        if (pending.isWrittenIfGoesOn == goesOn) {
            SetBorder(pending.bottom, pending.border, "nil");
        } else {
            // The bottom goes first, since tcBorders is not empty while it holds it.
            pending.bottom.RemoveIfEmpty();
            pending.tcBorders.RemoveIfEmpty();
        }
    }
    pendingBottoms_.clear();
    part_ = nullptr;
    // The next part then does not start the table, and the tops of its first row are compared with
    // insideH_.
    isFirstPart_ = isFirstPart_ && !goesOn;
}

void TablePropertiesWriter::Complete()
{
    if (edges_.empty())
        return;
    std::ranges::sort(edges_);
    // Rows with edges 0, 100, 300 and 0, 200, 300 give 0, 100, 200, 300: three columns of 100, of
    // which the first row's second cell spans two.
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());

    tblInd_.SetAttribute(w::w, edges_.front() + (isNested_ ? 0 : firstPadding_));
    for (std::size_t edge = 1; edge < edges_.size(); ++edge)
        tblGrid_.AddChild(w::gridCol).SetAttribute(w::w, edges_[edge] - edges_[edge - 1]);

    for (const SpanSlot& span : spans_) {
        // A cell of no width comes to 0 columns and, like one of a single column, gets no
        // gridSpan.
        if (const std::size_t columns = EdgeIndex(span.right) - EdgeIndex(span.left); columns > 1)
            span.gridSpan.SetAttribute(w::val, columns);
        else
            span.gridSpan.RemoveIfEmpty();
    }
    for (const RowSlot& row : rows_) {
        if (row.left != edges_.front()) {
            // With edges 0, 100 and 300, a row that starts at 100 skips 1 column with a width of
            // 100.
            row.gridBefore.SetAttribute(w::val, EdgeIndex(row.left));
            SetWidth(row.wBefore, row.left - edges_.front());
        } else {
            row.gridBefore.RemoveIfEmpty();
            row.wBefore.RemoveIfEmpty();
        }
        if (row.right != edges_.back()) {
            // The last edge has the index size - 1: with edges 0, 100, 200 and 300, a row that
            // ends at 200 leaves 3 - 2 = 1 column.
            row.gridAfter.SetAttribute(w::val, edges_.size() - 1 - EdgeIndex(row.right));
            SetWidth(row.wAfter, edges_.back() - row.right);
        } else {
            row.gridAfter.RemoveIfEmpty();
            row.wAfter.RemoveIfEmpty();
        }
        // Has to follow the removals above, because unused slots would still count as content.
        row.trPr.RemoveIfEmpty();
    }
}

} // namespace zk::exp
