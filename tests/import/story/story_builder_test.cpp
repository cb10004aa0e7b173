/*
 * Drives a story builder directly: the tests add text, fields, bookmarks, permissions and shapes
 * in reading order, remove some of them, and compare what the finished block holds. The fixture
 * keeps the common state, namely the story, the document that receives the blocks and the
 * paragraph format for the text to come. Changes must be made before Finish, which closes the
 * story and decodes it. Positions come in two kinds: deletions and white text take the first and
 * last character counting from 1, bookmark ranges a start from 0 and an end behind the last
 * character.
 */
#include "core/text/utf8.h"
#include "import/story/editable_ranges.h"
#include "import/story/story_fixture.h"
#include "support/system.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using enum FieldKind;

class StoryBuilderTest : public StoryFixture {
protected:
    /// Each run's text, behind its field's text in brackets.
    std::vector<std::u16string> FinishedRuns()
    {
        // This finishes the story, so a test can call it once, after its last change.
        std::vector<std::u16string> runs;
        for (const DecodedRun& run : Finish().runs)
            runs.push_back((run.field ? u'[' + std::u16string(run.field->data.c_str()) + u']' : u"") + run.text);
        return runs;
    }
};

// An empty run without a field vanishes, and its font with it: only the default and size 12
// remain. Of two markers at one place the first is kept.
TEST_F(StoryBuilderTest, OnlyAMarkerOutlastsAsAnEmptyRun)
{
    Type(u"a");
    Type(u"b");
    Type(u"", {}, 30);
    Type(u"", NewField(1, kBookmark, u"kept"));
    Type(u"", NewField(2, kBookmark, u"second at its place"));
    Type(u"c", {}, 12);
    Type(u"", NewField(3, kPageNumber, u"last"));
    EXPECT_EQ(story.TrailingFieldRunKind(), kPageNumber);

    EXPECT_THAT(FinishedRuns(), ElementsAre(u"ab", u"[kept]", u"c", u"[last]"));
    EXPECT_EQ(document.blocks[0]->content.fonts.size(), 2);
    EXPECT_EQ(document.blocks[0]->content.fields.size(), 2);
}

TEST_F(StoryBuilderTest, FieldsAreNumberedInTheOrderOfTheirRuns)
{
    // The first field with an id wins, and a field without a run is not stored. The others are
    // numbered anew by their first run, so "two" becomes 1, "one" becomes 2, and id 70000, too
    // large for 16 bits, becomes 3.
    const FieldMark one = NewField(1, kExternalLink, u"one");
    NewField(1, kExternalLink, u"comes too late");
    NewField(3, kExternalLink, u"has no run");
    Type(u"a", NewField(2, kExternalLink, u"two"));
    Type(u"b", one);
    Type(u"c", one, 12);
    Type(u"d", NewField(70000, kExternalLink, u"wide"));

    EXPECT_THAT(FinishedRuns(), ElementsAre(u"[two]a", u"[one]b", u"[one]c", u"[wide]d"));
    const std::vector<HostField>& fields = document.blocks[0]->content.fields;
    ASSERT_EQ(fields.size(), 3);
    EXPECT_THAT((std::array{fields[0].id, fields[1].id, fields[2].id}), ElementsAre(1, 2, 3));
}

TEST_F(StoryBuilderTest, TheRunsOfARemovedFieldJoinTheirNeighbours)
{
    Type(u"a");
    Type(u"b", NewField(1, kExternalLink, u"link"));
    Type(u"c");
    Type(u"", NewField(2, kBookmark, u"marker"), 30);
    Type(u"d");
    Type(u"", NewField(3, kBookmark, u"Name\u00C4"));
    Type(u"e");
    // The text of a removed field stays. Its run then differs in nothing from its neighbours and
    // joins them when the story is finished.
    story.RemoveField(1, false);
    story.RemoveField(2, true);
    EXPECT_EQ(story.RemoveBookmarkByName(u"NAME\u00E4"), 0);
    EXPECT_EQ(story.RemoveBookmarkByName(u"NAME\u00C4"), 3);

    Type(u"", NewField(3, kBookmark, u"at the end"), 30);
    story.RemoveField(3, false);
    // The empty run went with its field, which leaves "e" as the last one. The id is then free for
    // another field.
    EXPECT_EQ(story.LastRun()->length, 1);
    Type(u"f", NewField(3, kKept, u"same id again"));

    EXPECT_THAT(FinishedRuns(), ElementsAre(u"abcde", u"[same id again]f"));
}

TEST_F(StoryBuilderTest, AMarkerTakesTheFormatOfItsResult)
{
    const FieldMark page = NewField(1, kPageNumber, u"");
    Type(u"", page);
    Type(u"", page, 20);
    // Two empty runs of one field become one, and the later format wins: 20 points are 400 twips.
    story.Runs().MergeLastRuns();

    const DecodedStream stream = Finish();
    ASSERT_EQ(stream.runs.size(), 1);
    EXPECT_EQ(stream.runs[0].format.height, -400);
}

TEST_F(StoryBuilderTest, OnlyAutomaticTextTurnsWhite)
{
    Type(u"abcdef");
    story.Append(u"red");
    story.AddRun({.font = 1, .textColor = 0xFF});
    Type(u"gh");
    // The ranges {2, 3} and {4, 4} touch, so their runs join to "bcd". The range {6, 10} covers
    // "f", "red" and "g", but "red" has a colour of its own and keeps it.
    story.Runs().SetWhiteTextInRange({2, 3});
    story.Runs().SetWhiteTextInRange({4, 4});
    story.Runs().SetWhiteTextInRange({6, 10});

    const DecodedStream stream = Finish();
    EXPECT_THAT(TextsOf(stream.blocks[0], stream.blocks[0].runs),
                ElementsAre(u"a", u"bcd", u"e", u"f", u"red", u"g", u"h"));
    for (const DecodedRun& run : stream.runs)
        EXPECT_EQ(run.textColor == kWhite, run.text == u"bcd" || run.text == u"f" || run.text == u"g");
}

TEST_F(StoryBuilderTest, DeletedParagraphsTakeTheirContentAlong)
{
    const std::uint32_t editor = document.editors.FindOrAdd(u"Ann");
    story.BeginSection(1);
    story.Bookmarks().Add({.name = u"around", .id = 1, .start = 0});
    story.BeginRangePermission(1, editor, std::nullopt);
    Type(u"a\n");
    story.Bookmarks().Add({.name = u"inside", .id = 2, .start = 2});
    story.BeginRangePermission(2, editor, std::nullopt);
    Type(u"", NewField(1, kBookmark, u"inside"));
    AnchorShape();
    Type(u"X\n", {}, 30);
    story.Bookmarks().End(2, story.Length(), 0);
    story.EndRangePermission(2);
    Type(u"b\nY\n");
    Type(u"", NewField(2, kBookmark, u"behind"));
    const auto shape = AnchorShape();
    Type(u"c\n");
    story.Bookmarks().End(1, story.Length(), 0);

    // The ranges may come in any order, and {5, 4} is empty. Eight characters and four characters
    // less: "X\n" was 3 to 4 and "Y\n" 7 to 8, so what stood at 9 is now at 5.
    story.DeleteText(TextDeletion({{7, 8}, {3, 4}, {5, 4}}));
    story.EndRangePermission(1);

    const std::vector<PendingBookmark> bookmarks = story.Bookmarks().Take();
    ASSERT_EQ(bookmarks.size(), 1);
    // The bookmark around everything ended at 10 and follows the text to 6. The one that lay
    // wholly in deleted text is gone.
    EXPECT_EQ(bookmarks[0].end, 6);
    EXPECT_THAT(story.DrawingObjects(), ElementsAre(shape));
    EXPECT_EQ(shape->place.objectNumber, 5);
    EXPECT_FALSE(story.HasPendingText());
    EXPECT_THAT(FinishedRuns(), ElementsAre(u"a\nb\n", u"[behind]", u"c\n"));
    const HostBlock& block = document.blocks[0]->content;
    EXPECT_THAT(TextsOf(block, block.paragraphs), ElementsAre(u"a\n", u"b\n", u"c\n", u""));
    EXPECT_THAT(Describe(block.permissionRanges, block.strings, block.text), ElementsAre(u"Ann:a\nb\nc\n"));
    // The six remaining characters are followed by the closing empty paragraph, which makes 7.
    EXPECT_EQ(block.sectionSpans.at(0).last, 7);
}

TEST_F(StoryBuilderTest, AFormatThatLostItsLastUserComesBackAtTheEnd)
{
    const auto type = [this](std::u16string_view text, std::int16_t size) {
        paragraphFormat.leftIndent = size;
        Type(text, {}, size);
    };
    type(u"deleted\n", 30);
    type(u"a\n", 10);
    // This takes the only user of size 30, and dropping the empty run below does the same for size
    // 20. When they return they are numbered like new formats, behind size 10, which has become
    // the first.
    story.DeleteText(TextDeletion({TextRange{1, 8}}));
    Type(u"", {}, 20);
    story.Runs().DropTrailingEmptyRuns();
    type(u"b\n", 30);
    type(u"c\n", 20);
    type(u"d\n", 10);
    Finish();

    const HostBlock& block = document.blocks[0]->content;
    ASSERT_EQ(block.runs.size(), 4);
    // Runs and paragraphs number their formats by the same rule: 10 is 1, 30 is 2, 20 is 3, and
    // the last line finds 10 again.
    const std::uint16_t expected[] = {1, 2, 3, 1};
    for (std::size_t index = 0; index < block.runs.size(); ++index) {
        EXPECT_EQ(block.runs[index].font, expected[index]);
        EXPECT_EQ(block.paragraphs[index].format, expected[index]);
    }
}

TEST_F(StoryBuilderTest, DeletesOnlyWholeParagraphs)
{
    Type(u"ab\ncd");
    // This range begins within the paragraph "ab"; the next one covers "cd", which has no
    // paragraph end yet.
    EXPECT_EQ(ErrorOf([&] { story.DeleteText(TextDeletion({TextRange{2, 3}})); }), ErrInternal);
    EXPECT_EQ(ErrorOf([&] { story.DeleteText(TextDeletion({TextRange{4, 5}})); }), ErrInternal);
}

TEST_F(StoryBuilderTest, ACellLosesTheEmptyParagraphBehindItsTable)
{
    Type(u"in\nmerged\n");
    story.MarkTableEnd();
    // Deleting the merged paragraph moves the mark of the table's end from 10 to 3. The empty
    // paragraph typed next thus stands right behind the table and is removed, which leaves 3
    // characters.
    story.DeleteText(TextDeletion({TextRange{4, 10}}));
    Type(u"\n");
    EXPECT_EQ(story.EndCell(), 3);

    Type(u"\n");
    // No table ends here, so this empty paragraph stays.
    EXPECT_EQ(story.EndCell(), 4);
}

TEST_F(StoryBuilderTest, PermissionsAreSortedAndComeOnce)
{
    struct FirstCell final : ColumnPermissionSink {
        // Accepting the permission means that its range is not taken from the running text; it
        // comes later, cell by cell, through the handle kept here.
        bool AwaitColumn(PermissionHandle permission, std::uint32_t) override
        {
            waiting = permission;
            return true;
        }
        PermissionHandle waiting = 0;
    } table;

    const std::uint32_t zoe = document.editors.FindOrAdd(u"Zoe");
    const std::uint32_t ann = document.editors.FindOrAdd(u"Ann");
    std::int32_t id = 0;
    for (const std::uint32_t editor : {zoe, ann, zoe, kEveryone, 0u})
        story.BeginRangePermission(++id, editor, std::nullopt);
    story.BeginRangePermission(6, ann, 0); // There is no table.
    story.SetColumnPermissionSink(&table);
    story.BeginRangePermission(7, ann, 1);
    story.BeginRangePermission(8, ann, std::nullopt); // It never ends.
    Type(u"a\n");
    story.EndRangePermission(1);
    Type(u"b\n");
    // The cell holds "b\n", characters 3 and 4, and becomes the range "Ann:b\n" at the end of the
    // list.
    story.Permissions().AddCell(table.waiting, {3, 4}, story.Length());
    // Id 1 has already ended, and ending it again must not lengthen its range.
    for (id = 1; id <= 7; ++id)
        story.EndRangePermission(id);

    const HostBlock block = Finish().blocks[0];
    // Ranges are sorted by start, then by end, then by the editor's name: Ann comes before Zoe
    // although Zoe was added first. Equal ranges of one editor are listed once.
    EXPECT_THAT(Describe(block.permissionRanges, block.strings, block.text),
                ElementsAre(u"Zoe:a\n", u":a\nb\n", u"Ann:a\nb\n", u"Zoe:a\nb\n", u"Ann:b\n"));
}

TEST_F(StoryBuilderTest, BookmarkRangesMustNest)
{
    Type(u"abcdefgh");
    EXPECT_TRUE(story.AddBookmarkRange(1, 3, u"inner"));
    // A wider range may come after a narrower one with the same start; it is then put in front.
    EXPECT_TRUE(story.AddBookmarkRange(1, 6, u"outer"));
    EXPECT_TRUE(story.AddBookmarkRange(1, 3, u"equal"));
    // The same name on the same text is left out, whatever the case of its ASCII letters.
    EXPECT_FALSE(story.AddBookmarkRange(1, 3, u"INNER"));
    EXPECT_TRUE(story.AddBookmarkRange(1, 3, u"\u00E9qual"));
    EXPECT_TRUE(story.AddBookmarkRange(1, 3, u"\u00C9qual"));
    // Ranges must come in the order of their starts, and this one begins before those already
    // added.
    EXPECT_FALSE(story.AddBookmarkRange(0, 8, u"earlier"));
    // It would begin inside "inner", which ends at 3, and end outside it.
    EXPECT_FALSE(story.AddBookmarkRange(2, 4, u"overlapping"));
    EXPECT_TRUE(story.AddBookmarkRange(3, 6, u"touching"));
    EXPECT_TRUE(story.AddBookmarkRange(3, 6, u"touching too"));

    const DecodedStream stream = Finish();
    EXPECT_THAT(Describe(stream.docData.ranges, stream.docData.strings, stream.text),
                ElementsAre(u"outer:bcdef", u"inner:bc", u"equal:bc", u"\u00E9qual:bc", u"\u00C9qual:bc",
                            u"touching:def", u"touching too:def"));
}

TEST(EditableRanges, BookmarksOnOneTextTakeTimeInProportionToTheirNumber)
{
    const auto name = [](std::size_t number) { return u"n" + FromUtf8(std::to_string(number)); };
    const auto seconds = [&name](std::size_t count) {
        return SecondsPerPass([&] {
            EditableRanges ranges;
            for (std::size_t number = 0; number < count; ++number)
                ranges.AddEditableRange(0, 1, name(number));
        });
    };
    // Sixteen times as many take some 20 times as long, and 180 times when each is compared with every other.
    EXPECT_LT(seconds(32000), 64 * seconds(2000));

    // The host numbers the names in 16 bits, so one more fails the import. A range equal to one of its name is still
    // only left out.
    EditableRanges ranges;
    // This uses up all 65535 numbers, with the names n0 to n65534.
    for (std::size_t number = 0; number < 0xFFFF; ++number)
        ASSERT_TRUE(ranges.AddEditableRange(0, 1, name(number)));
    EXPECT_FALSE(ranges.AddEditableRange(0, 1, u"N7"));
    EXPECT_EQ(ErrorOf([&] { ranges.AddEditableRange(0, 1, u"one more"); }), ErrInternal);
}

TEST_F(StoryBuilderTest, ABlockHoldsOnlyTheNamesThatItUses)
{
    document.names.FindOrAdd(u"unused");
    paragraphFormat.label.bulletFontId = static_cast<std::uint16_t>(document.names.FindOrAdd(u"Symbol"));
    paragraphFormat.label.textAfterId = static_cast<std::uint16_t>(document.names.FindOrAdd(u".)"));
    // There is no name with this id, so the block must get 0, which stands for no text.
    paragraphFormat.label.textBeforeId = 99;

    const HostBlock block = Finish().blocks[0];
    const HostListAttributes& label = block.paragraphFormats.at(0).label;
    EXPECT_EQ(block.strings.Count(), 2);
    EXPECT_EQ(label.textBeforeId, 0);
    // The ids of the document are replaced by the block's own, which count just the names in use.
    // ".)" gets 1 here although the document added it last.
    EXPECT_EQ(label.textAfterId, 1);
    EXPECT_EQ(block.strings.GetAt(label.bulletFontId), u"Symbol");
}

TEST_F(StoryBuilderTest, AnEmptyTextBoxKeepsItsStoryOnlyWhenItIsMeantForText)
{
    document.data.SetEntries(1, ByteBlock(4));
    state.kind = StoryKind::kMainTextBox;
    for (const ShapeType type : {ShapeType::kTextBox, ShapeType::kOval}) {
        CFIShape shape;
        shape.shapeType = type;
        // The builder writes into this shape, so the story must be closed while the shape still
        // exists, within the same pass.
        state.textBox = &shape;
        CloseStory();
        EXPECT_EQ(shape.textBlocks.size(), type == ShapeType::kTextBox ? 1 : 0);
        // The data of the document goes to the shape in both cases, even where its empty story is
        // dropped.
        EXPECT_EQ(shape.docData->entryCount, 1);
    }
}

} // namespace
} // namespace zk::test
