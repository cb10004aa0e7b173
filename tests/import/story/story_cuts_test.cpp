/*
 * Types stories of known lengths and checks where they are cut into blocks and what the blocks
 * receive. A test feeds the fixture's builder, then calls FinishedLengths, which closes the story,
 * keeps the decoded stream in a shared member and returns the block lengths for the checks that
 * follow. Positions passed to the builder count from the start of the story, those read from a
 * block from the start of that block.
 */
#include "import/story/story_fixture.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

class StoryCutsTest : public StoryFixture {
protected:
    /// The lengths of the blocks, each of which must be covered by its paragraphs and its runs.
    std::vector<std::size_t> FinishedLengths()
    {
        stream = Finish();
        std::vector<std::size_t> lengths;
        for (const HostBlock& block : stream.blocks) {
            EXPECT_TRUE(Joined(TextsOf(block, block.runs)) == block.text);
            EXPECT_TRUE(Joined(TextsOf(block, block.paragraphs)) == block.text);
            // Covers the end mark too, which the decoded text leaves out.
            EXPECT_EQ(block.paragraphs.back().last, block.text.size() + 1);
            lengths.push_back(block.text.size());
        }
        return lengths;
    }

    static std::u16string Joined(const std::vector<std::u16string>& texts)
    {
        std::u16string joined;
        for (const std::u16string& text : texts)
            joined += text;
        return joined;
    }

    /// Adds a run of rows with two cells of this length each.
    StoryTable TypeRows(std::size_t rowCount, std::uint32_t cellLength)
    {
        StoryTable table{2, {}};
        for (std::size_t index = 0; index < 2 * rowCount; ++index) {
            HostCellFormat format;
            // The height is the row's index, so a test can tell which row a cell came from.
            format.rowHeight = static_cast<std::int16_t>(index / 2);
            // Cell positions are one-based and inclusive: after 15000 units, a cell of 3000 spans
            // 15001 to 18000.
            const std::uint32_t first = story.Length() + 1;
            TypeParagraphs(1, cellLength);
            table.cells.push_back(
                {.first = first, .last = story.Length(), .format = story.FindOrAddCellFormat(format)});
        }
        return table;
    }

    DecodedStream stream;
};

TEST_F(StoryCutsTest, CutsBeginAboveTwentyThousandPositions)
{
    TypeParagraphs(19999, 1);
    // The end mark counts: 19999 units and the mark fill 20000 positions. The 20000 units below
    // would need 20001, so the cut falls back to the paragraph end at 19900.
    EXPECT_THAT(FinishedLengths(), ElementsAre(19999));
    TypeParagraphs(200, 100);
    EXPECT_THAT(FinishedLengths(), ElementsAre(19900, 100));
}

TEST_F(StoryCutsTest, EachBlockGetsItsShareOfEverything)
{
    story.BeginSection(1);
    TypeParagraphs(10, 1000);
    story.BeginSection(2);
    story.BeginRangePermission(1, document.editors.FindOrAdd(u"Ann"), std::nullopt);
    paragraphFormat.leftIndent = 100;
    paragraphFormat.label.kind = HostListKind::kBullet;
    TypeParagraphs(9, 1000);
    story.BeginSection(3);
    // An empty run exactly at the first cut, offset 19000. It goes to the second block with its
    // 30-point font, so the first block keeps one font.
    Type(u"", NewField(1, FieldKind::kBookmark, u"at the cut"), 30);
    const auto shape = AnchorShape();
    TypeParagraphs(25, 1000);
    story.EndRangePermission(1);
    const std::u16string text(story.Text());

    EXPECT_THAT(FinishedLengths(), ElementsAre(19000, 19000, 6000));
    EXPECT_TRUE(stream.text == text);

    std::vector<std::array<std::uint32_t, 3>> spans;
    std::vector<std::array<std::uint32_t, 2>> permissions;
    for (const HostBlock& block : stream.blocks) {
        for (const SectionSpan& span : block.sectionSpans)
            spans.push_back({span.section, span.first, span.last});
        permissions.push_back({block.permissionRanges.at(0).start, block.permissionRanges.at(0).end});
        EXPECT_EQ(block.strings.GetAt(block.permissionRanges[0].name), u"Ann");
    }
    // Spans are one-based and inclusive, and 6001 takes in the end mark. Permissions are offsets
    // with an exclusive end; the range opened at 10000 restarts at 0 in the later blocks.
    EXPECT_EQ(spans, (decltype(spans){{1, 1, 10000}, {2, 10001, 19000}, {3, 1, 19000}, {3, 1, 6001}}));
    EXPECT_EQ(permissions, (decltype(permissions){{10000, 19000}, {0, 19000}, {0, 6000}}));

    const HostBlock& first = stream.blocks[0];
    EXPECT_EQ(first.FormatOf(first.paragraphs.back()).leftIndent, 100);
    EXPECT_EQ(first.FormatOf(first.paragraphs.back()).label.kind, HostListKind::kNone);
    EXPECT_EQ(first.fonts.size(), 1);
    EXPECT_EQ(stream.blocks[1].runs[0].fieldId, stream.blocks[1].fields.at(0).id);
    EXPECT_EQ(stream.blocks[2].paragraphFormats.size(), 1);
    EXPECT_THAT(document.blocks[1]->drawingObjects, ElementsAre(shape));
    EXPECT_EQ(shape->place.objectNumber, 1);
    EXPECT_EQ(document.blocks[2]->firstOffset, 38000);
}

TEST_F(StoryCutsTest, AFieldIsCutOnlyWhenItMustBe)
{
    TypeParagraphs(5, 1000);
    TypeParagraphs(70, 1000, NewField(1, FieldKind::kKept, u"TOC"));
    // The first cut comes early, at 5000, where the field begins. The field's 70000 units still
    // exceed one block, so it is cut after 63000 of them, and both blocks get a record with the
    // same data.
    EXPECT_THAT(FinishedLengths(), ElementsAre(5000, 63000, 7000));
    EXPECT_TRUE(stream.blocks[0].fields.empty());
    EXPECT_EQ(stream.blocks[1].fields.at(0).data, stream.blocks[2].fields.at(0).data);
}

TEST_F(StoryCutsTest, FieldsKeepTheirRecordsPastSixteenBits)
{
    for (FieldId id = 1; id <= 66000; ++id) {
        story.AddFieldRecord(id, {FieldKind::kPageNumber, id, {}});
        Type(u"x", {id, 0, FieldKind::kPageNumber});
        Type(u"\n");
    }
    CloseStory();

    std::uint32_t expected = 0;
    for (const auto& block : document.blocks) {
        for (std::size_t index = 0; index < block->content.fields.size(); ++index) {
            const HostField& field = block->content.fields[index];
            ASSERT_EQ(field.value, ++expected);
            ASSERT_NE(field.id, 0);
            // A field makes two runs, its x and its paragraph mark, so field n of a block belongs
            // to run 2n.
            ASSERT_EQ(field.id, block->content.runs.at(2 * index).fieldId);
        }
    }
    EXPECT_EQ(expected, 66000);
}

TEST_F(StoryCutsTest, TablesAreCutBetweenRows)
{
    TypeParagraphs(15, 1000);
    const StoryTable joined = TypeRows(5, 3000);
    story.AddTable(joined);
    story.AddTable({1, {joined.cells[1]}});
    story.AddTable({1, {joined.cells[9]}});

    // Rows take 6000 units: another one would bring the first block to 21000 and the second to
    // 24000.
    EXPECT_THAT(FinishedLengths(), ElementsAre(15000, 18000, 12000));
    EXPECT_TRUE(stream.blocks[0].tables.empty());
    const HostBlock& second = stream.blocks[1];
    const HostBlock& third = stream.blocks[2];
    ASSERT_EQ(second.tables.size(), 2);
    ASSERT_EQ(third.tables.size(), 2);
    EXPECT_EQ(second.tables[0].rowCount, 3);
    EXPECT_EQ(third.tables[0].rowCount, 2);
    EXPECT_EQ(third.tables[0].cells[0].first, 1);
    // The nested table covers the last cell, at 42001 of the story; the third block begins after
    // 33000, which leaves 9001.
    EXPECT_EQ(third.tables[1].cells[0].first, 9001);
    EXPECT_EQ(third.cellFormats.size(), 2);
    EXPECT_EQ(third.FormatOf(third.tables[0].cells[0]).rowHeight, 3);
}

TEST_F(StoryCutsTest, ARowThatNoBlockHoldsFails)
{
    // The two cells make a row of 66000 units. One cell would fit in a block, but a row is not cut
    // between its cells.
    story.AddTable(TypeRows(1, 33000));
    EXPECT_EQ(ErrorOf([&] { Finish(); }), ErrInternal);
}

TEST_F(StoryCutsTest, ALongParagraphIsDividedAtALineBreak)
{
    Type(std::u16string(49999, u'a') + kLineBreak + std::u16string(19000, u'b') + u'\n');
    // The break at offset 49999 becomes the paragraph mark that ends the first block, so the total
    // stays 69001.
    EXPECT_THAT(FinishedLengths(), ElementsAre(50000, 19001));
    EXPECT_EQ(stream.blocks[0].text.back(), kParagraphMark);
}

TEST_F(StoryCutsTest, AHardCutSparesSurrogatePairsAndMovesRanges)
{
    story.BeginSection(1);
    Type(std::u16string(63999, u'a') + u"\U0001F600mark\n");
    story.AddBookmarkRange(64001, 64005, u"b");

    // The pair lies at offsets 63999 and 64000, so a cut at 64000 would split it. The cut moves
    // back by one, and the mark added there shifts the bookmark one unit on.
    EXPECT_THAT(FinishedLengths(), ElementsAre(64000, 7));
    EXPECT_EQ(stream.blocks[0].text.back(), kParagraphMark);
    EXPECT_EQ(stream.blocks[0].sectionSpans.at(0).last, 64000);
    EXPECT_EQ(stream.blocks[1].text, u"\U0001F600mark\n");
    EXPECT_THAT(Describe(stream.docData.ranges, stream.docData.strings, stream.text), ElementsAre(u"b:mark"));
}

TEST_F(StoryCutsTest, TheMarkOfAHardCutLiesOnlyInRangesThatCrossTheCut)
{
    Type(std::u16string(63998, u'a'));
    story.BeginRangePermission(1, document.editors.FindOrAdd(u"Ann"), std::nullopt);
    Type(u"y");
    story.BeginRangePermission(3, document.editors.FindOrAdd(u"Cy"), std::nullopt);
    Type(u"z");
    story.EndRangePermission(1);
    story.BeginRangePermission(2, document.editors.FindOrAdd(u"Bob"), std::nullopt);
    Type(u"bm");
    story.EndRangePermission(3);
    Type(u"ark");
    story.EndRangePermission(2);
    Type(u"\n");
    story.AddBookmarkRange(63998, 64005, u"around");
    story.AddBookmarkRange(63998, 64000, u"before");
    story.AddBookmarkRange(64000, 64005, u"after");

    // The cut is at 64000. Ann covers 63998 to 64000, Cy 63999 to 64002 and Bob 64000 to 64005, so
    // the added mark belongs to Cy, who has text on both sides, but not to Ann, who ends there,
    // nor to Bob, who begins there.
    EXPECT_THAT(FinishedLengths(), ElementsAre(64001, 6));
    EXPECT_THAT(Describe(stream.docData.ranges, stream.docData.strings, stream.text),
                ElementsAre(u"around:yz\nbmark", u"before:yz", u"after:bmark"));
    const HostBlock& first = stream.blocks[0];
    const HostBlock& second = stream.blocks[1];
    EXPECT_THAT(Describe(first.permissionRanges, first.strings, first.text), ElementsAre(u"Ann:yz", u"Cy:z\n"));
    EXPECT_THAT(Describe(second.permissionRanges, second.strings, second.text), ElementsAre(u"Cy:bm", u"Bob:bmark"));
}

TEST_F(StoryCutsTest, AHeaderIsShortenedToWholeParagraphsAndRows)
{
    const auto finishHeader = [this] {
        state.kind = StoryKind::kHeaderFooter;
        CloseStory();
        return Finish().Story(0, state.slot).blocks.at(0);
    };

    TypeParagraphs(70, 1000);
    story.AddBookmarkRange(0, 2, u"kept");
    story.AddBookmarkRange(64000, 66000, u"cut off");
    const HostBlock paragraphs = finishHeader();
    // Whole paragraphs are kept up to 65000 units. A bookmark reaching past that end is dropped,
    // not trimmed.
    EXPECT_EQ(paragraphs.text.size(), 65000);
    EXPECT_THAT(Describe(paragraphs.editableRanges, paragraphs.strings, paragraphs.text), ElementsAre(u"kept:aa"));

    TypeParagraphs(60, 1000);
    story.AddTable(TypeRows(1, 1000));
    story.AddTable(TypeRows(1, 3000));
    const HostBlock rows = finishHeader();
    // The first cell of the second table would end at 65000, which was accepted above, but its row
    // would end at 68000 and is left out as a whole.
    EXPECT_EQ(rows.text.size(), 62000);
    EXPECT_EQ(rows.tables.size(), 1);

    TypeParagraphs(1, 70000, NewField(1, FieldKind::kKept, u"TOC"));
    const HostBlock nothing = finishHeader();
    EXPECT_EQ(nothing.text, u"");
    EXPECT_EQ(nothing.paragraphs.size(), 1);
    EXPECT_TRUE(nothing.fields.empty());
}

} // namespace
} // namespace zk::test
