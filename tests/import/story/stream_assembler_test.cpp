/*
 * Checks the finished stream in three ways: by its raw words, by the header or footer that each
 * section shows, and by text positions after objects are placed. Tests set up sections and
 * settings in the fixture, add headers and footers through GiveStory, and let Finish assemble and
 * decode the result. Shown then turns a slot into one word per section, so that inheritance reads
 * as a list.
 */
#include "import/story/story_fixture.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using enum HeaderFooterSlot;

class StreamAssemblerTest : public StoryFixture {
protected:
    /// Gives the current section a story of its own.
    void GiveStory(HeaderFooterSlot slot)
    {
        state.kind = StoryKind::kHeaderFooter;
        state.slot = slot;
        // No main text may be pending here, because closing takes everything typed since the last
        // close. The story lands in the section begun last.
        Type(u"text");
        CloseStory();
    }

    /// What each section shows in the slot.
    static std::vector<std::string> Shown(const DecodedStream& stream, HeaderFooterSlot slot)
    {
        std::vector<std::string> shown;
        for (const HostSection& section : stream.sections) {
            const HostSectionSlot& story = section.slots[slot];
            const bool inherits = !shown.empty() && section.page.flags.Has(kSlotBits[slot].inherit);
            // A placeholder is recognised by its size of 246 alone, so a change to its content
            // must be followed here.
            if (!story.block.empty())
                shown.push_back(story.block.size() == 246 ? "placeholder" : "own");
            else if (story.reference != 0)
                shown.push_back("of " + std::to_string(story.reference));
            else
                shown.push_back(inherits ? "previous" : "-");
        }
        return shown;
    }
};

TEST_F(StreamAssemblerTest, WritesTheFrameAndTheSectionAsTheHostReadsThem)
{
    SectionRecord& section = sections.Current();
    section.landscape = true;
    section.restartsPageNumbers = true;
    // Too large for a signed sixteen-bit word, so it comes out as 0x7FFF in the page set-up below.
    section.topMargin = 70000;
    section.footerDistance = 500;
    section.columnCount = 2;
    section.equalColumns = false;
    section.columnSeparator = true;
    // Widths are written first, then the gap between the columns: 3000, 4000, 200. The 999 after
    // the last column is left out.
    section.columns = {{3000, 200}, {4000, 999}};
    section.pageBorders.sides[1] = {10, 80, 0x0000FF};
    section.pageBorders.display = PageBorderDisplay::kFirstPage;
    settings.bordersSurroundFooter = false;
    const DecodedStream stream = Finish();

    // Little-endian words, so a 32-bit value is two of them.
    const auto words = [](ByteSpan bytes) { return ByteReader(bytes).ReadArray<std::uint16_t>(bytes.size() / 2); };
    const ByteSpan bytes = *stream.bytes;
    constexpr std::size_t kBlockSize = 4 + 2 + 22 + 38 + 130 + 24 + 94;
    EXPECT_THAT(words(bytes.first(14)), ElementsAre(1800, 1, 14, 0, 0, 0, 0));
    EXPECT_THAT(words(bytes.subspan(14, 28)), ElementsAre(0, 2, 0, kBlockSize - 10, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0x1D));

    // clang-format off
    const std::vector<std::uint16_t> expected{
        0, 0, 48, 0,                                                                  // end mark, size of the data
        48, 0, 12240, 0, 15840, 0, 1800, 1440, 1800, 1440, 0, 0x8000,                 // page record
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 134, 0, 50, 0, 0x7000, 0, 0,                                               // count, sizes, parts
        720, 720, 500, 500, 12240, 0, 15840, 0, 1440, 0x7FFF, 1440, 1440,             // page set-up
        0x0600, 0x403F, 0, 0, 0, 0,                                                   // flags, references
        2, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3000, 0, 4000, 0, 200, 0,          // columns
        44, 0, 10, 0, 0, 0, 80, 0, 0, 0, 0x4000, 0xFF, 0, 0, 0x4000, 0, 0x4000,       // page borders
        0xB, 0, 0, 0, 0};
    // clang-format on
    EXPECT_EQ(words(bytes.subspan(14 + kBlockSize)), expected);
}

TEST_F(StreamAssemblerTest, SectionsInheritAndOddAndEvenPagesComeInPairs)
{
    settings.evenAndOddHeaders = true;
    sections.BeginSection();
    GiveStory(kHeader);
    sections.BeginSection();
    GiveStory(kEvenFooter);
    sections.BeginSection().stories[kEvenHeader].reference = 2;

    const DecodedStream stream = Finish();
    // The second section has just an odd header and the third just an even footer, so the other
    // half of the pair is filled with a placeholder. The fourth names section 2, counted from 1,
    // and that goes before inheriting.
    EXPECT_THAT(Shown(stream, kHeader), ElementsAre("-", "own", "previous", "previous"));
    EXPECT_THAT(Shown(stream, kEvenHeader), ElementsAre("-", "placeholder", "previous", "of 2"));
    EXPECT_THAT(Shown(stream, kFooter), ElementsAre("-", "-", "placeholder", "previous"));
    EXPECT_THAT(Shown(stream, kEvenFooter), ElementsAre("-", "-", "own", "previous"));

    const DecodedStory placeholder = stream.Story(1, kEvenHeader);
    // Heights are negative twentieths of a point, so this is half a point.
    EXPECT_EQ(placeholder.runs.at(0).format.height, -10);
    EXPECT_EQ(placeholder.paragraphs.at(0).tabs.back().position, 14 * 1134);
}

TEST_F(StreamAssemblerTest, ATitlePageFindsItsStoryAcrossSectionsWithoutOne)
{
    sections.Current().titlePage = true;
    GiveStory(kFirstHeader);
    GiveStory(kFooter);
    for (const bool titlePage : {true, false, true})
        sections.BeginSection().titlePage = titlePage;

    const DecodedStream stream = Finish();
    // The third section has no title page, which breaks the chain: the fourth cannot inherit from
    // it and refers to section 1 by number. For the footer there is no first-page story to refer
    // to, so the placeholder is written again.
    EXPECT_THAT(Shown(stream, kFirstHeader), ElementsAre("own", "previous", "-", "of 1"));
    EXPECT_THAT(Shown(stream, kFirstFooter), ElementsAre("placeholder", "previous", "-", "placeholder"));
}

TEST_F(StreamAssemblerTest, PlacedTextBoxesMoveLaterAnchorsAndBlocks)
{
    struct AllInline final : NoPlacement {
        void PlaceBlockObjects(TBlock& block) override
        {
            for (const auto& shape : block.drawingObjects) {
                // The id travels as the width, so that the test can recognise the object in the
                // stream.
                block.InsertObject(shape->place.objectNumber,
                                   {{.width = static_cast<std::int16_t>(shape->id)}, {}, {}});
            }
            block.CompleteInsertions();
        }
    };

    for (const std::uint32_t id : {1, 2, 3}) {
        // Shapes 1 and 2 are both anchored before the first x, as nothing is typed between them,
        // and shape 3 before the second.
        const auto shape = AnchorShape();
        shape->id = id;
        shape->flags.Set(ShapeFlag::kInline);
        shape->textBlocks.emplace_back();
        Type(id == 1 ? u"" : u"x");
    }
    TypeParagraphs(30, 1000);

    const DecodedStream stream = Finish(AllInline());
    EXPECT_EQ(stream.text.substr(0, 5), u"\x01\x01x\x01x");
    EXPECT_EQ(stream.blocks[0].objects.at(1).head.width, 2);
    // The first block is cut at 2 + 19000 units, and the three inserted objects move the next
    // block on to 19005.
    EXPECT_EQ(document.blocks.at(1)->firstOffset, 19005);
}

} // namespace
} // namespace zk::test
