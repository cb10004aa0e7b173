// Writes the properties of one `w:tbl`, its rows and its cells. The host has only cell formats, so the table's borders
// and margins are taken from some of its cells, and each cell states where it differs.
//
// Tables that touch are written as one `w:tbl`, each a part of it. Its look is that of its first part, and its grid has
// the column edges of all the rows written into it, so it is complete only with its last row.
#pragma once

#include "export/tables/table.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <vector>

namespace zk::exp {

class TablePropertiesWriter {
public:
    /// `mayGoOn`: another part may follow `first`.
    TablePropertiesWriter(const CTable& first, bool mayGoOn);

    /// Appends `w:tblPr` and `w:tblGrid` to the `w:tbl`.
    void WriteTableProperties(CQevDomNode tbl, bool isNested);

    /// Its rows are written next; `mayGoOn` as above.
    void BeginPart(const CTable& part, bool mayGoOn);

    // Each appends to the element that it is given: `w:tr` or `w:tc`. They describe the current part.
    void WriteRowProperties(CQevDomNode tr, std::size_t row);
    void WriteCellProperties(CQevDomNode tc, CellPlace place);

    /// The part's last row is written. `goesOn`: the next part follows it in this `w:tbl`.
    void EndPart(bool goesOn);

    /// The last row is written: fills in the grid and what is counted on it.
    void Complete();

    /// Of the cell with those that it spans.
    static std::int64_t CellWidth(const CTable& table, CellPlace place);

private:
    struct Border {
        int size = 0; ///< Eighths of a point; 0 for none.
        Color color = 0;

        bool operator==(const Border&) const = default;
    };

    /// A `w:gridSpan` whose count waits for the grid.
    struct SpanSlot {
        CQevDomNode gridSpan;
        std::int64_t left = 0;
        std::int64_t right = 0;
    };

    /// The room for what a row leaves out of the grid before and after it.
    struct RowSlot {
        CQevDomNode trPr;
        CQevDomNode gridBefore;
        CQevDomNode wBefore;
        CQevDomNode gridAfter;
        CQevDomNode wAfter;
        std::int64_t left = 0;
        std::int64_t right = 0;
    };

    /// The bottom of a cell in a part's last row, which is written or not as the next part follows or not.
    struct PendingBottom {
        CQevDomNode tcBorders;
        CQevDomNode bottom;
        Border border;
        bool isWrittenIfGoesOn = false;
    };

    static Border BorderOf(const TableCell& cell, BoxSide side);
    static void SetBorder(CQevDomNode side, Border border, std::string_view none);

    std::size_t EdgeIndex(std::int64_t x) const;
    void WriteCellBorders(CQevDomNode tcPr, CellPlace place);
    void WriteCellMargins(CQevDomNode tcPr, const HostCellFormat& format) const;

    // The look of the first part.
    HostSides<Border> borders_;
    Border insideH_;
    Border insideV_;
    HostSides<std::int32_t> margins_{};
    std::int32_t firstPadding_ = 0; ///< Of the first cell's text from its left edge.
    bool joinedToPrevious_ = false;

    const CTable* part_ = nullptr;
    bool partMayGoOn_ = false;
    bool isFirstPart_ = true;

    CQevDomNode tblInd_;
    CQevDomNode tblGrid_;
    bool isNested_ = false;
    std::vector<std::int64_t> edges_; ///< Of the grid's columns; ascending and distinct once complete.
    std::vector<SpanSlot> spans_;
    std::vector<RowSlot> rows_;
    std::vector<PendingBottom> pendingBottoms_;
};

} // namespace zk::exp
