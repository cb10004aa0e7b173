// Writes the properties of one table, its rows and its cells. The host has only cell formats, so the table's borders
// and margins are taken from some of its cells, and each cell states where it differs.
#pragma once

#include "export/tables/table.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <vector>

namespace zk::exp {

class TablePropertiesWriter {
public:
    explicit TablePropertiesWriter(const CTable& table);

    // Each appends to the element that it is given: `w:tbl`, `w:tr` or `w:tc`.
    void WriteTableProperties(CQevDomNode tbl, bool isNested) const;
    void WriteTableGrid(CQevDomNode tbl) const;
    void WriteRowProperties(CQevDomNode tr, std::size_t row) const;
    void WriteCellProperties(CQevDomNode tc, CellPlace place) const;

    /// Of the cell with those that it spans.
    std::int64_t CellWidth(CellPlace place) const;

private:
    struct Border {
        int size = 0; ///< Eighths of a point; 0 for none.
        Color color = 0;

        bool operator==(const Border&) const = default;
    };

    static Border BorderOf(const TableCell& cell, BoxSide side);
    static void WriteBorder(CQevDomNode parent, NameToken name, Border border, std::string_view none);

    void FindEdges();
    void FindBordersAndMargins();
    std::size_t EdgeIndex(std::int64_t x) const;
    void WriteCellBorders(CQevDomNode tcPr, CellPlace place) const;
    void WriteCellMargins(CQevDomNode tcPr, const HostCellFormat& format) const;

    const CTable& table_;
    std::vector<std::int64_t> edges_; ///< Of the grid's columns: ascending and distinct.
    HostSides<Border> borders_;
    Border insideH_;
    Border insideV_;
    HostSides<std::int32_t> margins_{};
};

} // namespace zk::exp
