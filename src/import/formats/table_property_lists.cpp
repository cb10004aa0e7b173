/*
 * Fills property lists from the children of table, row and cell property elements. Each list
 * reader resets its list and pushes a handler, which hands the current child to the matching child
 * function; there a switch on the element's name picks the field. Children without a case are
 * ignored, and fields whose element does not occur stay as the reset left them.
 */
#include "import/formats/table_property_lists.h"

#include "import/formats/property_values.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

void ReadBandSize(const SaxCore& sax, std::optional<std::int32_t>& bandSize)
{
    // Zero or a negative size leaves the field as it was, so no band without any rows or columns
    // is stored.
    if (const auto size = sax.ReadIntVal(0); size > 0)
        bandSize = size;
}

} // namespace

// Touches only what the current element describes and clears nothing else, so calls for successive
// children add up in one list.
void ReadTablePropertyChild(SaxCore& sax, TablePropertyList& list)
{
    switch (sax.Element().Transitional()) {
    case w::bidiVisual: list.rightToLeft = sax.ReadOnOffVal(); return;
    case w::jc: return AssignIfSet(list.alignment, sax.ReadEnumVal(kJustifications));
    case w::tblBorders: return ReadBorders(sax, list.borders);
    case w::tblCellMar: return ReadMargins(sax, list.margins);
    case w::tblInd: list.indent = ReadWidth(sax.Current()); return;
    case w::tblW: list.width = ReadWidth(sax.Current()); return;
    case w::tblLook: list.look = ReadTblLookFlags(sax.Current()); return;
    case w::tblStyleColBandSize: return ReadBandSize(sax, list.columnBandSize);
    case w::tblStyleRowBandSize: return ReadBandSize(sax, list.rowBandSize);
    }
}

void ReadRowPropertyChild(const SaxCore& sax, RowPropertyList& list)
{
    switch (sax.Element().Transitional()) {
    case w::cantSplit: list.cantSplit = sax.ReadOnOffVal(); return;
    case w::tblHeader: list.header = sax.ReadOnOffVal(); return;
    case w::gridBefore: return AssignIfSet(list.gridBefore, sax.ReadIntVal(0));
    case w::jc: return AssignIfSet(list.alignment, sax.ReadEnumVal(kJustifications));
    case w::trHeight: list.height = ReadRowHeight(sax.Current()); return;
    case w::wBefore: list.widthBefore = ReadWidth(sax.Current()); return;
    }
}

void ReadCellPropertyChild(SaxCore& sax, CellPropertyList& list)
{
    switch (sax.Element().Transitional()) {
    case w::gridSpan: return AssignIfSet(list.gridSpan, sax.ReadIntVal(0));
    case w::hMerge: return AssignIfSet(list.horizontalMerge, sax.ReadEnumVal(kCellMerges));
    case w::vMerge: return AssignIfSet(list.verticalMerge, sax.ReadEnumVal(kCellMerges));
    case w::shd: return ReadShading(sax.Current(), list.shading);
    case w::tcBorders: return ReadBorders(sax, list.borders);
    case w::tcMar: return ReadMargins(sax, list.margins);
    case w::tcW: list.width = ReadWidth(sax.Current()); return;
    case w::vAlign:
        // Without a value the field stays as it is, while a name that kCellAlignments does not
        // hold counts as top.
        if (const auto name = sax.ReadVal())
            list.verticalAlign = kCellAlignments.Find(*name).value_or(CellAlignment::kTop);
        return;
    }
}

void ReadTablePropertyList(SaxCore& sax, TablePropertyList& list)
{
    // Resetting first keeps the properties of an earlier element from mixing with those of this
    // one.
    list = {};
    // The handler runs after this function has returned and writes through the captured reference,
    // hence the demand on the list's lifetime.
    sax.PushChildHandler([&sax, &list] { ReadTablePropertyChild(sax, list); });
}

void ReadRowPropertyList(SaxCore& sax, RowPropertyList& list)
{
    list = {};
    sax.PushChildHandler([&sax, &list] { ReadRowPropertyChild(sax, list); });
}

void ReadCellPropertyList(SaxCore& sax, CellPropertyList& list)
{
    list = {};
    sax.PushChildHandler([&sax, &list] { ReadCellPropertyChild(sax, list); });
}

} // namespace zk
