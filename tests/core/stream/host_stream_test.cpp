#include "support/errors.h"
#include "support/host_stream.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;
using enum HeaderFooterSlot;

template <class T>
T At(ByteSpan bytes, std::size_t offset)
{
    return ByteReader(bytes.subspan(offset)).Read<T>();
}

HostTableRecord OneRow(std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> cells)
{
    HostTableRecord table{1, static_cast<std::uint16_t>(cells.size()), {}};
    for (const auto& [first, last] : cells)
        table.cells.push_back({.first = first, .last = last, .format = 1});
    return table;
}

/// A block with something in each of its parts, and a number that tells it from its neighbours.
HostBlock FullBlock()
{
    HostBlock block = MakeBlock(u"a\x01\n");
    block.runs[0].textColor = 0x111;
    block.runs[0].language = 0x409;
    block.paragraphs[1].style = 7;
    block.paragraphFormats[0].leftIndent = 720;
    block.paragraphFormats[0].label.bulletFontId = 2;
    block.objects.push_back({{.kind = ObjectKind::kOle}, {.nameIndex = 1}, ObjectData(ByteBlock{1, 2, 3})});
    block.firstTables = {OneRow({{1, 1}})};
    block.secondTables = {OneRow({{2, 2}})};
    block.tables = {OneRow({{3, 3}})};
    block.cellFormats.emplace_back().rowHeight = 300;
    block.fields = {{9, FieldKind::kBookmark, 5, {u'b', 0}}};
    block.codePage.emplace().codePage = 1251;
    block.anchoredObjects.push_back({{.zOrder = -2}, ObjectData(ByteBlock{4})});
    block.sectionSpans = {{1, 1, 4}};
    block.strings.FindOrAdd(u"x");
    block.strings.FindOrAdd(u"yz");
    block.editableRanges = {MakeRange(RangeKind::kBookmark, 1, 2, 1)};
    block.permissionRanges = {MakeRange(RangeKind::kPermission, 0, 3, 2)};
    return block;
}

TEST(HostBlock, WritesEachPartAtItsPlace)
{
    struct Part {
        const char* name;
        std::size_t size;
        std::size_t offset; ///< Of a 16-bit value in the part.
        std::uint16_t value;
    };
    constexpr Part kParts[] = {
        {"length word", 4, 2, 2},
        {"text", 8, 4, u'\n'},
        {"body header", 22, 20, 0x3FFF},
        {"runs", 20, 8, 0x111},
        {"fonts", 50, 18, 'A' | 'r' << 8},
        {"paragraphs", 12, 8, 4},
        {"paragraph formats", 62, 2, 720},
        {"objects", 23, 16, 3},
        {"first tables", 30, 12, 1},
        {"cell formats", 28, 22, 300},
        {"fields", 18, 10, 4},
        {"font tails", 80, 16, u'A'},
        {"code page", 20, 16, 1251},
        {"list labels", 32, 22, 2},
        {"run tails", 18, 4, 0x409},
        {"paragraph tails", 36, 18, 7},
        {"second tables", 32, 14, 2},
        {"anchored objects", 63, 48, 0xFFFE},
        {"section spans", 24, 6, 4},
        {"strings", 12, 8, u'z'},
        {"object entries", 42, 8, 1},
        {"cell format tails", 52, 6, 0x4000},
        {"tables", 32, 14, 3},
        {"editable ranges", 39, 16, 60},
        {"permission ranges", 39, 21, 2},
    };

    const ByteBlock bytes = SerializeBlock(FullBlock());
    std::size_t start = 0;
    for (const Part& part : kParts) {
        EXPECT_EQ(At<std::uint16_t>(bytes, start + part.offset), part.value) << part.name;
        start += part.size;
    }
    EXPECT_EQ(start, bytes.size());
    EXPECT_EQ(At<std::uint32_t>(bytes, 12), bytes.size() - 16);
    EXPECT_EQ(SerializeBlock(BlockReader(bytes).ParseBlock()), bytes);
}

TEST(BlockReader, RefusesEveryTruncation)
{
    const ByteBlock whole = SerializeBlock(FullBlock());
    constexpr std::size_t kBodyStart = 16;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        ByteBlock bytes(whole.begin(), whole.begin() + size);
        EXPECT_EQ(ErrorOf([&] { BlockReader(bytes).ParseBlock(); }), ErrBadInput) << size;
        if (size >= kBodyStart) {
            // Even when the body's length agrees with what is left.
            ByteWriter(bytes).Patch(kBodyStart - 4, static_cast<std::uint32_t>(size - kBodyStart));
            EXPECT_EQ(ErrorOf([&] { BlockReader(bytes).ParseBlock(); }), ErrBadInput) << size;
        }
    }
}

TEST(BlockReader, RefusesMissingListsAndIndexesOutsideThem)
{
    HostBlock block = MakeBlock(u"a");
    block.runs[0].font = 2;
    block.paragraphs[0].format = 0;
    EXPECT_EQ(ErrorOf([&] { block.FontOf(block.runs[0]); }), ErrBadInput);
    EXPECT_EQ(ErrorOf([&] { block.FormatOf(block.paragraphs[0]); }), ErrBadInput);

    block.paragraphs.clear();
    EXPECT_EQ(ErrorOf([&] { BlockReader(SerializeBlock(block)).ParseBlock(); }), ErrBadInput);
}

TEST(BlockReader, FillsInWhatABareBlockLacks)
{
    HostBlock written = FullBlock();
    written.tails = {};
    const ByteBlock bytes = SerializeBlock(written);
    const HostBlock block = BlockReader(bytes).ParseBlock();

    EXPECT_EQ(block.fonts[0].Face(), u"Arial");
    EXPECT_EQ(block.runs[0].language, 0);
    EXPECT_EQ(block.paragraphFormats[0].label.kind, HostListKind::kNone);
    EXPECT_EQ(block.cellFormats[0].borderColors.bottom, kHostAutoColor);
    EXPECT_EQ(block.strings.GetAt(2), u"yz");
}

TEST(BlockReader, ConvertsEightBitText)
{
    const auto textOf = [](std::u16string_view shape, std::string_view text, std::optional<std::uint32_t> codePage) {
        return BlockReader(SerializeAnsiBlock(MakeBlock(shape), text, codePage)).ParseBlock().text;
    };
    EXPECT_EQ(textOf(u"..", "\x80\xE4", 1252), u"€ä");
    EXPECT_EQ(textOf(u"..", "\xC0z", 1251), u"Аz");
    EXPECT_EQ(textOf(u"..", "\x82\xA0z", 932), u"あz");
    EXPECT_EQ(textOf(u"..", "ab", 54321), u"ab");
    EXPECT_EQ(textOf(u"..", "ab", std::nullopt), u"ab");
    EXPECT_EQ(ErrorOf([&] { textOf(u"...", "\x82\xA0z", 932); }), ErrInternal);
}

TEST(HostBlock, AnInsertedObjectMovesWhatLiesBehindIt)
{
    HostBlock block = MakeBlock(u"\x01\nab\n\x01\nc\n");
    block.objects.resize(2);
    SplitRun(block, 3, 3).language = 1;
    block.tables = {OneRow({{1, 2}}), OneRow({{3, 5}, {6, 7}}), OneRow({{8, 9}})};
    block.sectionSpans = {{1, 1, 5}, {2, 6, 10}};
    block.permissionRanges = {MakeRange(RangeKind::kPermission, 2, 5, 0), MakeRange(RangeKind::kPermission, 5, 7, 0)};

    block.InsertObjectCharacters({{4, {{.kind = ObjectKind::kTextFrame}, {}, {}}}});

    const std::u16string grown = u"a\x01"
                                 u"b\n";
    EXPECT_THAT(TextsOf(block, block.runs), ElementsAre(u"\x01\n", grown, u"\x01\nc\n"));
    EXPECT_THAT(TextsOf(block, block.paragraphs), ElementsAre(u"\x01\n", grown, u"\x01\n", u"c\n", u""));
    EXPECT_THAT(TextsOf(block, block.tables[0].cells), ElementsAre(u"\x01\n"));
    EXPECT_THAT(TextsOf(block, block.tables[1].cells), ElementsAre(grown, u"\x01\n"));
    EXPECT_THAT(TextsOf(block, block.tables[2].cells), ElementsAre(u"c\n"));
    EXPECT_EQ(TextOf(block, block.sectionSpans[1]), u"\x01\nc\n");
    EXPECT_EQ(block.permissionRanges[0].start, 2);
    EXPECT_EQ(block.permissionRanges[0].end, 6);
    EXPECT_EQ(block.permissionRanges[1].start, 6);
    EXPECT_EQ(block.objects[1].head.kind, ObjectKind::kTextFrame);
}

TEST(HostBlock, AnObjectBehindTheTextStaysOutOfTheLastField)
{
    HostBlock block = MakeBlock(u"link");
    block.runs[0].fieldId = 1;
    block.InsertObjectCharacters({{99, {}}, {1, {}}, {5, {}}});
    EXPECT_THAT(TextsOf(block, block.runs), ElementsAre(u"\1link", u"\1\1"));
    EXPECT_EQ(block.runs[1].fieldId, 0);
    EXPECT_EQ(block.paragraphs[0].last, 8);

    HostBlock full = MakeBlock(std::u16string(65534, u'x'));
    EXPECT_EQ(ErrorOf([&] { full.InsertObjectCharacters({{1, {}}}); }), ErrInternal);
}

TEST(StringList, KeepsIdsStable)
{
    StringList list;
    EXPECT_THAT((std::array{list.FindOrAdd(u"b"), list.FindOrAdd(u"a"), list.FindOrAdd(u""), list.FindOrAdd(u"b")}),
                ElementsAre(1, 2, 0, 1));

    const std::u16string stored{u'a', 0, 0, u'a', 0, u'z', 0};
    ByteReader in(BytesOfArray(stored));
    const StringList read = ReadStringTable(in, 4);
    EXPECT_EQ(read.GetAt(4), u"z");
    EXPECT_EQ(read.GetAt(5), u"");
    EXPECT_EQ(read.Find(u"a"), 1);
}

ByteBlock FullStream()
{
    StreamBuilder stream;
    stream.AddBlock(u"one\n");
    stream.AddBlock(u"two");
    stream.AddStyle(u"Normal");
    stream.AddStyle(u"Strong", HostStyleKind::kCharacter);
    stream.docData.title = u"Title";
    stream.docData.linkBase = u"C:\\";
    StringList names;
    const auto name = static_cast<std::uint16_t>(names.FindOrAdd(u"mark"));
    stream.docData.strings.Reset();
    stream.docData.SetEditableRanges(std::array{MakeRange(RangeKind::kBookmark, 1, 6, name)}, names);
    stream.objects.push_back({{.kind = ObjectKind::kPageBackground}, ObjectData(ByteBlock(5))});

    HostSection& section = stream.AddSection();
    for (const HeaderFooterSlot slot : {kHeader, kFirstFooter, kEvenFooter}) {
        stream.SetStory(section, slot, MakeBlock(std::u16string(1, u'0' + static_cast<char16_t>(slot))));
        section.slots[slot].objects.push_back({{.x = static_cast<std::int16_t>(slot)}, ObjectData(ByteBlock(3))});
    }
    section.slots[kEvenHeader].reference = 2;
    section.slots[kFooter].reference = 3;
    section.columns.count = 2;
    section.columnWidths = {1000, 2000};
    section.columnSpacings = {300};
    section.pageBorders.emplace().widths.top = 40;
    return stream.Build();
}

TEST(HostStream, ReadsAllThatFollowsTheBlocks)
{
    const DecodedStream stream = DecodeStream(FullStream());
    EXPECT_EQ(stream.text, u"one\ntwo");
    EXPECT_EQ(stream.objects.at(0).head.kind, ObjectKind::kPageBackground);
    EXPECT_EQ(stream.docData.title, u"Title");
    EXPECT_EQ(stream.docData.page.titleSize, 12);
    EXPECT_EQ(stream.docData.linkBase, u"C:\\");
    EXPECT_EQ(stream.docData.strings.GetAt(stream.docData.ranges.at(0).name), u"mark");
    EXPECT_EQ(stream.Style(u"Strong").size, 288);

    const HostSection& section = stream.sections.at(0);
    EXPECT_EQ(section.parts.ToWord(), 0xF9A9);
    EXPECT_EQ(stream.Story(0, kHeader).text, u"1");
    EXPECT_EQ(stream.Story(0, kFirstFooter).text, u"5");
    EXPECT_EQ(stream.Story(0, kEvenFooter).text, u"2");
    EXPECT_EQ(section.slots[kEvenFooter].objects.at(0).head.x, 2);
    EXPECT_EQ(section.slots[kEvenHeader].reference, 2);
    EXPECT_EQ(section.slots[kFooter].reference, 3);
    EXPECT_THAT(section.columnWidths, ElementsAre(1000, 2000));
    EXPECT_EQ(section.pageBorders->widths.top, 40);
}

TEST(HostStream, RefusesBadHeadersAndEveryTruncation)
{
    const ByteBlock whole = FullStream();
    const auto errorWith = [&whole](std::size_t offset, std::uint16_t value) {
        ByteBlock bytes = whole;
        ByteWriter(bytes).Patch(offset, value);
        return ErrorOf([&] { ReadHostStream(bytes); });
    };
    EXPECT_EQ(errorWith(0, 1799), ErrVersion);
    EXPECT_EQ(errorWith(0, 1801), ErrVersion);
    EXPECT_EQ(errorWith(2, 0), ErrBadInput);
    EXPECT_EQ(errorWith(4, 13), ErrBadInput);
    EXPECT_EQ(errorWith(12, 1), ErrBadInput);

    for (std::size_t size = 0; size < whole.size(); ++size) {
        const ByteBlock bytes(whole.begin(), whole.begin() + size);
        EXPECT_EQ(ErrorOf([&] { ReadHostStream(bytes); }), ErrBadInput) << size;
    }
}

TEST(DocData, IsCheckedAgainstItsSize)
{
    CDocData data;
    data.strings.FindOrAdd(u"ab");
    ByteBlock stored;
    ByteWriter out(stored);
    data.Serialize(out);
    const auto with = [&stored](std::size_t offset, std::uint16_t value) {
        ByteBlock bytes(stored.begin() + 4, stored.end());
        ByteWriter(bytes).Patch(offset, value);
        return bytes;
    };

    EXPECT_EQ(At<std::uint32_t>(stored, 0), 54);
    EXPECT_TRUE(ReadDocData(with(0, 48)));
    EXPECT_FALSE(ReadDocData(with(0, 47)));
    EXPECT_FALSE(ReadDocData(with(28, 2))) << "a title";
    EXPECT_FALSE(ReadDocData(with(32, 1))) << "a style";
    EXPECT_EQ(ErrorOf([&] { ReadDocData(with(36, 2)); }), ErrInternal) << "a second string";
    EXPECT_EQ(ErrorOf([&] { ReadDocData(with(42, 1)); }), ErrBadInput) << "a range";

    data.title.assign(40000, u't');
    EXPECT_EQ(ErrorOf([&] { data.Serialize(out); }), ErrInternal);
}

TEST(HostSection, TakesShortEntries)
{
    const auto read = [](std::uint32_t entrySize, std::uint32_t headSize, Flags<SectionPart> parts) {
        ByteBlock bytes;
        ByteWriter out(bytes);
        out.Write(SectionEntryHead{entrySize, headSize, parts, 0, {.pageWidth = 9000, .margins = {1, 2, 3, 4}}});
        out.Write(ColumnRecord{.count = 3});
        bytes.resize(entrySize);
        ByteReader in(bytes);
        return ReadHostSections(in, 1).at(0);
    };

    const HostSection shortHead = read(30, 30, {});
    EXPECT_EQ(shortHead.page.pageWidth, 9000);
    EXPECT_EQ(shortHead.page.margins.left, kNotGiven);
    EXPECT_EQ(shortHead.columns.count, 1);
    EXPECT_TRUE(shortHead.page.flags.Has(SectionFlag::kEqualColumns));

    const HostSection noBorders = read(100, 50, SectionPart::kPageBorders);
    EXPECT_EQ(noBorders.columns.count, 3);
    EXPECT_FALSE(noBorders.pageBorders);

    EXPECT_EQ(ErrorOf([&] { read(80, 50, SectionPart::kColumnWidths); }), ErrInternal);
    EXPECT_EQ(ErrorOf([&] { read(50, 50, SectionPart::kHeader); }), ErrInternal);
}

TEST(HostObjectHeader, IsTakenFromEitherHead)
{
    const HostObjectHeader fromInline =
        HostObjectHeaderFromObject({{.scaleX = 50, .width = -5, .uniformScale = 80}, {.nameIndex = 3}, {}});
    EXPECT_EQ(fromInline.kind, ObjectKind::kPicture);
    EXPECT_EQ(fromInline.width, -5);
    EXPECT_EQ(fromInline.scaleX, 80);
    EXPECT_EQ(fromInline.nameIndex, 3);

    ByteBlock body(7);
    ByteWriter out(body);
    out.Write(PageObjectTrailer{.nameLength = 6, .zOrder = -1});
    out.WriteTerminatedText(u"ab");
    PageObject object{{.trailerLength = 50, .y = 0x10010}, ObjectData(ByteSpan(body))};
    EXPECT_EQ(object.Name(), u"ab");
    EXPECT_EQ(object.Data().size(), 7);
    EXPECT_EQ(HostObjectHeaderFromFrame(object, -16).y, 0x10000);
    EXPECT_EQ(HostObjectHeaderFromFrame(object, 0).zOrder, -1);

    object.head.flags = ObjectFlag::kShortY;
    object.head.trailerLength = 1000;
    EXPECT_EQ(HostObjectHeaderFromFrame(object, -16).y, 0x10);
    EXPECT_EQ(HostObjectHeaderFromFrame(object, 0).zOrder, 0);
    EXPECT_EQ(object.Name(), u"");
}

} // namespace
} // namespace zk::test
