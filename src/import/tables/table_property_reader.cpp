/*
 * Gathers the children of a property element in a list and lays the whole list over the
 * TableFormatting when the element ends. Each list is emptied at the start of an element and
 * serves every table, nested ones included, so two elements that share a list must not overlap. A
 * named style does not wait for the end but takes effect at once, which puts it beneath the
 * table's direct properties.
 */
#include "import/tables/table_property_reader.h"

#include "import/formats/property_values.h"
#include "import/formats/style_sheet.h"
#include "import/formats/table_property_lists.h"
#include "import/tables/table_properties.h"
#include "package/xml/sax_core.h"

namespace zk {

void TablePropertyReader::ReadTableProperties(TableFormatting& formatting)
{
    table_ = {};
    // The handlers hold a reference to `formatting`, which must stay in place until the element
    // ends.
    sax_.PushHandlers([this, &formatting] { OnTableProperty(formatting); },
                      [this, &formatting] {
                          // Only now is it certain that no w:tblStyle came. The style has to be in
                          // before the direct properties, or it would override them.
                          ChooseDefaultStyle(formatting);
                          formatting.ApplyTableProperties(table_);
                      });
}

void TablePropertyReader::ChooseDefaultStyle(TableFormatting& formatting) const
{
    if (!formatting.StyleChosen())
        formatting.ChooseStyle(TableStyle(styles_.defaultTableStyle));
}

void TablePropertyReader::ReadTablePropertyExceptions(TableFormatting& formatting)
{
    table_ = {};
    sax_.PushHandlers([this] { ReadTablePropertyChild(sax_, table_); },
                      [this, &formatting] { formatting.ApplyRowExceptions(table_); });
}

void TablePropertyReader::ReadRowProperties(TableFormatting& formatting)
{
    row_ = {};
    sax_.PushHandlers([this] { ReadRowPropertyChild(sax_, row_); },
                      [this, &formatting] { formatting.ApplyRowProperties(row_); });
}

void TablePropertyReader::ReadCellProperties(TableFormatting& formatting)
{
    cell_ = {};
    sax_.PushHandlers([this, &formatting] { OnCellProperty(formatting); },
                      [this, &formatting] { formatting.ApplyCellProperties(cell_); });
}

void TablePropertyReader::OnTableProperty(TableFormatting& formatting)
{
    // Unlike a style, a table can switch bands off with a size of 0.
    switch (sax_.Element().Transitional()) {
    case w::tblStyle: return SetTableStyle(formatting);
    case w::tblStyleColBandSize: return AssignIfSet(table_.columnBandSize, sax_.ReadIntVal(1));
    case w::tblStyleRowBandSize: return AssignIfSet(table_.rowBandSize, sax_.ReadIntVal(1));
    default: return ReadTablePropertyChild(sax_, table_);
    }
}

void TablePropertyReader::OnCellProperty(TableFormatting& formatting)
{
    switch (sax_.Element().Transitional()) {
    case w::hMerge: return ReadMerge(cell_.horizontalMerge);
    case w::vMerge: return ReadMerge(cell_.verticalMerge);
    case w::shd: cell_.shading = ReadShadingAttributes(sax_.Current()); return;
    // The reset acts on the cell in force, and the stated sides follow when w:tcPr ends. If the
    // row has 108 on the left, the style 50, and w:tcMar states only the top, the left becomes
    // 108.
    case w::tcMar: formatting.ResetCellMargins(); return ReadMargins(sax_, cell_.margins);
    default: return ReadCellPropertyChild(sax_, cell_);
    }
}

/// A name that finds no table style leaves the table without one, and without the default one too.
void TablePropertyReader::SetTableStyle(TableFormatting& formatting)
{
    const auto id = sax_.ReadVal();
    formatting.ChooseStyle(TableStyle(id ? styles_.FindStyleById(*id) : kNoStyle));
}

const StyleRecord* TablePropertyReader::TableStyle(StyleIndex index) const
{
    // The test for kNoStyle must come first, as it is no index into the sheet.
    return index != kNoStyle && styles_[index].type == StyleType::kTable ? &styles_[index] : nullptr;
}

void TablePropertyReader::ReadMerge(std::optional<CellMerge>& merge)
{
    // A merge element without a value continues the merge, and an unknown word leaves the property
    // as it was.
    AssignIfSet(merge, kCellMerges.Find(sax_.ReadVal().value_or(u"continue")));
}

} // namespace zk
