// Snippets of tables.
#pragma once

#include "support/import.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zk::test {

inline const std::string kMergeDown = "<w:vMerge w:val='restart'/>";
inline const std::string kMergeUp = "<w:vMerge/>";

/// An element whose only attribute is w:val.
inline std::string ValXml(const std::string& name, const std::string& value)
{
    return "<w:" + name + " w:val='" + value + "'/>";
}

inline std::string WidthXml(const std::string& name, long long width, const std::string& type = "dxa")
{
    return "<w:" + name + " w:w='" + std::to_string(width) + "' w:type='" + type + "'/>";
}

inline std::string SpanXml(int columns)
{
    return ValXml("gridSpan", std::to_string(columns));
}

inline std::string CellXml(const std::string& blocks, const std::string& properties = {})
{
    return "<w:tc><w:tcPr>" + properties + "</w:tcPr>" + blocks + "</w:tc>";
}

/// A cell of one plain paragraph.
inline std::string TextCell(std::string_view text, const std::string& properties = {})
{
    return CellXml(TextParagraph(text), properties);
}

inline std::string RowXml(const std::string& cells, const std::string& properties = {})
{
    return "<w:tr><w:trPr>" + properties + "</w:trPr>" + cells + "</w:tr>";
}

/// A row with a cell for each character.
inline std::string TextRow(std::string_view characters, const std::string& properties = {})
{
    std::string cells;
    for (const char character : characters)
        cells += TextCell({&character, 1});
    return RowXml(cells, properties);
}

inline std::string TableXml(std::initializer_list<int> grid, const std::string& rows,
                            const std::string& properties = {})
{
    std::string columns;
    for (const int width : grid)
        columns += "<w:gridCol w:w='" + std::to_string(width) + "'/>";
    return "<w:tbl><w:tblPr>" + properties + "</w:tblPr><w:tblGrid>" + columns + "</w:tblGrid>" + rows + "</w:tbl>";
}

} // namespace zk::test
