/*
 * Builds a tree of tables while their elements go by, with a stack of the open ones whose
 * innermost is at the back. An outline found by the table's ordinal tells beforehand how many
 * cells each row has, so that the last row and the last cell are known when they begin. Cells take
 * their layout and format when they end, and rows are fitted into the grid when they end. The tree
 * goes to the host only when the outermost table ends, because a nested table is laid out by the
 * width of the cell around it.
 */
#include "import/tables/table_reader.h"

#include "core/values/measures.h"
#include "import/formats/current_formats.h"
#include "import/formats/host_format_maker.h"
#include "import/formats/style_applier.h"
#include "import/formats/style_sheet.h"
#include "import/state/document_settings.h"
#include "import/state/seams.h"
#include "import/story/story_builder.h"
#include "import/tables/cell_format_maker.h"
#include "import/tables/cell_merges.h"
#include "import/tables/table_layout.h"
#include "package/xml/sax_core.h"

#include <algorithm>

namespace zk {
namespace {

/// Each level is work for every run of a dark cell.
constexpr std::size_t kMaxTableDepth = 8192;

/// Below this depth, each level pays for the text that it holds.
constexpr std::size_t kUsualTableDepth = 8;

/// A column permission waits in no more of the tables around it, as each keeps a copy.
constexpr std::size_t kMaxPermissionDepth = 32;

/// Each row looks at each permission that waits in its table, so many of them in a long table could take the square of
/// the document's size. Past this many looks, they wait only for the end of their own row.
constexpr std::uint64_t kMaxPermissionLooks = 1 << 20;

/// The number of the last row that has cells, from 1; 0 when there is none.
std::size_t LastRowOf(const TableOutline& outline)
{
    // Cell counts of 2, 0, 3, 0 give 3: the empty row at the end does not count, but the one in
    // between keeps its number.
    std::size_t row = outline.cellCounts.size();
    while (row != 0 && outline.cellCounts[row - 1] == 0)
        --row;
    return row;
}

/// Nothing can be continued in the first cell of a row, or in the first row.
void TakeCellLayout(TableCell& cell, const TableFormatting& formatting)
{
    const CellProperties& properties = formatting.Cell();
    // A span of 0 or less counts as 1, which also keeps the cast from turning a negative number
    // into a huge one.
    cell.gridSpan = static_cast<std::uint32_t>(std::max(properties.gridSpan.value_or(1), 1));
    AssignIfSet(cell.preferredWidth, properties.width);
    if (!properties.isFirst || properties.horizontalMerge != CellMerge::kContinue)
        cell.horizontalMerge = properties.horizontalMerge;
    if (!formatting.Row().isFirst || properties.verticalMerge != CellMerge::kContinue)
        cell.verticalMerge = properties.verticalMerge;
}

} // namespace

TableReader::TableReader(SaxCore& sax, StoryState& story, const TableOutlines& outlines,
                         const DocumentSettings& settings, const Theme& theme, const StyleSheet& styles,
                         StyleApplier& styleApplier, CurrentFormats& formats, const HostFormatMaker& maker,
                         StoryBuilder& builder, ContentDispatch& content, Budget& budget)
    : sax_(sax), story_(story), outlines_(outlines), settings_(settings), theme_(theme), styles_(styles),
      styleApplier_(styleApplier), formats_(formats), maker_(maker), builder_(builder), content_(content),
      budget_(budget)
{
    builder_.SetColumnPermissionSink(this);
}

void TableReader::OnTableStart()
{
    // Done before the early return, so that even a table that is passed over clears the mark.
    builder_.ClearTableEnd();
    const auto outline = outlines_.find(sax_.Ordinal());
    // A table without an outline or without cells gets no handlers and no place in `open_`, so
    // OnTableEnd does not run for it.
    const std::size_t lastRow = outline == outlines_.end() ? 0 : LastRowOf(outline->second);
    if (lastRow == 0)
        return;
    BeginTable(outline->second, lastRow);
    sax_.PushHandlers({this, &TableReader::OnTableChild}, {this, &TableReader::OnTableEnd});
}

void TableReader::BeginTable(const TableOutline& outline, std::size_t lastRow)
{
    Require(open_.size() < kMaxTableDepth, ErrBadDocument);
    CTbl& table = tree_.tables.emplace_back();
    if (!open_.empty()) {
        Require(open_.back().inCell, ErrInternal);
        // Points into the tree, so the container of the tables must not move them when it grows.
        table.parent = &open_.back().table;
        // The row and cell around this table are still open, and thus the last ones. As that row
        // has a cell, OnRowEnd will not drop it, and the two indices stay right.
        table.parentRow = table.parent->rows.size() - 1;
        table.parentCell = table.parent->rows.back().cells.size() - 1;
    }
    open_.emplace_back(table, outline, lastRow);
    ++story_.tableDepth;
    // Text in the new table must not start from the formats of the cell around it.
    UseDefaultFormats();
}

void TableReader::OnTableChild()
{
    switch (sax_.Element().Transitional()) {
    case w::tblPr: return properties_.ReadTableProperties(open_.back().formatting);
    case w::tblGrid: return sax_.PushChildHandler({this, &TableReader::OnGridChild});
    default: return content_.DispatchTableContent();
    }
}

void TableReader::OnGridChild()
{
    if (sax_.Element().Transitional() != w::gridCol)
        return;
    // A width that cannot be read still adds a column, so that those after it keep their numbers.
    if (const auto width = sax_.FindAttribute(w::w))
        open_.back().table.grid.AddGridColumn(ParseTwipsMeasure(*width).value_or(0));
}

void TableReader::OnTableEnd()
{
    constexpr std::uint64_t kColumnCost = 16; // One cell can span a thousand.
    // A full grid of 1024 columns costs 16384. This has to be spent while the table is still open,
    // as it reads the grid.
    budget_.Spend(open_.back().table.grid.ColumnCount() * kColumnCost);
    builder_.MarkTableEnd();
    // The open tables refer to those in the tree, so the tree may be emptied only when none is
    // left open.
    open_.pop_back();
    --story_.tableDepth;
    if (open_.empty()) {
        tree_.EmitHostTables(builder_, story_.availableWidth, budget_);
        tree_ = {};
    }
}

void TableReader::OnRowStart()
{
    OpenTable& open = open_.back();
    // One that ends in a row covers that row; one that ended before it covers no more.
    RangePermissions& permissions = builder_.Permissions();
    std::erase_if(open.permissions,
                  [&permissions](const ColumnPermission& waiting) { return permissions.HasEnded(waiting.permission); });
    // Counts the rows without cells too, to stay in step with the outline.
    const std::size_t row = ++open.rowCount;
    // The first test also guards the index, as `lastRow` is within the outline. The content of
    // such a row is still dispatched, but `inRow` stays false and OnCellStart ignores it.
    if (row > open.lastRow || open.outline.cellCounts[row - 1] == 0)
        return sax_.PushChildHandler({&content_, &ContentDispatch::DispatchRowContent});

    open.inRow = true;
    properties_.ChooseDefaultStyle(open.formatting); // For a table without w:tblPr.
    // The first row is the first one kept: with cell counts of 0, 2, 3 it is row 2. This must run
    // before the new row is added, or no row would be the first.
    open.formatting.BeginRow(open.table.rows.empty(), row == open.lastRow);
    open.table.rows.emplace_back().cells.reserve(open.outline.cellCounts[row - 1]);
    sax_.PushHandlers({this, &TableReader::OnRowChild}, {this, &TableReader::OnRowEnd});
}

void TableReader::OnRowChild()
{
    switch (sax_.Element().Transitional()) {
    case w::tblPrEx: return properties_.ReadTablePropertyExceptions(open_.back().formatting);
    case w::trPr: return properties_.ReadRowProperties(open_.back().formatting);
    default: return content_.DispatchRowContent();
    }
}

void TableReader::OnRowEnd()
{
    OpenTable& open = open_.back();
    open.inRow = false;
    // Needs the row's cells, so it comes before the row can be dropped. A row that got no cells
    // has to go, because the layout takes the first and last cell of each row without asking.
    ResolveColumnPermissions(open);
    if (open.table.rows.back().cells.empty())
        open.table.rows.pop_back();
    else
        FinishRow(open);
}

void TableReader::FinishRow(OpenTable& open)
{
    TableRow& row = open.table.rows.back();
    row.flags = HostRowFlags(open.formatting.Row());
    PlaceRow(row, open);
    // Reads the merge marks to find how far a preferred width reaches, so it comes before the
    // merges are resolved.
    FitRowIntoGrid(row, open.table.grid, open.formatting.Row(), story_.availableWidth);
    ResolveHorizontalMerges(row, tree_.formats, tree_.removedText);
}

// Left counts as the start side in either direction. Left to right, an end or right alignment puts
// the row at the right; right to left, a start or left one does, and the indent then counts from
// the right. Otherwise the row is moved out by the leading margin, so that the text of the first
// cell, not its edge, stands at the indent: an indent of 0 with a margin of 108 gives an offset of
// -108.
void TableReader::PlaceRow(TableRow& row, const OpenTable& open)
{
    const RowProperties& properties = open.formatting.Row();
    const bool rightToLeft = open.formatting.IsRightToLeft();
    const bool atStart = properties.alignment == Justification::kStart || properties.alignment == Justification::kLeft;
    const std::int32_t indent = LimitTableLength(properties.indent);

    row.rightIndent = rightToLeft ? std::max(indent, 0) : 0;
    if (properties.alignment == Justification::kCenter)
        row.placement = RowPlacement::kCentered;
    else if (atStart == rightToLeft)
        row.placement = RowPlacement::kRight;
    else
        row.offset = (rightToLeft ? 0 : indent) - open.leadingMargin.value_or(0);
}

void TableReader::OnCellStart()
{
    OpenTable& open = open_.back();
    if (!open.inRow)
        return;
    std::vector<TableCell>& cells = open.table.rows.back().cells;
    Require(cells.size() < kMaxBlockPosition, ErrInternal);
    // Positions count from 1 and include both ends, so the cell begins just after the text so far.
    cells.emplace_back().first = builder_.Length() + 1;
    ++open.cellCount;
    open.inCell = true;
    // Must come before BeginCellFormats, which uses the regions found here.
    open.formatting.BeginCell(cells.size() == 1, cells.size() == open.outline.cellCounts[open.rowCount - 1]);
    BeginCellFormats(open);
    sax_.PushHandlers({this, &TableReader::OnCellChild}, {this, &TableReader::OnCellEnd});
}

void TableReader::OnCellChild()
{
    if (sax_.Element().Transitional() == w::tcPr)
        properties_.ReadCellProperties(open_.back().formatting);
    else
        content_.DispatchBlockContent();
}

void TableReader::OnCellEnd()
{
    OpenTable& open = open_.back();
    // Still the cell that ends here, as the cells of a nested table are in a table of their own.
    TableCell& cell = open.table.rows.back().cells.back();
    // To the host, a cell without text is one that is merged away.
    if (builder_.Length() < cell.first)
        content_.AddEmptyParagraph();
    cell.last = builder_.EndCell();
    // The text of nested tables lies in this range too, so each level past the eighth pays for it
    // again. A cell from 11 to 20 costs 10.
    if (open_.size() > kUsualTableDepth)
        budget_.Spend(cell.last + 1 - cell.first);
    open.inCell = false;
    // Waits until the cell ends, since w:tcPr is read as one of its children.
    TakeCellLayout(cell, open.formatting);
    FinishCellFormat(cell, open);
}

void TableReader::FinishCellFormat(TableCell& cell, OpenTable& open)
{
    const HostCellFormat format = MakeHostCellFormat(open.formatting, theme_, maker_);
    tree_.formats.Set(cell, format);
    // The range takes in the text of nested tables, which have ended by now.
    if (IsDarkColor(format.shadingColor))
        builder_.Runs().SetWhiteTextInRange({cell.first, cell.last});
    // The first cell to end in an outermost table sets the margin for all its rows, so that they
    // line up. A nested table has none and is not moved out.
    if (!open.table.parent && !open.leadingMargin)
        open.leadingMargin = LeadingMargin(open.formatting.Cell(), format);
}

std::int32_t TableReader::LeadingMargin(const CellProperties& cell, const HostCellFormat& format) const
{
    // Half the left border is the least margin unless the document has legacy grids. A margin of
    // 20 with a border of 60 gives 30, or 20 with legacy grids; a missing or negative margin
    // counts as 0 before that.
    const std::int32_t least = settings_.HasLegacyTableGrids() ? 0 : format.borderWidths.left / 2;
    return LimitTableLength(std::max(cell.margins.left.value_or(0), least));
}

void TableReader::UseDefaultFormats()
{
    formats_.paragraph = styles_.defaultParagraph;
    formats_.run = styles_.defaultRun;
}

void TableReader::BeginCellFormats(OpenTable& open)
{
    const StyleRecord* style = open.formatting.Style();
    if (!style)
        return UseDefaultFormats();
    // The style's general formats come first, so that the regions can override them. The result is
    // saved for RestoreCellFormats, as text in the cell changes the current formats.
    styleApplier_.CopyTableStyleFormats(*style);
    styleApplier_.ApplyTableStyleConditionalFormats(*style, open.formatting.Cell().regions);
    open.cellParagraph = formats_.paragraph;
    open.cellRun = formats_.run;
}

// Needs an open table. False means that the table has no style and the current formats were left
// alone; nothing was saved for such a cell.
bool TableReader::RestoreCellFormats()
{
    const OpenTable& open = open_.back();
    if (!open.formatting.Style())
        return false;
    formats_.paragraph = open.cellParagraph;
    formats_.run = open.cellRun;
    return true;
}

ElementOrdinal TableReader::LastParagraphOrdinalOfCell() const
{
    const OpenTable& open = open_.back();
    const auto& ordinals = open.outline.lastParagraphs;
    // `cellCount` runs through the whole table from 1, not through the row. Before the first cell,
    // or past the end of the list, the answer is 0.
    return open.cellCount != 0 && open.cellCount <= ordinals.size() ? ordinals[open.cellCount - 1] : 0;
}

// Goes outward from the innermost table and stops at one whose last row has more than one cell
// already; the tables around that one are not reached either. Only the innermost entry waits for
// later rows, the others just for the row that is open. False means that no table took the
// permission.
bool TableReader::AwaitColumn(PermissionHandle permission, std::uint32_t column)
{
    std::size_t depth = 0;
    for (auto open = open_.rbegin(); open != open_.rend() && depth < kMaxPermissionDepth; ++open, ++depth) {
        if (!open->table.rows.empty() && open->table.rows.back().cells.size() > 1)
            break;
        open->permissions.push_back({permission, column, depth == 0});
    }
    return depth != 0;
}

void TableReader::ResolveColumnPermissions(OpenTable& open)
{
    if (open.permissions.empty())
        return;
    std::vector<TextRange> columns;
    for (const TableCell& cell : open.table.rows.back().cells) {
        // Cells that continue a merge are not counted: with a plain cell, a merge of two and
        // another plain one, column 2, counted from 0, is the last cell.
        if (cell.horizontalMerge != CellMerge::kContinue)
            columns.push_back({cell.first, cell.last});
    }
    RangePermissions& permissions = builder_.Permissions();
    for (const ColumnPermission& waiting : open.permissions) {
        // One that began in a table nested in this row has its cells there, unless it outlasts the row.
        if (waiting.column >= columns.size() || (!waiting.spansRows && permissions.HasEnded(waiting.permission)))
            continue;
        // The host knows no column, only stretches of text: each later row's cell becomes a range of its own.
        permissions.AddCell(waiting.permission, columns[waiting.column], builder_.Length());
    }
    // With 1000 permissions waiting, the limit of 1048576 is passed at the 1049th row, which still
    // gets its ranges before they are dropped.
    permissionLooks_ += open.permissions.size();
    const bool mayWait = permissionLooks_ <= kMaxPermissionLooks;
    // Runs after the ranges are added, so that a permission that ended in this row still covers
    // its cell here. One whose column this row lacks goes on waiting, as a later row may have it.
    std::erase_if(open.permissions, [&permissions, mayWait](const ColumnPermission& waiting) {
        return !waiting.spansRows || !mayWait || permissions.HasEnded(waiting.permission);
    });
}

} // namespace zk
