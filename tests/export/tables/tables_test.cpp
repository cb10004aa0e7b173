/*
 * Checks how the tables of a host stream become w:tbl elements, and what is left of a document's
 * tables after import and export. The TableExport tests fill one shared block through AddTable,
 * export it with Document() and query the XML, so positions and format numbers have to suit that
 * block's text and formats. The TableRoundTrip tests start from document XML and send it through
 * an import and, where that succeeds, an export, often twice by way of AfterTwoTrips. CellPlaces
 * measures cells from the resulting grid, and RandomTables supplies mixed spans and merges from a
 * fixed seed.
 */
#include "support/export.h"
#include "support/fields.h"
#include "support/table_xml.h"

#include <gtest/gtest.h>

#include <random>

namespace zk::test {
namespace {

using Strings = std::vector<std::string>;
using enum HostMergeFlag;

// A cell as the tests write it. The positions are inclusive and count from 1 within the block; a
// first that is one more than last, as in {3, 2}, is a cell without text. x and width are in
// twips. format counts from 1, so the default 1 means cellFormats[0] and 2 means cellFormats[1].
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

    void AddTable(std::uint16_t cellsPerRow, const std::vector<Cell>& cells) { AddTable(block, cellsPerRow, cells); }

    // Takes the cells row by row and derives the row count: eight cells at four a row make two
    // rows. An empty list gives a table of no rows, which one test needs. cellsPerRow must not be
    // 0, as it divides. The record wants the format before the merge flags, unlike Cell.
    static void AddTable(HostBlock& to, std::uint16_t cellsPerRow, const std::vector<Cell>& cells)
    {
        HostTableRecord& table = to.tables.emplace_back();
        table.cellsPerRow = cellsPerRow;
        table.rowCount = Narrow<std::uint16_t>(cells.size() / cellsPerRow);
        for (const Cell& cell : cells)
            table.cells.push_back({cell.first, cell.last, cell.x, cell.width, cell.format, cell.merge, 0});
    }

    Xml Document() const { return Export(stream).Document(); }

    StreamBuilder stream;
    // Bound to a block inside stream, so it has to be declared after it. Assigning to block
    // replaces that block's whole content, its cell formats included, which is why tests that do
    // so resize cellFormats again.
    HostBlock& block = stream.AddBlock(u"a\nb\nc\nd\ne\nf");
};

TEST_F(TableExport, WritesTheTablesPropertiesAndWhereACellDiffers)
{
    HostCellFormat& plain = block.cellFormats[0];
    // The order is left, top, right, bottom, for the insets too. Widths are twips and w:sz counts
    // eighths of a point, so 10, 20 and 30 become 4, 8 and 12, and 0 becomes none.
    plain.borderWidths = {10, 20, 0, 30};
    plain.insets = {98, 1, 108, 2};
    HostCellFormat& other = block.cellFormats[1] = plain;
    other.borderWidths = {0, 20, 40, 30};
    other.borderColors.top = 0x0000FF;
    other.shadingColor = 0x00FF00;
    other.verticalAlignment = HostCellAlignment::kCenter;
    other.rowFlags = {HostRowFlag::kCannotSplit, HostRowFlag::kHeader};
    other.rowHeight = 300;
    // The row edges 100, 1100, 3100 and 600, 1100, 2100 together cut the grid into 500, 500, 1000
    // and 1000. The second row therefore skips one column of 500 before it and one of 1000 after
    // it. The row flags and height stand in the second cell's format alone and still hold for the
    // whole first row.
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
    // A written margin is the inset plus the cell's own border on that side: 98 + 10 and 108 + 0
    // here. The table's 98 and 148 fit the other format, 98 + 0 and 108 + 40. The indent of 208 is
    // x 100 plus this cell's 108.
    EXPECT_EQ(xml.Markup("//w:tr[1]/w:tc[1]//w:tcMar/*"),
              "<w:left w:w='108' w:type='dxa'/><w:right w:w='108' w:type='dxa'/>");
    EXPECT_EQ(xml.Markup("//w:tr[1]/w:tc[2]//w:tcBorders/*"),
              "<w:top w:val='single' w:sz='8' w:space='0' w:color='FF0000'/>"
              "<w:right w:val='single' w:sz='16' w:space='0' w:color='auto'/>");
    EXPECT_EQ(xml.Value("//w:tr[1]/w:tc[2]//w:shd/@w:fill"), "00FF00");
    EXPECT_EQ(xml.Value("//w:tr[1]/w:tc[2]//w:vAlign/@w:val"), "center");
}

TEST_F(TableExport, TablesThatTouchAreWrittenAsOneWithTheGridOfAllTheirRows)
{
    HostCellFormat& plain = block.cellFormats[0];
    plain.borderWidths = {10, 10, 10, 10};
    HostCellFormat& other = block.cellFormats[1] = plain;
    other.borderWidths = {20, 20, 20, 20};
    other.borderColors = {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF};
    other.insets.left = 50;
    AddTable(1, {{1, 2, 0, 3000}});
    AddTable(2, {{3, 4, 500, 1000, {}, 2}, {5, 6, 1500, 1500, {}, 2}});
    // The edges of the three tables are 0, 500, 1000, 1500, 2000 and 3000, which gives five
    // columns. The first row spans all five, and the last cell, from 2000 to 3000, covers one and
    // so has no gridSpan.
    AddTable(3, {{7, 8, 0, 1000}, {9, 10, 1000, 1000}, {11, 12, 2000, 1000}});
    const Xml xml = Document();

    EXPECT_EQ(xml.Names("//w:body/*"), (Strings{"w:tbl", "w:sectPr"}));
    EXPECT_EQ(xml.Values("//w:tr"), (Strings{"a", "bc", "def"}));
    EXPECT_EQ(xml.Values("//w:gridCol/@w:w"), (Strings{"500", "500", "500", "500", "1000"}));
    EXPECT_EQ(xml.Values("//w:tr/w:tc/w:tcPr/w:gridSpan/@w:val"), (Strings{"5", "2", "2", "2", "2"}));
    EXPECT_EQ(xml.Markup("//w:trPr"), "<w:trPr><w:gridBefore w:val='1'/><w:wBefore w:w='500' w:type='dxa'/></w:trPr>");

    // The look is the first table's. The second states its own, and the third only where it has cells that the
    // first has not.
    EXPECT_FALSE(xml.Has("//w:tr[1]//w:tcBorders"));
    EXPECT_EQ(xml.Markup("//w:tr[2]/w:tc[1]//w:tcBorders/*"),
              "<w:top w:val='single' w:sz='8' w:space='0' w:color='FF0000'/>"
              "<w:left w:val='single' w:sz='8' w:space='0' w:color='FF0000'/>"
              "<w:bottom w:val='single' w:sz='8' w:space='0' w:color='FF0000'/>"
              "<w:right w:val='single' w:sz='8' w:space='0' w:color='FF0000'/>");
    EXPECT_EQ(xml.Markup("//w:tr[2]/w:tc[1]//w:tcMar/*"),
              "<w:left w:w='70' w:type='dxa'/><w:right w:w='20' w:type='dxa'/>");
    // These are the inner edges: right of the first cell, both sides of the second, left of the
    // third. The one-cell first table has no such edges to state.
    EXPECT_EQ(xml.Names("//w:tr[3]//w:tcBorders/*"), (Strings{"w:right", "w:left", "w:right", "w:left"}));
}

TEST_F(TableExport, TablesThatTouchStayApartWhereASectionEndsOrAHeaderFollows)
{
    stream.AddSection();
    stream.AddSection();
    const auto bodyOf = [this](bool sectionEnds, bool header) {
        // The calls share the block, so the tables and the header flag are set anew each time.
        // Without sectionEnds the first section runs to position 6, past both tables; with it, the
        // section ends at 2, between them.
        block.tables.clear();
        block.sectionSpans = {{1, 1, sectionEnds ? 2u : 6u}, {2, sectionEnds ? 3u : 7u, 12}};
        block.cellFormats[1].rowFlags = header ? Flags{HostRowFlag::kHeader} : Flags<HostRowFlag>{};
        AddTable(1, {{1, 2}});
        AddTable(1, {{3, 4, 0, 1000, {}, 2}});
        return Document().Names("//w:body/*");
    };
    EXPECT_EQ(bodyOf(false, false), (Strings{"w:tbl", "w:p", "w:p", "w:p", "w:p", "w:p", "w:sectPr"}));
    EXPECT_EQ(bodyOf(true, false), (Strings{"w:tbl", "w:p", "w:tbl", "w:p", "w:p", "w:p", "w:p", "w:sectPr"}));
    EXPECT_EQ(bodyOf(false, true), (Strings{"w:tbl", "w:tbl", "w:p", "w:p", "w:p", "w:p", "w:p", "w:sectPr"}));
    // Exports once more what the last call of bodyOf left behind, a header row in the second
    // table, so that call has to stay last.
    const Xml xml = Document();
    EXPECT_EQ(xml.Markup("//w:tbl[1]//w:tcBorders/*"), "<w:bottom w:val='nil'/>");
}

TEST_F(TableExport, MergesASpanOfThreeCellsDownward)
{
    // The two rows cut the merged area differently, at 100 and 200 above and at 50 and 200 below,
    // so 0 to 300 covers four grid columns in both. The first cell already has the full width of
    // 300, while the lower three add up to it. The last cell carries both flags too, yet comes out
    // as a cell of its own with the text c.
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
    // The lower cells use format 1, which has no border. The 40 comes from the cell where the
    // merge starts, whose bottom edge lies here.
    EXPECT_EQ(xml.Markup("//w:tr[2]/w:tc[1]//w:tcBorders/w:bottom"),
              "<w:bottom w:val='single' w:sz='16' w:space='0' w:color='auto'/>");
}

TEST_F(TableExport, ACellWithoutTextDoesNotTakeThatOfTheNext)
{
    // The cells {1, 0} and {3, 2} are empty and share their first position with the cell after
    // them, which gets the text. The first claims to continue a cell above, but in the top row
    // there is none, so no w:vMerge is written.
    AddTable(2, {{1, 0, 0, 500, kContinuesAbove}, {1, 2, 500}, {3, 2, 0, 500}, {3, 4, 500}});
    const Xml xml = Document();
    EXPECT_EQ(xml.Values("//w:tc/w:p"), (Strings{"", "a", "", "b"}));
    EXPECT_FALSE(xml.Has("//w:vMerge"));
}

TEST_F(TableExport, NestsTablesByTheirPositions)
{
    block.cellFormats[0].insets.left = 108;
    // Tables nest by range: {1, 2} lies in the first cell and {7, 8} in the second, and of two
    // equal ranges the later record goes inside the earlier. The w:p after the table with d is
    // there because a cell must end with a paragraph. Only the outer table is indented by its
    // inset.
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
    // Position 3 is the line break, so the table starts in the middle of a paragraph. The break
    // turns into the cut between the two and no w:br remains.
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
    // The first section ends at 2, inside the first row, whose left cell is merged with the one
    // below. The split thus waits until after the second row: a, b and c stay together, and the
    // nested table goes with e into the second part.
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
    // The block's text ends at 12. The first cell runs past it and the second starts beyond it,
    // and still both get a paragraph, while the next block keeps its text.
    AddTable(2, {{9, 500}, {501, 600, 1000}});
    stream.AddBlock(u"next");
    const Xml xml = Document();
    EXPECT_EQ(xml.Count("//w:tc[w:p]"), 2u);
    EXPECT_EQ(xml.Value("//w:body/w:p[last()]"), "next");
}

TEST_F(TableExport, ATableThatEndsItsBlockGoesOnInTheNextOneOfItsSection)
{
    stream.AddSection();
    stream.AddSection();
    block = MakeBlock(u"a\nb\n");
    block.cellFormats.resize(2);
    block.sectionSpans = {{1, 1, 5}};
    // The two tables fill positions 1 to 4 and leave the closing mark at 5, so nothing parts them
    // from the next block, where positions start at 1 again. bodyOf then varies what decides: the
    // section and the header flag of the next block's table.
    AddTable(1, {{1, 2}});
    AddTable(1, {{3, 4}});
    HostBlock& next = stream.AddBlock(u"c\nd");
    next.cellFormats.resize(1);
    AddTable(next, 1, {{1, 2}});

    const auto bodyOf = [&](std::uint16_t section, bool header) {
        next.sectionSpans = {{section, 1, 4}};
        next.cellFormats[0].rowFlags = header ? Flags{HostRowFlag::kHeader} : Flags<HostRowFlag>{};
        const Xml xml = Document();
        Strings body = xml.Names("//w:body/*");
        for (const std::string& table : xml.Values("//w:body/w:tbl"))
            body.push_back(table);
        return body;
    };
    EXPECT_EQ(bodyOf(1, false), (Strings{"w:tbl", "w:p", "w:sectPr", "abc"}));
    EXPECT_EQ(bodyOf(2, false), (Strings{"w:tbl", "w:p", "w:tbl", "w:p", "w:sectPr", "ab", "c"}));
    EXPECT_EQ(bodyOf(1, true), (Strings{"w:tbl", "w:tbl", "w:p", "w:sectPr", "ab", "c"}));
}

TEST_F(TableExport, ATableThatSeemsToEndItsBlockEndsWhereMoreOfTheBlockFollows)
{
    // A damaged stream: the block's text ends with the table, and yet an empty paragraph stands between them and the
    // block's closing mark.
    stream.AddSection();
    block = MakeBlock(u"a\n");
    block.cellFormats.resize(1);
    block.sectionSpans = {{1, 1, 3}};
    AddTable(1, {{1, 2}});
    // Puts a copy of the closing paragraph before it. Without this, the two tables would be
    // joined, being in one section with no header.
    block.paragraphs.insert(block.paragraphs.end() - 1, block.paragraphs.back());
    HostBlock& next = stream.AddBlock(u"c\nd");
    next.cellFormats.resize(1);
    next.sectionSpans = {{1, 1, 4}};
    AddTable(next, 1, {{1, 2}});

    const Xml xml = Document();
    EXPECT_EQ(xml.Names("//w:body/*"), (Strings{"w:tbl", "w:p", "w:tbl", "w:p", "w:sectPr"}));
    EXPECT_EQ(xml.Values("//w:body/w:tbl"), (Strings{"a", "c"}));
}

TEST_F(TableExport, RefusesInconsistentTables)
{
    // Each call starts with a table at 7 to 10. Refused are a table without rows, a position 0, a
    // table without text, a range 9 to 12 that overlaps 7 to 10 without lying inside it, and a
    // continuation 1500 wide under a cell of 1000. A format number past the two formats has its
    // own code. The records need not follow the text, as {1, 2} after {7, 10} succeeds.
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
        // Loops build the nesting from both sides, and the empty paragraph before each closing tag
        // is the one a cell has to end with.
        body += TextParagraph("core");
        for (int level = 0; level < depth; ++level)
            body += "<w:p/></w:tc></w:tr></w:tbl>";
        return body;
    };
    EXPECT_EQ(RoundTripBody(nested(300)).Count("//w:tbl"), 300u);
    EXPECT_EQ(RunImport(Docx(nested(10000)).Build()).code, ErrBadDocument);
}

// The second trip reads what the first export wrote, so a table that the first changes or breaks
// up shows here.
Xml AfterTwoTrips(const std::string& body)
{
    return XmlPackage(RoundTripBytes(RoundTripBytes(Docx(body).Build()))).Document();
}

TEST(TableRoundTrip, ATableWhoseRowsAreHeldApartComesBackAsOne)
{
    const std::string plain = TextRow("abc") + TextRow("def") + TextRow("ghi");
    const std::string merged = RowXml(TextCell("a", kMergeDown) + TextCell("b")) +
                               RowXml(TextCell("", kMergeUp) + TextCell("c")) + TextRow("de") + TextRow("fg");
    const std::string nested = TableXml({1000}, TextRow("n") + TextRow("o") + TextRow("p"));
    std::string longRows;
    for (int row = 0; row < 100; ++row)
        longRows += RowXml(TextCell(std::string(300, 'x')));
    // The order matters, since the checks after the loop pick the merged case by 1 and the nested
    // one by 2. rows counts the outer table's alone. The paragraph "after" must be the body's
    // second, which shows that nothing was left between the table and it.
    const struct {
        std::string name;
        std::string body;
        std::size_t rows;
    } cases[] = {
        {"three by three", TableXml({900, 900, 900}, plain), 3},
        {"merged down", TableXml({900, 900}, merged), 4},
        {"nested", TableXml({2000, 900}, RowXml(CellXml(nested + "<w:p/>") + TextCell("q")) + TextRow("rs")), 2},
        {"longer than a block", TableXml({900}, longRows), 100},
    };
    for (const auto& [name, body, rows] : cases) {
        const Xml xml = AfterTwoTrips(TextParagraph("before") + body + TextParagraph("after"));
        EXPECT_EQ(xml.Count("//w:body/w:tbl"), 1u) << name;
        EXPECT_EQ(xml.Count("//w:body/w:tbl/w:tr"), rows) << name;
        EXPECT_EQ(xml.Value("//w:body/w:p[2]"), "after") << name;
    }
    const Xml xml = AfterTwoTrips(cases[2].body);
    EXPECT_EQ(xml.Values("//w:tc/w:tbl/w:tr"), (Strings{"n", "o", "p"}));
    EXPECT_EQ(AfterTwoTrips(cases[1].body).Values("//w:vMerge/@w:val"), (Strings{"restart", "continue"}));
}

TEST(TableRoundTrip, MarksWhereABlockEndsWithATableStandAfterItUnlessItGoesOn)
{
    // The host cuts the story at the end of the table, or inside it; the table ends the first block either way.
    for (const int rows : {10, 30}) {
        std::string table;
        for (int row = 0; row < rows; ++row)
            table += RowXml(TextCell("r" + std::string(1000, 'x')) + TextCell("y"));
        const std::string after = "<w:p><w:permStart w:id='9' w:edGrp='everyone'/>" +
                                  BookmarkXml(8, "after", "<w:r><w:t>after</w:t></w:r>") +
                                  "<w:permEnd w:id='9'/></w:p>";
        std::string body = TextParagraph(std::string(5000, 's')) + "<w:bookmarkStart w:id='7' w:name='around'/>" +
                           TableXml({1500, 1500}, table) + "<w:bookmarkEnd w:id='7'/>" + after;
        for (int paragraph = 0; paragraph < 30; ++paragraph)
            body += TextParagraph(std::string(900, 'z'));
        const Xml xml = AfterTwoTrips(body);

        EXPECT_EQ(xml.Count("//w:body/w:tbl/w:tr"), static_cast<std::size_t>(rows)) << rows;
        const Strings blocks = xml.Names("//w:body/*");
        const auto tbl = std::ranges::find(blocks, "w:tbl");
        // An ASSERT, because the next line reads up to tbl + 4 and would run past the end if the
        // table were missing or too little followed. The three marks are sorted, so their order
        // among themselves is left open.
        ASSERT_GE(std::distance(tbl, blocks.end()), 4) << rows;
        Strings marks(tbl + 1, tbl + 4);
        std::ranges::sort(marks);
        EXPECT_EQ(marks, (Strings{"w:bookmarkEnd", "w:bookmarkStart", "w:permStart"})) << rows;
        EXPECT_EQ(xml.Names("//w:tbl/*").back(), "w:tr") << rows;
    }
}

TEST(TableRoundTrip, ABlockControlKeepsTouchingTablesApartAndARowControlStandsInTheTable)
{
    const auto control = [](const std::string& content) {
        return "<w:sdt><w:sdtPr><w:tag w:val='t'/></w:sdtPr><w:sdtContent>" + content + "</w:sdtContent></w:sdt>";
    };
    const auto table = [](const std::string& rows) { return TableXml({900}, rows); };
    const std::pair<std::string, Strings> cases[] = {
        {table(TextRow("a")) + control(table(TextRow("b"))), {"w:tbl", "w:sdt"}},
        {control(table(TextRow("a"))) + table(TextRow("b")), {"w:sdt", "w:tbl"}},
        {table(TextRow("a") + control(TextRow("b")) + TextRow("c")), {"w:tbl"}},
    };
    for (const auto& [body, outline] : cases) {
        const Xml xml = AfterTwoTrips(body + TextParagraph("after"));
        Strings blocks = xml.Names("//w:body/*");
        // Leaves just the tables and controls, so the outline shows whether two tables were joined
        // or a control moved out of its table.
        std::erase_if(blocks, [](const std::string& name) { return name == "w:p" || name == "w:sectPr"; });
        EXPECT_EQ(blocks, outline) << body;
    }
    EXPECT_EQ(AfterTwoTrips(cases[2].first).Values("//w:tbl/w:sdt/w:sdtContent/w:tr"), (Strings{"b"}));
}

/// The left edge and width of each cell, row by row, from the grid: "left+width".
Strings CellPlaces(const Xml& xml)
{
    // Running sums of the grid: 1500, 1000 and 2500 give the edges 0, 1500, 2500 and 5000, so a
    // cell from column 1 to 3 is "1500+3500". The grids of several tables would run together here,
    // hence this suits a body with one table. at() throws when a span leaves the grid.
    std::vector<int> edges{0};
    for (const std::string& width : xml.Values("//w:body/w:tbl/w:tblGrid/w:gridCol/@w:w"))
        edges.push_back(edges.back() + std::stoi(width));
    Strings places;
    for (std::size_t row = 1; row <= xml.Count("//w:body/w:tbl/w:tr"); ++row) {
        const std::string tr = "//w:body/w:tbl/w:tr[" + std::to_string(row) + "]";
        const std::string before = xml.Value(tr + "/w:trPr/w:gridBefore/@w:val");
        std::size_t column = before == "(none)" ? 0 : std::stoul(before);
        for (std::size_t cell = 1; cell <= xml.Count(tr + "/w:tc"); ++cell) {
            const std::string span = xml.Value(tr + "/w:tc[" + std::to_string(cell) + "]/w:tcPr/w:gridSpan/@w:val");
            const std::size_t end = column + (span == "(none)" ? 1 : std::stoul(span));
            places.push_back(std::to_string(edges.at(column)) + "+" + std::to_string(edges.at(end) - edges[column]));
            column = end;
        }
    }
    return places;
}

TEST(TableRoundTrip, RowsOfOtherCellsKeepTheirPlacesAndBorders)
{
    const std::string red = "<w:tcBorders><w:top w:val='single' w:sz='12' w:color='FF0000'/></w:tcBorders>";
    const std::string body = TableXml(
        {1500, 1000, 2500},
        RowXml(TextCell("a", SpanXml(3))) + RowXml(TextCell("b") + TextCell("c", SpanXml(2))) +
            RowXml(TextCell("d", red) + TextCell("e", red), ValXml("gridBefore", "1") + WidthXml("wBefore", 1500)),
        "<w:tblBorders><w:top w:val='single' w:sz='4'/><w:insideH w:val='single' w:sz='4'/></w:tblBorders>");
    const Xml xml = AfterTwoTrips(body);

    EXPECT_EQ(xml.Count("//w:body/w:tbl"), 1u);
    EXPECT_EQ(CellPlaces(xml), (Strings{"0+5000", "0+1500", "1500+3500", "1500+1000", "2500+2500"}));
    EXPECT_EQ(xml.Values("//w:tr[3]/w:tc/w:tcPr/w:tcBorders/w:top/@w:color"), (Strings{"FF0000", "FF0000"}));
    // The second row's upper line comes from the table's insideH, so its cells must not state a
    // border of their own.
    EXPECT_FALSE(xml.Has("//w:tr[2]//w:tcBorders/w:top"));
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
    // From 0 to limit - 1. The engine's sequence is fixed by the standard and the remainder adds
    // nothing that varies between libraries, so the same tables arise on each run.
    int Below(unsigned limit) { return static_cast<int>(random_() % limit); }

    std::string Cell(int depth)
    {
        const Strings across{"", "", "", ValXml("hMerge", "restart"), "<w:hMerge/>"};
        const Strings down{"", kMergeDown, kMergeUp, kMergeUp};
        // One column or two, evenly. Five such cells can claim ten columns of a grid that has
        // five, so rows also run past it.
        std::string properties = SpanXml(1 + Below(4) / 2);
        properties += across[Below(5)];
        properties += down[Below(4)];
        // Finds an element that closes right after its name, as w:hMerge without a value does, but
        // not the restart form. Such a cell holds x and stays out of keptCells.
        if (properties.find("Merge/>") != std::string::npos)
            return TextCell("x", properties);
        ++keptCells;
        // Nested tables stop at depth 2, which bounds the recursion.
        return CellXml(TextParagraph("k") + (depth < 2 && Below(12) == 0 ? Table(depth + 1) + "<w:p/>" : ""),
                       properties);
    }

    std::mt19937 random_{1};
};

TEST(TableRoundTrip, WhateverTheImportMakesOfMergesCanBeExported)
{
    RandomTables tables;
    std::string body;
    // The empty paragraph keeps neighbouring tables from touching and being joined.
    for (int count = 0; count < 300; ++count)
        body += tables.Table() + "<w:p/>";
    const Xml xml = RoundTripBody(body);
    EXPECT_EQ(xml.Count("//w:tc/w:p[.//w:t='k']"), tables.keptCells);
    // Shows that merges did come through, so that the count above was not reached without them.
    EXPECT_TRUE(xml.Has("//w:vMerge[@w:val='continue']"));
}

} // namespace
} // namespace zk::test
