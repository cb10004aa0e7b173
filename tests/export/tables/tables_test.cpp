#include "support/export.h"
#include "support/table_xml.h"

#include <gtest/gtest.h>

#include <random>

namespace zk::test {
namespace {

using Strings = std::vector<std::string>;
using enum HostMergeFlag;

struct Cell {
    std::uint16_t first;
    std::uint16_t last;
    std::int32_t x = 0;
    std::int32_t width = 1000;
    Flags<HostMergeFlag> merge = {};
    std::uint16_t format = 1;
};

/// One block whose text has a paragraph for each letter, so that the nth lies at the positions 2n - 1 and 2n.
class TableExport : public testing::Test {
protected:
    TableExport() { block.cellFormats.resize(2); }

    void AddTable(std::uint16_t cellsPerRow, const std::vector<Cell>& cells)
    {
        HostTableRecord& table = block.tables.emplace_back();
        table.cellsPerRow = cellsPerRow;
        table.rowCount = Narrow<std::uint16_t>(cells.size() / cellsPerRow);
        for (const Cell& cell : cells)
            table.cells.push_back({cell.first, cell.last, cell.x, cell.width, cell.format, cell.merge, 0});
    }

    Xml Document() const { return Export(stream).Document(); }

    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"a\nb\nc\nd\ne\nf");
};

TEST_F(TableExport, WritesTheTablesPropertiesAndWhereACellDiffers)
{
    HostCellFormat& plain = block.cellFormats[0];
    plain.borderWidths = {10, 20, 0, 30};
    plain.insets = {98, 1, 108, 2};
    HostCellFormat& other = block.cellFormats[1] = plain;
    other.borderWidths = {0, 20, 40, 30};
    other.borderColors.top = 0x0000FF;
    other.shadingColor = 0x00FF00;
    other.verticalAlignment = HostCellAlignment::kCenter;
    other.rowFlags = {HostRowFlag::kCannotSplit, HostRowFlag::kHeader};
    other.rowHeight = 300;
    AddTable(2, {{1, 2, 100, 1000}, {3, 4, 1100, 2000, {}, 2}, {5, 6, 600, 500}, {7, 8, 1100, 1000}});
    const Xml xml = Document();

    EXPECT_EQ(xml.Markup("//w:tblPr"),
              "<w:tblPr><w:tblW w:w='0' w:type='auto'/><w:jc w:val='left'/><w:tblInd w:w='208' w:type='dxa'/>"
              "<w:tblBorders><w:top w:val='single' w:sz='8' w:space='0' w:color='auto'/>"
              "<w:left w:val='single' w:sz='4' w:space='0' w:color='auto'/>"
              "<w:bottom w:val='single' w:sz='12' w:space='0' w:color='auto'/><w:right w:val='none'/>"
              "<w:insideH w:val='single' w:sz='12' w:space='0' w:color='auto'/><w:insideV w:val='none'/>"
              "</w:tblBorders><w:tblLayout w:type='fixed'/><w:tblCellMar><w:top w:w='1' w:type='dxa'/>"
              "<w:left w:w='98' w:type='dxa'/><w:bottom w:w='2' w:type='dxa'/><w:right w:w='148' w:type='dxa'/>"
              "</w:tblCellMar></w:tblPr>");
    EXPECT_EQ(xml.Values("//w:gridCol/@w:w"), (Strings{"500", "500", "1000", "1000"}));
    EXPECT_EQ(xml.Markup("//w:trPr"),
              "<w:trPr><w:cantSplit/><w:tblHeader/><w:trHeight w:val='300' w:hRule='atLeast'/></w:trPr>"
              "<w:trPr><w:gridBefore w:val='1'/><w:wBefore w:w='500' w:type='dxa'/><w:gridAfter w:val='1'/>"
              "<w:wAfter w:w='1000' w:type='dxa'/></w:trPr>");

    EXPECT_EQ(xml.Names("//w:tr[1]/w:tc[1]/w:tcPr/*"),
              (Strings{"w:tcW", "w:gridSpan", "w:shd", "w:tcMar", "w:vAlign"}));
    EXPECT_EQ(xml.Markup("//w:tr[1]/w:tc[1]//w:tcMar/*"),
              "<w:left w:w='108' w:type='dxa'/><w:right w:w='108' w:type='dxa'/>");
    EXPECT_EQ(xml.Markup("//w:tr[1]/w:tc[2]//w:tcBorders/*"),
              "<w:top w:val='single' w:sz='8' w:space='0' w:color='FF0000'/>"
              "<w:right w:val='single' w:sz='16' w:space='0' w:color='auto'/>");
    EXPECT_EQ(xml.Value("//w:tr[1]/w:tc[2]//w:shd/@w:fill"), "00FF00");
    EXPECT_EQ(xml.Value("//w:tr[1]/w:tc[2]//w:vAlign/@w:val"), "center");
}

TEST_F(TableExport, TablesThatTouchStateTheBordersBetweenThem)
{
    AddTable(1, {{1, 2}});
    AddTable(1, {{3, 4}});
    AddTable(1, {{7, 8}});
    const Xml xml = Document();
    EXPECT_EQ(xml.Names("//w:body/*"), (Strings{"w:tbl", "w:tbl", "w:p", "w:tbl", "w:p", "w:p", "w:sectPr"}));
    EXPECT_EQ(xml.Markup("//w:tcBorders/*"), "<w:bottom w:val='nil'/><w:top w:val='nil'/>");
    EXPECT_FALSE(xml.Has("//w:trPr"));
}

TEST_F(TableExport, MergesASpanOfThreeCellsDownward)
{
    block.cellFormats[1].borderWidths = {20, 0, 0, 40};
    const Flags<HostMergeFlag> both{kContinuesLeft, kContinuesAbove};
    AddTable(4, {{1, 2, 0, 300, kContinuedRight, 2},
                 {3, 2, 100, 100, kContinuesLeft},
                 {3, 2, 200, 100, kContinuesLeft},
                 {3, 4, 300},
                 {5, 4, 0, 50, kContinuesAbove},
                 {5, 4, 50, 150, both},
                 {5, 4, 200, 100, both},
                 {5, 6, 300, 1000, both}});
    const Xml xml = Document();

    EXPECT_EQ(xml.Values("//w:tc/w:p"), (Strings{"a", "b", "", "c"}));
    EXPECT_EQ(xml.Values("//w:vMerge/@w:val"), (Strings{"restart", "continue"}));
    EXPECT_EQ(xml.Values("//w:gridSpan/@w:val"), (Strings{"4", "4"}));
    EXPECT_EQ(xml.Values("//w:tcW/@w:w"), (Strings{"300", "1000", "300", "1000"}));
    EXPECT_EQ(xml.Markup("//w:tr[2]/w:tc[1]//w:tcBorders/w:bottom"),
              "<w:bottom w:val='single' w:sz='16' w:space='0' w:color='auto'/>");
}

TEST_F(TableExport, ACellWithoutTextDoesNotTakeThatOfTheNext)
{
    AddTable(2, {{1, 0, 0, 500, kContinuesAbove}, {1, 2, 500}, {3, 2, 0, 500}, {3, 4, 500}});
    const Xml xml = Document();
    EXPECT_EQ(xml.Values("//w:tc/w:p"), (Strings{"", "a", "", "b"}));
    EXPECT_FALSE(xml.Has("//w:vMerge"));
}

TEST_F(TableExport, NestsTablesByTheirPositions)
{
    block.cellFormats[0].insets.left = 108;
    AddTable(2, {{1, 4}, {5, 8, 1000}});
    AddTable(1, {{1, 2}});
    AddTable(1, {{7, 8}});
    AddTable(1, {{7, 8}});
    const Xml xml = Document();

    EXPECT_EQ(xml.Names("//w:body/w:tbl/w:tr/w:tc/*"),
              (Strings{"w:tcPr", "w:tbl", "w:p", "w:tcPr", "w:p", "w:tbl", "w:p"}));
    EXPECT_EQ(xml.Text("//w:tc/w:tbl/w:tr/w:tc/w:tbl//w:t"), "d");
    EXPECT_EQ(xml.Values("//w:tblInd/@w:w"), (Strings{"108", "0", "0", "0"}));
    EXPECT_EQ(xml.Values("//w:body/w:p"), (Strings{"e", "f"}));
}

TEST_F(TableExport, CutsAParagraphInWhichATableStarts)
{
    block = MakeBlock(u"ab\vcd\ne");
    block.cellFormats.resize(1);
    AddTable(1, {{4, 6}});
    const Xml xml = Document();
    EXPECT_EQ(xml.Values("//w:body/w:p"), (Strings{"ab", "e"}));
    EXPECT_EQ(xml.Text("//w:tc//w:t"), "cd");
    EXPECT_FALSE(xml.Has("//w:br"));
}

TEST_F(TableExport, SplitsATableWhereASectionEndsButNotInsideAMerge)
{
    stream.AddSection();
    stream.AddSection();
    block.sectionSpans = {{1, 1, 2}, {2, 3, 12}};
    AddTable(2, {{1, 2}, {3, 4, 1000}, {5, 4, 0, 1000, kContinuesAbove}, {5, 6, 1000}, {7, 8}, {9, 10, 1000}});
    AddTable(1, {{9, 10}});
    const Xml xml = Document();
    EXPECT_EQ(xml.Names("//w:body/*"), (Strings{"w:tbl", "w:p", "w:tbl", "w:p", "w:sectPr"}));
    EXPECT_TRUE(xml.Has("//w:body/w:p[1]/w:pPr/w:sectPr"));
    EXPECT_EQ(xml.Text("//w:body/w:tbl[1]//w:t"), "abc");
    EXPECT_EQ(xml.Text("//w:body/w:tbl[2]//w:tbl//w:t"), "e");
}

TEST_F(TableExport, CompletesATableThatReachesBeyondItsBlock)
{
    AddTable(2, {{9, 500}, {501, 600, 1000}});
    stream.AddBlock(u"next");
    const Xml xml = Document();
    EXPECT_EQ(xml.Count("//w:tc[w:p]"), 2u);
    EXPECT_EQ(xml.Value("//w:body/w:p[last()]"), "next");
}

TEST_F(TableExport, RefusesInconsistentTables)
{
    const auto codeOf = [this](std::uint16_t cellsPerRow, const std::vector<Cell>& cells) {
        block.tables.clear();
        AddTable(1, {{7, 10}});
        AddTable(cellsPerRow, cells);
        return RunExport(stream.Build()).code;
    };
    EXPECT_EQ(codeOf(1, {{1, 2}}), Success);
    EXPECT_EQ(codeOf(1, {}), ErrInternal);
    EXPECT_EQ(codeOf(1, {{0, 2}}), ErrInternal);
    EXPECT_EQ(codeOf(1, {{3, 2}}), ErrInternal);
    EXPECT_EQ(codeOf(1, {{9, 12}}), ErrInternal);
    EXPECT_EQ(codeOf(1, {{1, 2}, {3, 2, 0, 1500, kContinuesAbove}}), ErrInternal);
    EXPECT_EQ(codeOf(1, {{1, 2, 0, 1000, {}, 3}}), ErrBadInput);
}

TEST(TableRoundTrip, NestingIsLimitedButDeep)
{
    const auto nested = [](int depth) {
        std::string body;
        for (int level = 0; level < depth; ++level)
            body += "<w:tbl><w:tr><w:tc>";
        body += TextParagraph("core");
        for (int level = 0; level < depth; ++level)
            body += "<w:p/></w:tc></w:tr></w:tbl>";
        return body;
    };
    EXPECT_EQ(RoundTripBody(nested(300)).Count("//w:tbl"), 300u);
    EXPECT_EQ(RunImport(Docx(nested(10000)).Build()).code, ErrBadDocument);
}

/// Tables of arbitrary spans and merges. A cell that continues no merge holds a "k".
class RandomTables {
public:
    std::string Table(int depth = 0)
    {
        std::string rows;
        for (int row = Below(6); row >= 0; --row) {
            std::string cells;
            for (int cell = Below(5); cell >= 0; --cell)
                cells += Cell(depth);
            rows += RowXml(cells, Below(8) == 0 ? ValXml("gridBefore", "1") : "");
        }
        return TableXml({600, 300 * Below(3), 100, 900 * Below(2), 500}, rows);
    }

    std::size_t keptCells = 0;

private:
    int Below(unsigned limit) { return static_cast<int>(random_() % limit); }

    std::string Cell(int depth)
    {
        const Strings across{"", "", "", ValXml("hMerge", "restart"), "<w:hMerge/>"};
        const Strings down{"", kMergeDown, kMergeUp, kMergeUp};
        std::string properties = SpanXml(1 + Below(4) / 2);
        properties += across[Below(5)];
        properties += down[Below(4)];
        if (properties.find("Merge/>") != std::string::npos)
            return TextCell("x", properties);
        ++keptCells;
        return CellXml(TextParagraph("k") + (depth < 2 && Below(12) == 0 ? Table(depth + 1) + "<w:p/>" : ""),
                       properties);
    }

    std::mt19937 random_{1};
};

TEST(TableRoundTrip, WhateverTheImportMakesOfMergesCanBeExported)
{
    RandomTables tables;
    std::string body;
    for (int count = 0; count < 300; ++count)
        body += tables.Table() + "<w:p/>";
    const Xml xml = RoundTripBody(body);
    EXPECT_EQ(xml.Count("//w:tc/w:p[.//w:t='k']"), tables.keptCells);
    EXPECT_TRUE(xml.Has("//w:vMerge[@w:val='continue']"));
}

} // namespace
} // namespace zk::test
