// Reads the table, row and cell properties of a table style.
#pragma once

#include "import/formats/format_property_list.h"

namespace zk {

class SaxCore;

// Each accepts the current element, whose content replaces `list`. The list must stay in place until the element ends.

void ReadTablePropertyList(SaxCore& sax, TablePropertyList& list); ///< w:tblPr
void ReadRowPropertyList(SaxCore& sax, RowPropertyList& list);     ///< w:trPr
void ReadCellPropertyList(SaxCore& sax, CellPropertyList& list);   ///< w:tcPr

// Their child handlers, which serve the properties of a table itself too.

void ReadTablePropertyChild(SaxCore& sax, TablePropertyList& list);
void ReadRowPropertyChild(const SaxCore& sax, RowPropertyList& list);
void ReadCellPropertyChild(SaxCore& sax, CellPropertyList& list);

} // namespace zk
