/*
 * Checks table formats below the level of a whole import, by calling the readers and the style
 * applier directly. Element and ReadList turn a scrap of XML into a width, a border side or a
 * property list, which shows what a style states and what it leaves open. The last test fills a
 * style sheet by hand and runs the applier through the steps of a paragraph in a table, to pin
 * down which layer wins.
 */
#include "import/formats/current_formats.h"
#include "import/formats/property_values.h"
#include "import/formats/style_applier.h"
#include "import/formats/style_sheet.h"
#include "import/formats/table_property_lists.h"
#include "import/state/story_state.h"
#include "package/xml/sax_core.h"
#include "package/xml/xml_parser.h"
#include "support/docx_builder.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

// The content sits in a made-up element that carries the namespace declarations, without which the
// w: prefix would not resolve.
XmlDocument Element(const std::string& attributes, const std::string& content = {})
{
    return XmlParser().Parse(ToBytes("<w:e" + NamespaceDeclarations() + " " + attributes + ">" + content + "</w:e>"));
}

// Starts from a default-made list, so whatever the content does not state keeps its unset value.
// The parsed document is a temporary that lives until Run returns; the result must not depend on
// it afterwards.
template <class List>
List ReadList(void (*read)(SaxCore&, List&), const std::string& content)
{
    SaxCore sax;
    List list;
    sax.Run(Element("", content), [&] { read(sax, list); });
    return list;
}

TEST(TableValues, AWidthCountsOnlyInTheUnitOfItsType)
{
    // Percentages are taken of 8000. A bare number counts fiftieths of a percent, so 2500 is 50%
    // and gives 4000. A missing type means twips. A value whose unit contradicts its type, or
    // whose type is unknown, gives 0 and is not converted.
    const std::pair<const char*, int> cases[] = {
        {"w:w='1200'", 1200},
        {"w:type='dxa' w:w='1in'", 1440},
        {"w:type='pct' w:w='2500'", 4000},
        {"w:type='pct' w:w='12.5%'", 1000},
        {"w:type='pct' w:w='1in'", 0},
        {"w:type='dxa' w:w='50%'", 0},
        {"w:type='auto' w:w='1200'", 0},
        {"w:type='ells' w:w='1200'", 0},
    };
    for (const auto& [attributes, twips] : cases)
        EXPECT_EQ(ResolveWidth(ReadWidth(Element(attributes).Root()), 8000), twips) << attributes;
}

TEST(TableValues, ABorderIsAsWideAsAllItsLines)
{
    // Sizes are eighths of a point, 2.5 twips, and a line without one is 5 twips wide. Rounding
    // comes after the lines are added up: three lines of 7.5 make 22.5 and so 23, not 24. Around a
    // page, an art border such as "apples" is measured in whole points, 4 * 20 = 80. An unknown
    // style takes no room.
    const std::tuple<const char*, int, int> cases[] = {
        {"w:val='single' w:sz='4'", 10, 10}, {"w:val='single'", 5, 5},           {"w:val='double' w:sz='4'", 20, 20},
        {"w:val='double'", 10, 10},          {"w:val='thick' w:sz='4'", 20, 20}, {"w:val='triple' w:sz='3'", 23, 23},
        {"w:val='apples' w:sz='4'", 10, 80}, {"w:val='nil' w:sz='4'", 0, 0},     {"w:val='pears' w:sz='4'", 0, 0},
    };
    for (const auto& [attributes, width, pageWidth] : cases) {
        const BorderSide side = ReadBorderSideAttributes(Element(attributes).Root());
        EXPECT_EQ(BorderLineWidth(side, false), width) << attributes;
        EXPECT_EQ(BorderLineWidth(side, true), pageWidth) << attributes;
    }
}

TEST(TableStyle, ItsListsHoldOnlyWhatIsStated)
{
    const auto table = ReadList(ReadTablePropertyList,
                                "<w:tblStyleRowBandSize w:val='2'/><w:tblStyleColBandSize w:val='0'/>"
                                "<w:tblBorders><w:insideV w:val='none'/></w:tblBorders>"
                                "<w:tblCellMar><w:start w:w='90'/><w:top w:w='90' w:type='pct'/></w:tblCellMar>");
    // A band size of 0 counts as not stated, but a border of "none" is a statement, since it has
    // to override an inherited line. The percentage margin comes out as 0.
    EXPECT_EQ(table.rowBandSize, 2);
    EXPECT_FALSE(table.columnBandSize || table.margins.right || table.borders[BorderEdge::kTop]);
    EXPECT_TRUE(table.borders[BorderEdge::kInsideV]);
    EXPECT_EQ(table.margins.left, 90);
    EXPECT_EQ(table.margins.top, 0);

    const auto row = ReadList(ReadRowPropertyList, "<w:cantSplit w:val='0'/><w:trHeight w:val='400' w:hRule='exact'/>");
    EXPECT_EQ(row.cantSplit, false);
    EXPECT_EQ(row.height.value().rule, LineRule::kExact);
    EXPECT_EQ(row.height.value().value, 400);

    const auto cell =
        ReadList(ReadCellPropertyList, "<w:vMerge/><w:hMerge w:val='restart'/><w:vAlign w:val='bottom'/>");
    EXPECT_FALSE(cell.verticalMerge);
    EXPECT_EQ(cell.horizontalMerge, CellMerge::kRestart);
    EXPECT_EQ(cell.verticalAlign, CellAlignment::kBottom);
}

TEST(TableStyle, RegionsAndThenTheParagraphStyleAreLaidOverIt)
{
    StoryState story;
    story.tableDepth = 1;
    StyleSheet styles;
    // Style numbers start at 1, so Normal is 1 and Loud is 2. Loud repeats Normal's size on
    // purpose: a size from the named style has to win where the same size from the default style
    // gives way.
    styles.Add(u"Normal").runList.size = 24;
    styles.defaultParagraphStyle = 1;
    RunPropertyList& loud = styles.Add(u"Loud").runList;
    loud.size = 24;
    loud.flags.Set(RunFlag::kBold, true);

    StyleRecord table;
    table.parts[kWholeTable].run.size = 16;
    // The last row is not among the regions applied below, so a size of 50 in a result would show
    // that a region leaked in.
    table.parts[CnfStyle::kLastRow].run.size = 50;
    for (const auto& [region, indent] : {std::pair{CnfStyle::kFirstRow, 100}, {CnfStyle::kFirstColumn, 200}}) {
        table.parts[region].paragraph.indentStart = indent;
        table.parts[region].run.flags.Set(RunFlag::kBold, true);
    }

    // The order matters: the table style lies at the bottom, then its regions, then the paragraph
    // style. ApplyDefaultParagraphStyle comes last, because only then is it known whether a named
    // style was found. Each call starts from fresh formats, so the two results do not influence
    // each other.
    const auto formatsWith = [&](std::u16string_view paragraphStyle) {
        CurrentFormats formats;
        StyleApplier applier(story, styles, formats);
        applier.CopyTableStyleFormats(table);
        applier.ApplyTableStyleConditionalFormats(table, {CnfStyle::kFirstRow, CnfStyle::kFirstColumn});
        applier.BeginParagraphFormats(true);
        applier.OnParagraphStyle(paragraphStyle);
        applier.ApplyDefaultParagraphStyle();
        return formats;
    };

    const CurrentFormats plain = formatsWith(u"missing");
    EXPECT_EQ(plain.paragraph.indentStart, 100) << "the row goes before the column";
    EXPECT_TRUE(plain.run.flags.Has(RunFlag::kBold)) << "regions do not toggle";
    EXPECT_EQ(plain.run.size, 16) << "the default style's 12 points give way";

    // Bold in the paragraph style toggles the bold from the table, and two times on gives off.
    const CurrentFormats styled = formatsWith(u"Loud");
    EXPECT_FALSE(styled.run.flags.Has(RunFlag::kBold));
    EXPECT_EQ(styled.run.size, 24);
    EXPECT_EQ(styled.paragraph.style, 2u);
}

} // namespace
} // namespace zk::test
