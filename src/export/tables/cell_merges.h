// Checks and completes the merges that the host has flagged, so that they can be written as spans and vertical merges.
#pragma once

#include "export/tables/table.h"

#include <deque>

namespace zk::exp {

/// Drops the merges that cannot hold, and marks the cells that are continued below. Raises ErrInternal for a vertical
/// merge that does not line up with the row above.
void MarkMergedCells(CTable& table);

/// The host draws a merged cell in the format of its top cell alone, so the cells below get the sides of that one
/// which they lie on. Their new formats are kept in `formats`.
void CollectVerticalMerges(CTable& table, std::deque<HostCellFormat>& formats);

} // namespace zk::exp
