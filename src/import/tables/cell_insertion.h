// Makes a row longer without changing how it looks.
#pragma once

#include <cstddef>

namespace zk {

class CellFormats;
struct TableRow;

/// Adds `count` cells without text to the horizontal merge of the cell at `position`, or makes one of it. They take
/// their room from that merge's last cell.
void InsertCells(TableRow& row, std::size_t position, std::size_t count, CellFormats& formats);

} // namespace zk
