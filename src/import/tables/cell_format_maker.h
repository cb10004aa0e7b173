// Turns the properties in force for a cell into the one format that the host keeps for it.
#pragma once

#include "core/stream/table_records.h"

namespace zk {

class HostFormatMaker;
class TableFormatting;
class Theme;
struct RowProperties;

Flags<HostRowFlag> HostRowFlags(const RowProperties& row);

/// For the current cell. Each border is the cell's own, or else that of its regions, its row, its table or the style.
HostCellFormat MakeHostCellFormat(const TableFormatting& formatting, const Theme& theme, const HostFormatMaker& maker);

} // namespace zk
