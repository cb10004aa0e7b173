/*
 * Works out the values that hold for a table, a row and a cell by laying one list over another, so
 * that a later one wins wherever it states something. The style and the table's own properties
 * build up a base; BeginRow copies it and adds the row's regions, and BeginCell adds the cell's to
 * the row's margins and regions. What the document states directly must therefore come after the
 * matching Begin call. The band counters live on between those calls, so each row and cell has to
 * begin once, in document order.
 */
#include "import/tables/table_properties.h"

#include "import/formats/style_sheet.h"

#include <algorithm>

namespace zk {
namespace {

using enum CnfStyle;

constexpr std::int32_t kMaxBandSize = 3;

// An absent value compares unequal to all five, as does any other value, and then the alignment in
// force stays.
void Overlay(Justification& alignment, std::optional<Justification> stated)
{
    using enum Justification;
    if (stated == kCenter || stated == kEnd || stated == kLeft || stated == kRight || stated == kStart)
        alignment = *stated;
}

// Changes the size alone, so a count under way goes on. A size of 7 becomes 3, and -1 becomes 0,
// which means no bands.
void Overlay(Banding& bands, std::optional<std::int32_t> size)
{
    if (size)
        bands.size = std::clamp(*size, 0, kMaxBandSize);
}

void Overlay(CellMarginList& margins, const CellMarginList& stated)
{
    AssignIfSet(margins.left, stated.left);
    AssignIfSet(margins.top, stated.top);
    AssignIfSet(margins.right, stated.right);
    AssignIfSet(margins.bottom, stated.bottom);
}

/// Leaves the borders and the width alone.
void Overlay(TableProperties& table, const TablePropertyList& stated)
{
    AssignIfSet(table.look, stated.look);
    Overlay(table.alignment, stated.alignment);
    Overlay(table.margins, stated.margins);
    if (stated.indent)
        table.indent = stated.indent->Twips();
}

void Overlay(RowPropertyList& row, const RowPropertyList& stated)
{
    AssignIfSet(row.cantSplit, stated.cantSplit);
    AssignIfSet(row.header, stated.header);
    AssignIfSet(row.alignment, stated.alignment);
    AssignIfSet(row.gridBefore, stated.gridBefore);
    AssignIfSet(row.widthBefore, stated.widthBefore);
    AssignIfSet(row.height, stated.height);
}

/// Leaves the borders alone.
void Overlay(CellPropertyList& cell, const CellPropertyList& stated)
{
    AssignIfSet(cell.gridSpan, stated.gridSpan);
    AssignIfSet(cell.horizontalMerge, stated.horizontalMerge);
    AssignIfSet(cell.verticalMerge, stated.verticalMerge);
    AssignIfSet(cell.verticalAlign, stated.verticalAlign);
    AssignIfSet(cell.width, stated.width);
    AssignIfSet(cell.shading, stated.shading);
    Overlay(cell.margins, stated.margins);
}

} // namespace

// With a size of 2, calls from the start give the positions 1, 2, 1, 2, and `even` turns true on
// the third. After a caller has put the position back to 0, the next call starts a band anew, but
// with the same parity.
bool Banding::Advance()
{
    if (size != 0 && ++position > size) {
        position = 1;
        even = !even;
    }
    return size != 0;
}

void TableFormatting::ChooseStyle(const StyleRecord* style)
{
    // Set for null too, or ChooseDefaultStyle would later give the default style to a table whose
    // named style was not found.
    styleChosen_ = true;
    if (style)
        ApplyTableStyle(*style);
}

void TableFormatting::ApplyTableStyle(const StyleRecord& style)
{
    // Only the address is kept, for the regions of later rows and cells, so the record must
    // outlive its use here.
    style_ = &style;
    // The style's general lists go first, since its part for the whole table overrides them.
    ApplyStyleLists(style.tableLists);
    if (const TableStylePart* wholeTable = style.FindPart(kWholeTable))
        ApplyStyleLists(*wholeTable);
}

void TableFormatting::ApplyStyleLists(const TableStyleLists& lists)
{
    ApplyAllButBorders(lists.table);
    styleBorders_.CopySetSides(lists.table.borders);
    Overlay(styleRow_, lists.row);
    Overlay(styleCell_, lists.cell);
}

void TableFormatting::ApplyTableProperties(const TablePropertyList& list)
{
    ApplyAllButBorders(list);
    table_.borders.CopySetSides(list.borders);
}

void TableFormatting::ApplyAllButBorders(const TablePropertyList& list)
{
    Overlay(table_, list);
    // The width is set here and not in Overlay, because row exceptions go through Overlay too and
    // must leave the row's width as it was.
    AssignIfSet(table_.width, list.width);
    AssignIfSet(rightToLeft_, list.rightToLeft);
    Overlay(rowBands_, list.rowBandSize);
    Overlay(columnBands_, list.columnBandSize);
}

void TableFormatting::BeginRow(bool isFirst, bool isLast)
{
    row_ = {table_, {}, {}, isFirst, isLast};
    // This reads the look and the flags just stored in `row_`, and it moves the row bands on.
    row_.regions = FindRowRegions();
    // Columns are counted anew in each row, while the row bands run on through the table.
    columnBands_ = {.size = columnBands_.size};
    if (style_) {
        ApplyRowProperties(styleRow_);
        ApplyRowConditionalFormats();
    }
}

/// Of a region's table properties only the width counts: the row has taken the others already.
void TableFormatting::ApplyRowConditionalFormats()
{
    style_->ForEachPart(row_.regions, [this](CnfStyle, const TableStylePart& part) {
        AssignIfSet(row_.width, part.table.width);
        ApplyRowProperties(part.row);
    });
}

// A first or last row lies outside the bands. With a band size of 1 and a first row that the look
// turns on, row 2 is odd, row 3 even and row 4 odd.
Flags<CnfStyle> TableFormatting::FindRowRegions()
{
    Flags<CnfStyle> regions;
    regions.Set(kFirstRow, row_.isFirst && row_.look.Has(TblLook::kFirstRow));
    regions.Set(kLastRow, row_.isLast && row_.look.Has(TblLook::kLastRow));
    if (!regions.Empty())
        rowBands_.position = 0;
    else if (!row_.look.Has(TblLook::kNoHBand) && rowBands_.Advance())
        regions = rowBands_.even ? kEvenHBand : kOddHBand;
    return regions;
}

void TableFormatting::ApplyRowExceptions(const TablePropertyList& list)
{
    Overlay(row_, list);
    row_.borders.CopySetSides(list.borders);
    // BeginRow found the regions under the table's look, so a band must be taken back here. The
    // first-row and last-row regions stay as found; the cells, which begin later, go by the new
    // look for their columns.
    if (list.look && list.look->Has(TblLook::kNoHBand)) {
        rowBands_.position = 0;
        row_.regions.Clear(kRowBands);
    }
}

void TableFormatting::ApplyRowProperties(const RowPropertyList& list)
{
    // `own` keeps the alignment as stated, while `row_.alignment` takes it only if it is one that
    // Overlay accepts.
    Overlay(row_.own, list);
    Overlay(row_.alignment, list.alignment);
}

void TableFormatting::BeginCell(bool isFirst, bool isLast)
{
    cell_ = {styleCell_, {}, isFirst, isLast};
    // The row's margins replace the style's first, and the style's sides are then laid over them,
    // so a side that the style leaves out comes from the row.
    cell_.margins = row_.margins;
    cell_.regions = row_.regions | FindCellRegions();
    if (style_) {
        Overlay(cell_.margins, styleCell_.margins);
        ApplyCellConditionalFormats();
    }
}

void TableFormatting::ApplyCellConditionalFormats()
{
    style_->ForEachPart(cell_.regions, [this](CnfStyle, const TableStylePart& part) { Overlay(cell_, part.cell); });
}

// Only column regions keep a cell out of the column bands, so a cell of the first row can still
// lie in one. The corners need the row's regions, which must be settled before.
Flags<CnfStyle> TableFormatting::FindCellRegions()
{
    const bool first = cell_.isFirst && row_.look.Has(TblLook::kFirstColumn);
    const bool last = cell_.isLast && row_.look.Has(TblLook::kLastColumn);
    Flags<CnfStyle> regions;
    regions.Set(kFirstColumn, first);
    regions.Set(kLastColumn, last);
    regions.Set(kFirstRowFirstColumn, first && row_.regions.Has(kFirstRow));
    regions.Set(kLastRowFirstColumn, first && row_.regions.Has(kLastRow));
    regions.Set(kFirstRowLastColumn, last && row_.regions.Has(kFirstRow));
    regions.Set(kLastRowLastColumn, last && row_.regions.Has(kLastRow));
    if (!regions.Empty())
        columnBands_.position = 0;
    else if (!row_.look.Has(TblLook::kNoVBand) && columnBands_.Advance())
        regions = columnBands_.even ? kEvenVBand : kOddVBand;
    return regions;
}

void TableFormatting::ApplyCellProperties(const CellPropertyList& list)
{
    Overlay(cell_, list);
    // No style borders get into this set, because Overlay leaves borders out; it holds just those
    // stated on the cell.
    cell_.borders.CopySetSides(list.borders);
}

} // namespace zk
