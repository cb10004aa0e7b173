// Reads the properties that a document states on a table, a row or a cell.
#pragma once

#include "import/formats/format_property_list.h"

namespace zk {

class SaxCore;
class StyleSheet;
class TableFormatting;
struct StyleRecord;

/// Each operation accepts the current element, and changes `formatting` when that ends.
class TablePropertyReader {
public:
    TablePropertyReader(SaxCore& sax, const StyleSheet& styles) : sax_(sax), styles_(styles) {}

    void ReadTableProperties(TableFormatting& formatting);         ///< w:tblPr
    void ReadTablePropertyExceptions(TableFormatting& formatting); ///< w:tblPrEx
    void ReadRowProperties(TableFormatting& formatting);           ///< w:trPr
    void ReadCellProperties(TableFormatting& formatting);          ///< w:tcPr

    /// Gives a table that has named no style the document's default one. Call it before the table's own properties.
    void ChooseDefaultStyle(TableFormatting& formatting) const;

private:
    void OnTableProperty(TableFormatting& formatting);
    void OnCellProperty(TableFormatting& formatting);
    void SetTableStyle(TableFormatting& formatting);
    const StyleRecord* TableStyle(StyleIndex index) const; ///< Null unless it is a table style.
    void ReadMerge(std::optional<CellMerge>& merge);

    SaxCore& sax_;
    const StyleSheet& styles_;

    TablePropertyList table_;
    RowPropertyList row_;
    CellPropertyList cell_;
};

} // namespace zk
