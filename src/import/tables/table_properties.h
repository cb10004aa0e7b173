// The properties in force for a table, its current row and its current cell: what the table's style says about each
// region, with what the document states directly laid over it.
#pragma once

#include "import/formats/format_property_list.h"

#include <cstdint>
#include <optional>

namespace zk {

struct StyleRecord;
struct TableStyleLists;

inline constexpr Flags<CnfStyle> kRowBands{CnfStyle::kOddHBand, CnfStyle::kEvenHBand};
inline constexpr Flags<CnfStyle> kColumnBands{CnfStyle::kOddVBand, CnfStyle::kEvenVBand};

/// Counts off the rows of a table, or the cells of a row, into alternating bands.
struct Banding {
    std::int32_t size = 0;     ///< 0: there are no bands.
    std::int32_t position = 0; ///< In the band, from 1; 0 outside the bands.
    bool even = false;

    /// Moves to the next row or cell; false when there are no bands.
    bool Advance();

    bool AtBandStart() const { return position <= 1; }
    bool AtBandEnd() const { return position >= size; }
};

/// What a table hands down to each row, and w:tblPrEx may change for one. Lengths are twips.
struct TableProperties {
    static constexpr std::int32_t kDefaultSideMargin = 108;

    Flags<TblLook> look{TblLook::kFirstRow, TblLook::kFirstColumn, TblLook::kNoVBand};
    Justification alignment = Justification::kStart;
    std::int32_t indent = 0;
    WidthRecord width;
    BorderSet borders; ///< Without those of the style.
    CellMarginList margins{kDefaultSideMargin, 0, kDefaultSideMargin, 0};
};

struct RowProperties : TableProperties {
    RowPropertyList own;
    Flags<CnfStyle> regions;
    bool isFirst = false;
    bool isLast = false;
};

struct CellProperties : CellPropertyList {
    Flags<CnfStyle> regions;
    bool isFirst = false;
    bool isLast = false;
};

class TableFormatting {
public:
    /// Gives the table the style that it names, or none for null.
    void ChooseStyle(const StyleRecord* style);

    /// Whether the table has its style, or is known to have none.
    bool StyleChosen() const { return styleChosen_; }

    /// Each starts afresh, from the table's values and those of the style for the regions in which it lies.
    void BeginRow(bool isFirst, bool isLast);
    void BeginCell(bool isFirst, bool isLast);

    void ApplyTableProperties(const TablePropertyList& list);
    void ApplyRowExceptions(const TablePropertyList& list);
    void ApplyRowProperties(const RowPropertyList& list);
    void ApplyCellProperties(const CellPropertyList& list);

    /// For a w:tcMar, whose missing sides are the row's rather than the style's.
    void ResetCellMargins() { cell_.margins = row_.margins; }

    /// Null when the table has none.
    const StyleRecord* Style() const { return style_; }
    const BorderSet& StyleBorders() const { return styleBorders_; }
    bool IsRightToLeft() const { return rightToLeft_; }

    const RowProperties& Row() const { return row_; }
    const CellProperties& Cell() const { return cell_; }
    const Banding& RowBands() const { return rowBands_; }
    const Banding& ColumnBands() const { return columnBands_; }

private:
    void ApplyTableStyle(const StyleRecord& style);
    void ApplyStyleLists(const TableStyleLists& lists);
    void ApplyAllButBorders(const TablePropertyList& list);
    Flags<CnfStyle> FindRowRegions();
    Flags<CnfStyle> FindCellRegions();
    void ApplyRowConditionalFormats();
    void ApplyCellConditionalFormats();

    bool styleChosen_ = false;
    const StyleRecord* style_ = nullptr;
    BorderSet styleBorders_;
    RowPropertyList styleRow_;
    CellPropertyList styleCell_;

    bool rightToLeft_ = false;
    Banding rowBands_;
    Banding columnBands_;

    TableProperties table_;
    RowProperties row_;
    CellProperties cell_;
};

} // namespace zk
