// The tables of one block as a tree, rebuilt from the host's flat lists of rows.
#pragma once

#include "core/stream/host_block.h"
#include "export/tables/table.h"

#include <deque>
#include <vector>

namespace zk::exp {

class TableModel {
public:
    /// A table in which a section ends is split there: the story writes a section break once it is outside all tables.
    /// Raises ErrInternal for a table without text, for tables that overlap and for merges that do not line up.
    void BuildTableModel(const HostBlock& block);

    /// Stands for the block: its children are the outermost tables.
    const CTable& Root() const { return root_; }

private:
    void AddTable(const HostBlock& block, const HostTableRecord& source);
    std::span<TableCell> CopyTableCells(const HostBlock& block, const HostTableRecord& table);
    void SortTables();
    void SplitAtSectionEnds(std::span<const SectionSpan> sections);
    void LinkTables(std::span<const SectionSpan> sections);

    CTable root_;
    std::vector<CTable> tables_;
    std::vector<TableCell> cells_;
    std::deque<HostCellFormat> mergedFormats_;
};

} // namespace zk::exp
