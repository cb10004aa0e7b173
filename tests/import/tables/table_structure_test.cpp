/*
 * Checks how tables become host records: which rows share a record, where each cell starts, how
 * wide it is, how it is merged and what text it holds. Describe and RecordsOf turn decoded tables
 * into short strings, and Check imports each body on a page of known width and compares these
 * strings with the expected ones. The later tests look at the stream itself: at the cuts between
 * blocks, a table in a header, the ranges of column permissions, and the time that an import
 * takes.
 */
#include "support/system.h"
#include "support/table_xml.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

using Records = std::vector<std::string>;

/// A cell as `text@x+width`, then `<`, `>` and `^` for its merge bits. A paragraph mark inside it shows as `.`.
std::string Describe(const HostBlock& block, const HostTableCell& cell)
{
    std::string text;
    for (const char16_t unit : TextOf(block, cell))
        text += unit == u'\n' ? '.' : static_cast<char>(unit);
    // Drops the mark that ends the cell, so two paragraphs read b.c. A cell that holds just a mark
    // keeps it and reads as a dot, while a cell merged into another has no text and shows nothing
    // before the @.
    if (text.size() > 1)
        text.pop_back();
    text += "@" + std::to_string(cell.x) + "+" + std::to_string(cell.width);
    // The bits are independent: a cell in the middle of a merge across shows both < and >.
    text += cell.merge.Has(HostMergeFlag::kContinuesLeft) ? "<" : "";
    text += cell.merge.Has(HostMergeFlag::kContinuedRight) ? ">" : "";
    return text + (cell.merge.Has(HostMergeFlag::kContinuesAbove) ? "^" : "");
}

/// Each table record, with " / " between its rows.
Records RecordsOf(const DecodedStory& story)
{
    Records records;
    for (const HostBlock& block : story.blocks) {
        for (const HostTableRecord& table : block.tables) {
            std::string& record = records.emplace_back();
            // A multiple of cellsPerRow starts a new row, but index 0 is tested first so that a
            // record has no leading separator. One cellsPerRow serves the whole record, so its
            // rows must all have the same number of cells.
            for (std::size_t index = 0; index < table.cells.size(); ++index)
                record += (index == 0                  ? ""
                           : index % table.cellsPerRow ? " "
                                                       : " / ") +
                          Describe(block, table.cells[index]);
        }
    }
    return records;
}

// The name is shown when the case fails. An empty list of records means that the body must leave
// no table at all.
struct Case {
    const char* name;
    std::string body;
    Records records;
};

void Check(const std::vector<Case>& cases)
{
    // The page is 12000 wide with margins of 1000, which leaves 10000 for text. Percentages,
    // alignment and right-to-left positions in the cases are all reckoned from this.
    const std::string page =
        "<w:sectPr><w:pgSz w:w='12000' w:h='16000'/><w:pgMar w:left='1000' w:right='1000'/></w:sectPr>";
    for (const Case& test : cases)
        EXPECT_EQ(RecordsOf(ImportBody(test.body + "<w:p/>" + page)), test.records) << test.name;
}

// The first cell of a merge across states restart; those after it have the bare element, which
// continues the merge.
const std::string kMergeRight = ValXml("hMerge", "restart");
const std::string kMergeLeft = "<w:hMerge/>";

// A column that the grid lacks is 283 wide, so a span over 100, 200 and one more gives 583.
// Percentages count fiftieths of a percent: 2500 is half of the page's 10000, and 1000 is a fifth
// of those 5000. Under a table width of 5000, cells of 3000 and 4000 end as 1744 and 3256: they
// fill the limit exactly, but not in the ratio 3 to 4.
TEST(TableImport, LaysCellsOutOnTheGrid)
{
    // A stated width can widen a column but not narrow it: d asks for 50 and stays at 200.
    const auto wide = [](const char* text, int width) { return TextCell(text, WidthXml("tcW", width)); };
    // Centred, 4000 starts at (10000 - 4000) / 2 = 3000, and right to left with an indent of 500
    // at 5500. From the left, an indent loses the cell margin of 108, so 508 gives 400, and a
    // position below 0 is held at 0. A w:gridBefore beyond the grid does not shift the cell, which
    // then takes all 300. Huge spans are cut down: b asks for nine columns and gets 283, the width
    // of one.
    Check({
        {"a record for each row",
         TableXml({2000, 3000}, TextRow("ab") + RowXml(TextCell("c", SpanXml(2)))),
         {"a@0+2000 b@2000+3000", "c@0+5000"}},
        {"columns that the grid lacks",
         TableXml({100, 200}, RowXml(TextCell("a", SpanXml(3)) + TextCell("b", SpanXml(2) + WidthXml("tcW", 1200)))),
         {"a@0+583 b@583+1200"}},
        {"a later row widens a column",
         TableXml({100, 200}, TextRow("ab") + RowXml(wide("c", 500) + wide("d", 50))),
         {"a@0+500 b@500+200", "c@0+500 d@500+200"}},
        {"the table's width is a limit",
         TableXml({}, RowXml(wide("a", 3000) + wide("b", 4000)), WidthXml("tblW", 5000)),
         {"a@0+1744 b@1744+3256"}},
        {"percentages",
         TableXml({1, 1}, RowXml(TextCell("a", WidthXml("tcW", 1000, "pct")) + TextCell("b")),
                  WidthXml("tblW", 2500, "pct")),
         {"a@0+1000 b@1000+1"}},
        {"columns before a row",
         TableXml({100, 200}, TextRow("a", ValXml("gridBefore", "1") + WidthXml("wBefore", 400))),
         {"a@400+200"}},
        {"more of them than there are", TableXml({100, 200}, TextRow("a", ValXml("gridBefore", "3"))), {"a@0+300"}},
        {"a width before without columns", TableXml({100}, TextRow("a", WidthXml("wBefore", 400))), {"a@0+100"}},
        {"indented", TableXml({100}, TextRow("a"), WidthXml("tblInd", 508)), {"a@400+100"}},
        {"indented outward", TableXml({100}, TextRow("a"), WidthXml("tblInd", -500)), {"a@0+100"}},
        {"aligned, one row otherwise",
         TableXml({4000}, TextRow("a") + TextRow("b", ValXml("jc", "right")), ValXml("jc", "center")),
         {"a@3000+4000", "b@6000+4000"}},
        {"too wide to be centred", TableXml({11000}, TextRow("a"), ValXml("jc", "center")), {"a@0+11000"}},
        {"right to left", TableXml({4000}, TextRow("a"), "<w:bidiVisual/>" + WidthXml("tblInd", 500)), {"a@5500+4000"}},
        {"absurd numbers",
         TableXml({2000000000, 2000000000}, RowXml(TextCell("a", SpanXml(2000000000)) + TextCell("b", SpanXml(9)))),
         {"a@0+2386378 b@2386378+283"}},
    });
}

TEST(TableImport, KeepsTheTextOfIncompleteTables)
{
    // Rows without cells vanish and do not split or pad the table. A cell without a paragraph is
    // given an empty one, hence the dot, and cells inside custom XML or content controls count as
    // if the wrappers were absent.
    Check({
        {"no cells at all", TableXml({100}, RowXml("")) + TableXml({100}, ""), {}},
        {"rows without cells", TableXml({100}, RowXml("") + TextRow("a") + RowXml("")), {"a@0+100"}},
        {"a cell without a paragraph",
         TableXml({100}, TextRow("a")) +
             TableXml({100, 100}, RowXml(CellXml("", kMergeRight) + TextCell("b", kMergeLeft))),
         {"a@0+100", ".@0+200> @100+100<"}},
        {"rows and cells in wrappers",
         TableXml({100}, "<w:customXml>" + RowXml("<w:sdt><w:sdtContent>" + TextCell("a") + "</w:sdtContent></w:sdt>") +
                             "</w:customXml>"),
         {"a@0+100"}},
    });
    // One mark belongs to the paragraph before the table and one to the empty cell, which had no
    // paragraph of its own.
    EXPECT_EQ(ImportBody("<w:p/>" + TableXml({100}, RowXml(CellXml("")))).text, u"\n\n");
}

TEST(TableImport, FitsNestedTablesIntoTheirCells)
{
    // The empty paragraph that closes a cell after a nested table adds no mark to the text, so the
    // outer cell reads a.b and not a.b. with a second dot.
    const auto around = [](int width, const std::string& inner) {
        return TableXml({width}, RowXml(CellXml(inner + "<w:p/>")));
    };
    // Side margins of 108 leave 1000 of a cell of 1216. Columns of 1000 and 3000 shrink to 250 and
    // 750, and a centred 400 starts at 300. A table too wide for the cell loses its indent as
    // well. A cell of 100 has no room left after its margins, so the inner table keeps its own
    // widths. The text of inner cells also counts as text of the outer one.
    Check({
        {"records follow the row that holds them",
         TableXml({1000, 1000},
                  RowXml(TextCell("a") + CellXml(TableXml({500}, TextRow("b") + TextRow("c")) + "<w:p/>")) +
                      TextRow("de")),
         {"a@0+1000 b.c@1000+1000", "b@0+500", "c@0+500", "d@0+1000 e@1000+1000"}},
        {"scaled down", around(1216, TableXml({1000, 3000}, TextRow("ab"))), {"a.b@0+1216", "a@0+250 b@250+750"}},
        {"centred", around(1216, TableXml({400}, TextRow("a"), ValXml("jc", "center"))), {"a@0+1216", "a@300+400"}},
        {"indented beyond the cell",
         around(1216, TableXml({700, 700}, TextRow("ab"), WidthXml("tblInd", 2000))),
         {"a.b@0+1216", "a@0+499 b@499+501"}},
        {"no room at all", around(100, TableXml({300, 300}, TextRow("ab"))), {"a.b@0+100", "a@0+300 b@300+300"}},
    });
}

// Only rows tied by a vertical merge share a record. In a merge across, the first cell has the
// width of the group, 100 + 200 + 300 = 600, while the others keep their own place and width. A
// row whose cells all continue upward disappears, along with any table inside it.
TEST(TableImport, MergesCells)
{
    // Capital letters mark the cells that start a merge downward. The x belongs to a continuing
    // cell, so it may appear in a result only where the merge did not come about.
    const std::string down = TextCell("A", kMergeDown);
    const std::string up = TextCell("x", kMergeUp);
    // Shorter rows are filled up by dividing a cell: b, 1000 wide at 100, keeps its full width and
    // gets a continuing part of 392 at 708, which is not a column edge of the grid. If the divided
    // cell itself continues upward, its first part shows just its own 608. A merge needs the same
    // columns above: x under an A of two columns stays apart and keeps its text.
    Check({
        {"across",
         TableXml({100, 200, 300, 50}, RowXml(TextCell("a", kMergeRight) + TextCell("x", kMergeLeft) +
                                              TextCell("y", kMergeLeft) + TextCell("b"))),
         {"a@0+600> @100+200<> @300+300< b@600+50"}},
        {"down",
         TableXml({100, 200}, RowXml(down + TextCell("b")) + RowXml(up + TextCell("c")) + TextRow("de")),
         {"A@0+100 b@100+200 / @0+100^ c@100+200", "d@0+100 e@100+200"}},
        {"a row that is merged away whole",
         TableXml({100, 200}, RowXml(down + down) + RowXml(up + up) + RowXml(up + TextCell("b"))),
         {"A@0+100 A@100+200 / @0+100^ b@100+200"}},
        {"a table in a cell that is merged away",
         TableXml({900},
                  RowXml(down) + RowXml(CellXml(TableXml({100}, TextRow("x")) + "<w:p/>", kMergeUp)) + TextRow("b")),
         {"A@0+900", "b@0+900"}},
        {"nothing above to merge with",
         TableXml({100, 200}, RowXml(TextCell("A", SpanXml(2) + kMergeDown)) + RowXml(up + TextCell("b"))),
         {"A@0+300", "x@0+100 b@100+200"}},
        {"all joined rows get the cells of the longest",
         TableXml({100, 500, 500}, RowXml(down + TextCell("b", SpanXml(2))) + RowXml(up + TextCell("c", SpanXml(2))) +
                                       RowXml(up + TextCell("d") + TextCell("e"))),
         {"A@0+100 b@100+1000> @708+392< / @0+100^ c@100+1000> @708+392< / @0+100^ d@100+500 e@600+500"}},
        {"a continuation without a partner is divided like any cell",
         TableXml({100, 500, 500, 500}, RowXml(down + TextCell("b") + TextCell("c") + TextCell("d")) +
                                            RowXml(up + TextCell("e", SpanXml(2) + kMergeUp) + TextCell("f"))),
         {"A@0+100 b@100+500 c@600+500 d@1100+500 / @0+100^ e@100+1000> @708+392< f@1100+500"}},
        {"groups of different sizes",
         TableXml({500, 500, 100},
                  RowXml(TextCell("A", kMergeRight + kMergeDown) + TextCell("x", kMergeLeft) + TextCell("b")) +
                      RowXml(TextCell("y", SpanXml(2) + kMergeUp) + TextCell("c"))),
         {"A@0+1000> @500+500< b@1000+100 / @0+608>^ @608+392<^ c@1000+100"}},
        {"a merge that cannot be aligned leaves the rows equally long",
         TableXml({1, 2, 3, 4, 5},
                  RowXml(down + TextCell("b") + TextCell("c") + TextCell("D", kMergeDown)) +
                      RowXml(up + TextCell("f", SpanXml(2)) + TextCell("g", kMergeUp) + TextCell("e"))),
         {"A@0+1 b@1+2 c@3+3 D@6+4 / @0+1^ f@1+5 g@6+4 e@10+5"}},
    });
}

TEST(TableImport, CutsLongTablesBetweenRows)
{
    constexpr int kRows = 900;
    std::string rows;
    // The first column is a single merge through all rows, which ties them into one table. The
    // text in the second column keeps the rows from being merged away and makes up 100 characters
    // a row with its mark, 90000 in all.
    for (int row = 0; row < kRows; ++row)
        rows += RowXml(TextCell("", row == 0 ? kMergeDown : kMergeUp) + TextCell(std::string(99, 'a')));
    const auto stream = ImportBody(TableXml({100, 100}, rows) + "<w:p/>");

    int rowCount = 0;
    for (const HostBlock& block : stream.blocks) {
        for (const HostTableRecord& table : block.tables) {
            rowCount += table.rowCount;
            // With two cells in a row, the odd indexes are the cells with text. Each must be found
            // whole in the block of its record, which a cut inside a row would prevent.
            for (std::size_t index = 1; index < table.cells.size(); index += 2)
                ASSERT_EQ(TextOf(block, table.cells[index]), std::u16string(99, u'a') + u"\n");
        }
    }
    EXPECT_GT(stream.blocks.size(), 3u);
    // The sum over all records shows that no row is lost or repeated at a cut.
    EXPECT_EQ(rowCount, kRows);
}

TEST(TableImport, AHeaderDoesNotTakeTheShapeOfATableInTheBody)
{
    // Both w:tbl are the third start tag of their parts.
    const std::string section = "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>";
    // The body's table has no rows and the header's has one. If shapes were told apart by position
    // alone, without the part, the header's table would come out empty.
    const auto stream = Import(Docx(TableXml({}, "") + section).Header("h", "<w:p/>" + TableXml({100}, TextRow("a"))));
    EXPECT_EQ(RecordsOf(stream.Story(0, HeaderFooterSlot::kHeader)), Records{"a@0+100"});
}

TEST(TableImport, AColumnPermissionCoversItsCell)
{
    // The number serves as both id and column, so that each permission can be ended by the number
    // of its column.
    const auto start = [](int column) {
        const std::string number = std::to_string(column);
        return "<w:permStart w:id='" + number + "' w:edGrp='everyone' w:colFirst='" + number + "' w:colLast='" +
               number + "'/>";
    };
    // Merged cells count as columns: a is 0, x is 1, bb is 2 and c is 3. Permission 1 thus falls
    // on x, whose text is dropped, and permission 2 covers bb although it starts in the later cell
    // c.
    const std::string row = RowXml(CellXml(start(1) + TextParagraph("a"), kMergeRight) + TextCell("x", kMergeLeft) +
                                   TextCell("bb") + CellXml(start(2) + TextParagraph("c")));
    const auto stream = ImportBody(TableXml({}, row + "<w:permEnd w:id='1'/><w:permEnd w:id='2'/>") + "<w:p/>");

    EXPECT_EQ(stream.text, u"a\nbb\nc\n");
    const auto& ranges = stream.blocks[0].permissionRanges;
    ASSERT_EQ(ranges.size(), 1u);
    // The text of a with its mark is 0 to 2, so bb with its mark is 2 to 5. The end is exclusive.
    EXPECT_EQ(ranges[0].start, 2u);
    EXPECT_EQ(ranges[0].end, 5u);
}

TEST(TableImport, AColumnPermissionCoversTheRowsThatItReaches)
{
    using Ranges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // One id is enough here, since each case has a single permission; only the column varies.
    const auto start = [](int column) {
        const std::string number = std::to_string(column);
        return "<w:permStart w:id='1' w:edGrp='everyone' w:colFirst='" + number + "' w:colLast='" + number + "'/>";
    };
    const std::string end = "<w:permEnd w:id='1'/>";
    // Rows "a|b", "c|d", "e|f": the first column is 0-2, 4-6 and 8-10. The end follows the text of a cell, or the
    // row of a number.
    const auto table = [&end](const std::string& before, char endsAfter) {
        std::string rows;
        for (int row = 0; row < 3; ++row) {
            std::string cells;
            // Row 0 holds a and b, row 1 holds c and d, row 2 holds e and f. Each cell is one
            // letter and its mark, two characters, which makes the ranges easy to count.
            for (char text = static_cast<char>('a' + 2 * row); text <= 'b' + 2 * row; ++text)
                cells += CellXml(ParagraphXml(RunXml({&text, 1}) + (text == endsAfter ? end : "")));
            rows += RowXml(cells) + ('1' + row == endsAfter ? end : "");
        }
        return TableXml({}, before + rows);
    };
    // A row counts as reached once the end lies inside it, even ahead of the column's cell, but an
    // end between rows leaves out the next one. In the last case the end lies in the cell z, and
    // still nothing of that outer row is covered: the last range, 12 to 14, is the x beside the
    // inner table.
    const std::pair<std::string, Ranges> cases[] = {
        {table(start(0), '3'), {{0, 2}, {4, 6}, {8, 10}}},
        {table(start(0), 'e'), {{0, 2}, {4, 6}, {8, 10}}},
        {table(start(1), 'f'), {{2, 4}, {6, 8}, {10, 12}}},
        {table(start(0), 'a'), {{0, 2}}},
        {table(start(1), 'c'), {{2, 4}, {6, 8}}}, // Before its own cell in the last row that it reaches.
        {table(start(0), '2'), {{0, 2}, {4, 6}}},
        {table(start(0) + end, 0), {}},
        // In a table nested in the first cell, the inner cells are the column; when it outlasts the outer row, that
        // row's cell of the column too.
        {TableXml({}, RowXml(CellXml(table(start(0), 'c') + "<w:p/>") + TextCell("x"))), {{0, 2}, {4, 6}}},
        {TableXml({}, RowXml(CellXml(table(start(1), 0) + "<w:p/>") + TextCell("x")) +
                          RowXml(TextCell("y") + CellXml(ParagraphXml(RunXml("z") + end)))),
         {{2, 4}, {6, 8}, {10, 12}, {12, 14}}},
    };
    for (const auto& [body, expected] : cases) {
        const auto stream = ImportBody(body + "<w:p/>");
        Ranges covered;
        // Ranges are compared in the order of the stream, so a range that is split, joined or out
        // of place fails the case as well.
        for (const EditableRange& range : stream.blocks[0].permissionRanges)
            covered.emplace_back(range.start, range.end);
        EXPECT_EQ(covered, expected) << body;
    }
}

// Guards against a cost of rows times permissions, by comparing two sizes of the same document
// instead of setting a limit in seconds.
TEST(TableImport, ColumnPermissionsWaitingThroughRowsTakeTimeInProportionToTheDocument)
{
    // The permissions wait for a column that no row has.
    const auto seconds = [](int count) {
        std::string starts;
        for (int id = 1; id <= count; ++id)
            starts +=
                "<w:permStart w:id='" + std::to_string(id) + "' w:edGrp='everyone' w:colFirst='1' w:colLast='1'/>";
        // All permissions start in the first row. Every row has a single cell, column 0, so column
        // 1 never turns up and all of them stay pending to the end of the table.
        std::string rows = RowXml(CellXml(ParagraphXml(starts)));
        for (int row = 1; row < count; ++row)
            rows += RowXml(TextCell("a"));
        // The package is built outside the measured function, so that only the import counts
        // towards the time.
        const ByteBlock package = Docx(TableXml({}, rows) + "<w:p/>").Build();
        return SecondsPerPass([&] { EXPECT_EQ(RunImport(package).code, Success); });
    };
    // Eight times as many of both take some seven times as long, and 40 times when each row looks at each.
    EXPECT_LT(seconds(16000), 20 * seconds(2000));
}

} // namespace
} // namespace zk::test
