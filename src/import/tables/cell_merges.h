// Turns the merges that a document asks for into the host's. It merges downward only within a record, whose rows all
// have equally many cells, so rows are made alike by dividing cells into merged pieces.
#pragma once

#include "core/budget.h"
#include "import/story/text_deletion.h"

#include <vector>

namespace zk {

class CellFormats;
struct CTbl;
struct TableRow;

// Both add the text of the cells that they merge away to `removedText`.

void ResolveHorizontalMerges(TableRow& row, CellFormats& formats, std::vector<TextRange>& removedText);

/// For a table that is laid out. A merge that the host cannot have is dissolved: its cells stay apart, without a border
/// between them. A row of which no cell is left is removed.
void ResolveVerticalMerges(CTbl& table, CellFormats& formats, std::vector<TextRange>& removedText, Budget& budget);

} // namespace zk
