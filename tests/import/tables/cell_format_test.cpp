/*
 * Checks the borders, insets, colours and row values that imported table cells end up with,
 * whether the cell, the row, the table or a table style states them. Small helpers assemble
 * WordprocessingML fragments, the import turns them into a decoded stream, and FormatsOf flattens
 * the tables of its first block into a list that the tests index by cell. Line widths differ from
 * side to side, so that a number in an expectation tells which border won. Many fills use the blue
 * byte as a letter, so that the shading of a whole table reads as a short string.
 */
#include "support/table_xml.h"

#include <gtest/gtest.h>

#include <array>

namespace zk::test {
namespace {

using Sides = std::array<int, 4>; ///< Left, top, right, bottom.

// An array can be compared and printed as a whole, so one expectation covers four sides. Its order
// is left, top, right, bottom, while kSixLines is written as top, left, bottom, right.
Sides SidesOf(const HostSides<I16>& sides)
{
    return {sides.left, sides.top, sides.right, sides.bottom};
}

/// The format of every cell, in the order of the records.
std::vector<HostCellFormat> FormatsOf(const DecodedStream& stream)
{
    std::vector<HostCellFormat> formats;
    // Only block 0 is read, so a table long enough to be cut into several blocks would lose its
    // later cells here.
    for (const HostTableRecord& table : stream.blocks[0].tables) {
        for (const HostTableCell& cell : table.cells)
            formats.push_back(stream.blocks[0].FormatOf(cell));
    }
    return formats;
}

/// A side whose width in twips is `twips`, a multiple of 5.
std::string Line(const std::string& side, int twips, const std::string& color = "auto")
{
    // w:sz counts eighths of a point and a twip is a twentieth, hence 2/5: 70 twips give 28. The
    // division truncates, so 12 twips would give 4, which is only 10 twips.
    return "<w:" + side + " w:val='single' w:sz='" + std::to_string(twips * 2 / 5) + "' w:color='" + color + "'/>";
}

// The name comes without its prefix, and the content is inserted as it stands, so calls can be
// nested but text is not escaped.
std::string Wrap(const std::string& name, const std::string& content)
{
    return "<w:" + name + ">" + content + "</w:" + name + ">";
}

std::string Fill(const std::string& color)
{
    return "<w:shd w:val='clear' w:fill='" + color + "'/>";
}

// The content has to be whole property elements, such as w:tcPr or w:rPr, because it goes directly
// into the region.
std::string Region(const std::string& type, const std::string& content)
{
    return "<w:tblStylePr w:type='" + type + "'>" + content + "</w:tblStylePr>";
}

// Declares style T and lets the table name it; the table's own properties follow that reference.
// The paragraph after the table gives tests some text that the style must not reach.
DecodedStream ImportStyled(const std::string& style, const std::string& rows, const std::string& properties = {})
{
    return Import(Docx(TableXml({}, rows, ValXml("tblStyle", "T") + properties) + TextParagraph("after"))
                      .Styles("<w:style w:type='table' w:styleId='T'><w:name w:val='T'/>" + style + "</w:style>"));
}

// The first cell of a first row gets left 20, top 10 and, if another cell follows, right 60
// instead of 40. With another row below, its bottom is 50 instead of 30.
const std::string kSixLines = Line("top", 10) + Line("left", 20) + Line("bottom", 30) + Line("right", 40) +
                              Line("insideH", 50) + Line("insideV", 60);

TEST(CellFormat, TakesEachBorderFromTheNearestThatStatesIt)
{
    // The three sides differ in kind: a line with a colour, a nil that removes the line, and a
    // none that leaves the choice to the table.
    const std::string own =
        Wrap("tcBorders", Line("left", 70, "FF0000") + ValXml("top", "nil") + ValXml("right", "none"));
    // An exception holds for its own row only: c gets 80 on its right, and e in the next row is
    // back at 60.
    const std::string exception = Wrap("tblPrEx", Wrap("tblBorders", Line("insideV", 80)));
    const auto formats =
        FormatsOf(ImportStyled(Wrap("tblPr", Wrap("tblBorders", kSixLines)),
                               RowXml(TextCell("a", own) + TextCell("b")) +
                                   Wrap("tr", exception + TextCell("c") + TextCell("d")) + TextRow("ef") + RowXml(""),
                               Wrap("tblBorders", ValXml("right", "none"))));

    // Left 70 is the cell's own line. The nil on top gives 0 in place of 10, but the none on the
    // right falls through to insideV, 60.
    EXPECT_EQ(SidesOf(formats[0].borderWidths), (Sides{70, 0, 60, 50}));
    // Host colours keep red in the low byte, so FF0000 becomes 0x0000FF. Other tests therefore
    // find the blue byte by shifting right by 16.
    EXPECT_EQ(formats[0].borderColors.left, 0x0000FFu);
    EXPECT_EQ(formats[0].borderColors.right, kHostAutoColor);
    // On the table itself, none does win over the style: the right side is 0, not 40.
    EXPECT_EQ(SidesOf(formats[1].borderWidths), (Sides{60, 10, 0, 50}));
    EXPECT_EQ(SidesOf(formats[2].borderWidths), (Sides{20, 50, 80, 50}));
    // The row without cells that follows does not count, so e lies in the last row and has the
    // bottom 30 rather than insideH, 50.
    EXPECT_EQ(SidesOf(formats[4].borderWidths), (Sides{20, 50, 60, 30}));
}

TEST(CellFormat, CarriesMarginsAlignmentAndTheRowsValues)
{
    // These values go past the limits on purpose: a margin above the 16-bit range, a negative one,
    // and a right border wider than the margin beside it.
    const std::string first = Wrap("tcBorders", Line("left", 20) + Line("right", 500)) +
                              Wrap("tcMar", WidthXml("top", 70000) + WidthXml("bottom", -5)) +
                              ValXml("vAlign", "bottom");
    const std::string row = "<w:cantSplit/><w:tblHeader/><w:trHeight w:val='400' w:hRule='exact'/>";
    const auto formats =
        FormatsOf(ImportBody(TableXml({},
                                      RowXml(TextCell("a", first) + TextCell("b", ValXml("vAlign", "both")), row) +
                                          TextRow("c", ValXml("trHeight", "70000")),
                                      Wrap("tblCellMar", WidthXml("left", 200) + WidthXml("top", 7)))));

    // A side border is taken out of its margin: left is 200 - 20 = 180, and right, 108 - 500, is
    // held at 0. Top is held at 32767, the largest 16-bit value, and the negative bottom at 0.
    EXPECT_EQ(SidesOf(formats[0].insets), (Sides{180, 32767, 0, 0}));
    EXPECT_EQ(formats[0].verticalAlignment, HostCellAlignment::kBottom);
    // Left and top come from the table. Right 108 and bottom 0 are what a cell gets when nothing
    // states them.
    EXPECT_EQ(SidesOf(formats[1].insets), (Sides{200, 7, 108, 0}));
    EXPECT_EQ(formats[1].verticalAlignment, HostCellAlignment::kTop);
    EXPECT_EQ(formats[1].shadingColor, kHostNoColor);
    EXPECT_EQ(formats[1].rowFlags.ToWord(), 0x0A);
    EXPECT_EQ(formats[1].rowHeight, 400);
    // A height without w:hRule sets no flag, and 70000 is held at 32767 like the margin above.
    EXPECT_EQ(formats[2].rowFlags.ToWord(), 0);
    EXPECT_EQ(formats[2].rowHeight, 32767);
}

TEST(CellFormat, TextInADarkCellIsWhite)
{
    // The two greys are neighbours, 60 and 61 in each channel, and so fix the threshold from both
    // sides. The cell without a fill shows that unshaded text keeps the automatic colour.
    const auto stream =
        ImportBody(TableXml({}, RowXml(TextCell("a") + TextCell("b", Fill("3C3C3C")) + TextCell("c", Fill("3D3D3D")))));
    EXPECT_EQ(stream.RunWith(u"a").textColor, kHostAutoColor);
    EXPECT_EQ(stream.RunWith(u"b").textColor, kWhite);
    EXPECT_EQ(stream.RunWith(u"c").textColor, kHostAutoColor);
}

TEST(CellFormat, MergedCellsHandTheirOuterSidesToTheFirst)
{
    const std::string lines = Wrap("tblBorders", kSixLines);
    // The merged cell takes its right side from b, the last cell of the group: the table's 40, not
    // the insideV of 60 that a would have alone.
    const auto across = FormatsOf(ImportBody(
        TableXml({}, RowXml(TextCell("a", ValXml("hMerge", "restart")) + TextCell("b", "<w:hMerge/>")), lines)));
    EXPECT_EQ(SidesOf(across[0].borderWidths), (Sides{20, 10, 40, 30}));

    // The b in each row keeps the row from being merged away whole. The bottom of the first cell
    // then comes from the third row: 30, not 50.
    const std::string middle = RowXml(TextCell("", kMergeUp) + TextCell("b"));
    const auto down =
        FormatsOf(ImportBody(TableXml({}, RowXml(TextCell("a", kMergeDown) + TextCell("b")) + middle + middle, lines)));
    EXPECT_EQ(SidesOf(down[0].borderWidths), (Sides{20, 10, 60, 30}));

    // The first row has no cell to divide, so the two cells stay apart.
    const auto dissolved = FormatsOf(ImportBody(TableXml({}, RowXml(TextCell("a", kMergeDown)) + middle, lines)));
    // Although the cells stay apart, no insideH line is drawn between them: the bottom of the
    // first and the top of the second are 0, not 50. The first is alone in its row and has right
    // 40, the second has a neighbour and gets 60.
    EXPECT_EQ(SidesOf(dissolved[0].borderWidths), (Sides{20, 10, 40, 0}));
    EXPECT_EQ(SidesOf(dissolved[1].borderWidths), (Sides{20, 0, 60, 30}));
}

TEST(TableStyle, EachCellGetsTheLastOfItsRegions)
{
    // The blue of each region's fill is its letter.
    std::string style = Wrap("tblPr", ValXml("tblStyleRowBandSize", "1") + ValXml("tblStyleColBandSize", "2")) +
                        Wrap("tcPr", Fill("FFFF2E"));
    // Listed from the weakest to the strongest: column bands win over row bands, outer columns
    // over bands, outer rows over columns, and corners over all. Regions for band2Horz and
    // band1Vert are left out, so their cells show what lies beneath, in the end the dot of the
    // style's own fill.
    for (const auto& [type, blue] : {std::pair{"band1Horz", "68"},
                                     {"band2Vert", "76"},
                                     {"firstCol", "43"},
                                     {"lastCol", "63"},
                                     {"firstRow", "52"},
                                     {"lastRow", "72"},
                                     {"nwCell", "31"},
                                     {"neCell", "32"},
                                     {"swCell", "33"},
                                     {"seCell", "34"}})
        style += Region(type, Wrap("tcPr", Fill(std::string("FFFF") + blue)));
    const std::string row = TextRow("abcde");

    // Each group of letters is a row. Without w:tblLook the first row, the first column and the
    // row bands count, but not the column bands. 01E0 turns on all four edges and both kinds of
    // bands; these start after the first row and column, so b and c form the first column band and
    // d is v. With 0000 they start at the very first cell, and c and d are v.
    for (const auto& [properties, expected] : {
             std::pair{std::string(), "1RRRR Chhhh C.... Chhhh "},
             {ValXml("tblLook", "01E0"), "1RRR2 Chhvc C..vc 3rrr4 "},
             {ValXml("tblLook", "0000"), "hhvvh ..vv. hhvvh ..vv. "},
             {ValXml("tblStyleRowBandSize", "5") + ValXml("tblLook", "0400"), "hhhhh hhhhh hhhhh ..... "},
             {ValXml("tblStyleRowBandSize", "0") + ValXml("tblLook", "0400"), "..... ..... ..... ..... "},
         }) {
        std::string letters;
        for (const HostCellFormat& format : FormatsOf(ImportStyled(style, row + row + row + row, properties))) {
            letters += static_cast<char>(format.shadingColor >> 16);
            // The length is 5, 11, 17 and 23 after the last letter of a row, each 5 modulo 6, so a
            // space follows every fifth cell.
            letters += letters.size() % 6 == 5 ? " " : "";
        }
        // The last two cases override the style's band size in the table. A size of 5 acts as 3,
        // since the fourth row already leaves the band, and a size of 0 turns the row bands off.
        EXPECT_EQ(letters, expected) << properties;
    }
}

TEST(TableStyle, TextAndCellTakeTheSameRegion)
{
    // Each region colours the text, indents the paragraph and fills the cell with its letter.
    std::string style = Wrap("tblPr", ValXml("tblStyleRowBandSize", "1") + ValXml("tblStyleColBandSize", "1"));
    // The order here is not that of strength: band1Vert comes before band2Horz and firstRow before
    // lastCol, yet the former win. So the kind of a region decides, not its place in the style.
    for (const auto& [type, blue] :
         {std::pair{"band1Vert", "76"}, {"band2Horz", "68"}, {"firstRow", "52"}, {"lastCol", "63"}}) {
        const std::string color = std::string("FFFF") + blue;
        // The code of the letter serves as the indent in twips as well: 76 is read as hexadecimal,
        // gives 118, and turns back into v below.
        style += Region(type, Wrap("pPr", "<w:ind w:left='" + std::to_string(std::stoi(blue, nullptr, 16)) + "'/>") +
                                  Wrap("rPr", ValXml("color", color)) + Wrap("tcPr", Fill(color)));
    }
    // The first row is firstRow; then band1Horz, which the style leaves out, and band2Horz.
    const auto stream = ImportStyled(style, TextRow("ab") + TextRow("cd") + TextRow("ef"), ValXml("tblLook", "0120"));

    // The three strings are filled in the same order of cells, so a format that picks another
    // region than the others shows as a different letter.
    std::string text;
    std::string indents;
    std::string fills;
    for (const std::u16string_view cell : {u"a", u"b", u"c", u"d", u"e", u"f"}) {
        text += static_cast<char>(stream.RunWith(cell).textColor >> 16);
        indents += static_cast<char>(stream.ParagraphWith(cell).leftIndent);
    }
    for (const HostCellFormat& format : FormatsOf(stream))
        fills += static_cast<char>(format.shadingColor >> 16);
    // The look 0120 turns on the first row, the last column and both kinds of bands. Cell b is in
    // firstRow and lastCol and gets R; e is in band1Vert and band2Horz and gets v.
    EXPECT_EQ(fills, "RRvcvc") << "firstRow over lastCol, band1Vert over band2Horz";
    EXPECT_EQ(text, fills);
    EXPECT_EQ(indents, fills);
}

TEST(TableStyle, ATableThatNamesNoStyleTakesTheLastDefaultOne)
{
    // The flag is passed as text because its spellings matter: 1 and on both make a style a
    // default one, 0 does not.
    const auto tableStyle = [](const std::string& id, const std::string& isDefault, const std::string& content) {
        return "<w:style w:type='table' w:default='" + isDefault + "' w:styleId='" + id + "'>" + content + "</w:style>";
    };
    // This style fills its first row only, so a 2 in the result shows that the regions of a
    // default style work too. Each table below has a single row, which is its first.
    const std::string firstRow =
        Region("firstRow",
               Wrap("pPr", ValXml("jc", "center")) + Wrap("tcPr", Fill("FFFF32") + Wrap("tcBorders", Line("top", 20))));
    const std::string styles = tableStyle("T1", "1", Wrap("tcPr", Fill("FFFF31"))) + tableStyle("T2", "on", firstRow) +
                               tableStyle("T3", "0", Wrap("tcPr", Fill("FFFF33"))) +
                               "<w:style w:type='paragraph' w:styleId='P'><w:name w:val='P'/></w:style>";
    const std::string row = TextRow("a");
    // The cells in order of records: a plain table, one without w:tblPr, the outer cell with T3,
    // the table nested in it, an unknown style name, and the name of a paragraph style.
    const std::string body =
        TableXml({}, row) + "<w:p/><w:tbl><w:tblGrid/>" + row + "</w:tbl><w:p/>" +
        TableXml({}, RowXml(CellXml(TextParagraph("c") + TableXml({}, row) + "<w:p/>")), ValXml("tblStyle", "T3")) +
        "<w:p/>" + TableXml({}, row, ValXml("tblStyle", "none")) + "<w:p/>" +
        TableXml({}, row, ValXml("tblStyle", "P")) + TextParagraph("after");
    const auto stream = Import(Docx(body).Styles(styles));

    std::string fills;
    for (const HostCellFormat& format : FormatsOf(stream))
        fills += format.shadingColor == kHostNoColor ? '.' : static_cast<char>(format.shadingColor >> 16);
    EXPECT_EQ(fills, "2232..") << "without w:tblPr too, and inside a table of another style; a name that finds no "
                                  "table style gives none";
    const HostCellFormat first = FormatsOf(stream).front();
    EXPECT_EQ(first.borderWidths.top, 20);
    EXPECT_EQ(stream.paragraphs.front().Alignment(), HostAlignment::kCenter);
}

TEST(TableStyle, TheUsualDefaultTableStyleChangesNothing)
{
    // The table names no style, so with 0 nothing uses TableNormal, and with 1 it becomes the
    // table's style. Its zero indent and side margins of 108 are values that hold without it too.
    const auto import = [](const std::string& isDefault) {
        const std::string styles =
            "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
            "<w:spacing w:after='160' w:line='259' w:lineRule='auto'/></w:pPr></w:pPrDefault></w:docDefaults>"
            "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
            "<w:style w:type='paragraph' w:styleId='H'><w:name w:val='H'/><w:rPr><w:b/><w:sz w:val='24'/></w:rPr>"
            "</w:style><w:style w:type='table' w:default='" +
            isDefault +
            "' w:styleId='TableNormal'><w:name w:val='Normal Table'/><w:tblPr><w:tblInd w:w='0' w:type='dxa'/>"
            "<w:tblCellMar><w:top w:w='0' w:type='dxa'/><w:left w:w='108' w:type='dxa'/><w:bottom w:w='0' "
            "w:type='dxa'/><w:right w:w='108' w:type='dxa'/></w:tblCellMar></w:tblPr></w:style>";
        const std::string cells = TextCell("a") + CellXml(ParagraphXml("<w:r><w:rPr><w:b/></w:rPr><w:t>b</w:t></w:r>",
                                                                       ValXml("pStyle", "H")));
        const std::string body = TableXml({2000, 2000}, RowXml(cells) + TextRow("cd"),
                                          Wrap("tblBorders", Line("insideH", 10)) + WidthXml("tblW", 0, "auto")) +
                                 TextParagraph("after");
        return Import(Docx(body).Styles(styles)).bytes;
    };
    // Comparing all bytes also catches formatting that is merely written twice or in another form,
    // which no check of single cells would notice.
    EXPECT_EQ(*import("1"), *import("0"));
}

TEST(TableStyle, ARegionHasInsideBordersBetweenItsOwnCells)
{
    const std::string lines = Wrap("tcPr", Wrap("tcBorders", kSixLines));
    const std::string rows = TextRow("ab") + TextRow("cd") + TextRow("ef") + TextRow("gh");

    const auto header = FormatsOf(ImportStyled(Region("firstRow", lines), rows));
    // The region is one row high, so its cells have the outer bottom of 30 although more rows
    // follow. Between its two cells it has insideV, 60.
    EXPECT_EQ(SidesOf(header[0].borderWidths), (Sides{20, 10, 60, 30}));
    // The cell below does not receive the region's bottom line as its own top.
    EXPECT_EQ(SidesOf(header[2].borderWidths), (Sides{}));

    const auto banded = FormatsOf(ImportStyled(Region("band1Horz", lines), rows, ValXml("tblStyleRowBandSize", "2")));
    // The first row stays outside the bands even though the style has no firstRow region, so the
    // band is the rows of d and f. The line between them is insideH, 50, while the top of d and
    // the bottom of f are the outer 10 and 30.
    EXPECT_EQ(SidesOf(banded[3].borderWidths), (Sides{60, 10, 40, 50}));
    EXPECT_EQ(SidesOf(banded[5].borderWidths), (Sides{60, 50, 40, 30}));
}

TEST(TableStyle, FormatsTheTextOfItsOwnCellsOnly)
{
    const std::string style =
        Wrap("rPr", "<w:i/>") + Region("firstRow", Wrap("rPr", "<w:b/>") + Wrap("trPr", "<w:tblHeader/>"));
    // Text stands on both sides of the inner table, to show that the outer formatting stops for it
    // and resumes afterwards.
    const std::string holder =
        CellXml(TextParagraph("one") + TableXml({}, RowXml(TextCell("inner"))) + TextParagraph("two"));
    const auto stream = ImportStyled(style, RowXml(holder) + RowXml(TextCell("body")));

    for (const auto& [text, bold, italic] : {std::tuple{u"one", true, true},
                                             {u"inner", false, false},
                                             {u"two", true, true},
                                             {u"body", false, true},
                                             {u"after", false, false}}) {
        EXPECT_EQ(stream.RunWith(text).format.weight == kBoldWeight, bold);
        EXPECT_EQ(stream.RunWith(text).format.italic != 0, italic);
    }
    // The front record is the row of the holder and the last one is the row of body, with that of
    // the inner table between them.
    EXPECT_TRUE(FormatsOf(stream).front().rowFlags.Has(HostRowFlag::kHeader));
    EXPECT_FALSE(FormatsOf(stream).back().rowFlags.Has(HostRowFlag::kHeader));
}

} // namespace
} // namespace zk::test
