// Fits rows into the grid of their table as they are read, and in the end gives each cell its position and width.
#pragma once

#include <cstdint>

namespace zk {

class CellFormats;
class TableGrid;
struct CTbl;
struct RowProperties;
struct TableRow;

/// Gives the cells their grid columns, and lets the grid grow to the widths that they prefer.
void FitRowIntoGrid(TableRow& row, TableGrid& grid, const RowProperties& properties, std::int32_t availableWidth);

/// A nested table is made to fit its cell, which must be laid out already; `availableWidth` is for any other.
void LayOutCells(CTbl& table, CellFormats& formats, std::int32_t availableWidth);

} // namespace zk
