// What QZ_Export accepts, where it delivers, and how it fails.
#include "export/package_output.h"
#include "export/source/ole_storage.h"
#include "support/errors.h"
#include "support/export.h"
#include "support/system.h"

#include <gmock/gmock.h>

#include <functional>

namespace zk::test {
namespace {

using testing::ElementsAre;

ByteBlock HelloStream()
{
    StreamBuilder stream;
    stream.AddBlock(u"Hello");
    return stream.Build();
}

TEST(ExportCall, APlainStreamGivesOnlyThePartsThatItNeeds)
{
    // The stream has no styles and no header, so neither gets a part of its own; the font table
    // and the settings are written even so.
    EXPECT_THAT(XmlPackage(RunExport(HelloStream()).package).Names(),
                ElementsAre("[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels", "word/document.xml",
                            "word/fontTable.xml", "word/settings.xml"));
}

TEST(ExportCall, WritesAtTheFilesPositionAndCutsOffTheRest)
{
    // The file is far longer than the package and stands at byte 3, so the size check below holds
    // only if the old tail is cut off behind the new content.
    const TempFile file(ByteBlock(100'000, 'x'), 3);
    std::uint32_t size = 0;
    // The temporary memory block lives until the end of the full expression, so its handle is good
    // for the whole call.
    ASSERT_EQ(QZ_Export(GlobalMem::FromBytes(HelloStream()).Handle(), file.Handle(), nullptr, nullptr, &size), Success);

    const ByteBlock content = file.Content();
    ASSERT_EQ(content.size(), 3 + size);
    EXPECT_THAT(ByteSpan(content).first(3), ElementsAre('x', 'x', 'x'));
    EXPECT_EQ(XmlPackage(ByteSpan(content).subspan(3)).Document().Text("//w:t"), "Hello");
}

TEST(ExportCall, AFailureLeavesTheFileAndTheSizeUntouched)
{
    StreamBuilder stream;
    // Positions count from 1: "fine" and its break take 1 to 5, so the split covers "broken" at 6
    // to 11. The block has no font 9. The fault sits in the second paragraph, so anything written
    // while the first one was converted would show in the file.
    SplitRun(stream.AddBlock(u"fine\nbroken"), 6, 6).font = 9;
    const ByteBlock before(100, 'x');
    const TempFile file(before, 10);
    std::uint32_t size = 77;
    EXPECT_EQ(QZ_Export(GlobalMem::FromBytes(stream.Build()).Handle(), file.Handle(), nullptr, nullptr, &size),
              ErrBadInput);
    EXPECT_EQ(file.Content(), before);
    EXPECT_EQ(size, 77u);
}

TEST(ExportCall, NeedsSomewhereToPutThePackageButNotTheSize)
{
    const GlobalMem stream = GlobalMem::FromBytes(HelloStream());
    // A pointer into the protected page is not null and yet cannot take a result, which a plain
    // null check would miss.
    GuardedBytes readOnly(ByteBlock(8));
    readOnly.ProtectLastPage();
    EXPECT_EQ(QZ_Export(stream.Handle(), QZ_NO_FILE, nullptr, nullptr, nullptr), ErrWrite);
    EXPECT_EQ(QZ_Export(stream.Handle(), QZ_NO_FILE, reinterpret_cast<QZ_Memory*>(readOnly.Data()), nullptr, nullptr),
              ErrWrite);
    EXPECT_EQ(QZ_Export(stream.Handle(), QZ_File{12345}, nullptr, nullptr, nullptr), ErrWrite);
    // Stream and destination are both missing here, and the code shows that the stream is judged
    // first.
    EXPECT_EQ(QZ_Export(nullptr, QZ_NO_FILE, nullptr, nullptr, nullptr), ErrBadInput);

    QZ_Memory package = nullptr;
    // The size is optional even when a pointer is given: a failure to store it does not turn a
    // delivered package into an error.
    EXPECT_EQ(QZ_Export(stream.Handle(), QZ_NO_FILE, &package, nullptr, reinterpret_cast<uint32_t*>(readOnly.Data())),
              Success);
    EXPECT_TRUE(GlobalMem::Adopt(package));
}

/// The system may give a block more room than was asked for: only the archive itself goes out.
TEST(ExportCall, DeliversTheArchiveAndNotTheRoomAroundIt)
{
    const ByteBlock archive = ToBytes("PK archive");
    // Ten bytes of archive lie in a block of at least 26. The length has to come from the second
    // member, since the block's own size would let the room behind the archive out as well.
    SavedArchive saved{GlobalMem::FromSize(archive.size() + 16), Narrow<std::uint32_t>(archive.size())};
    std::ranges::copy(archive, saved.block.Lock().begin());
    saved.block.Unlock();
    const TempFile file(ByteBlock(4, 'x'), 0);
    std::uint32_t size = 0;
    exp::PackageOutput(file.Handle(), nullptr, &size).Deliver(std::move(saved));
    EXPECT_EQ(file.Content(), archive);
    EXPECT_EQ(size, archive.size());

    QZ_Memory handle = nullptr;
    // An archive without a block counts as memory that could not be had, and the caller's handle
    // has to stay null.
    EXPECT_EQ(ErrorOf([&] { exp::PackageOutput(QZ_NO_FILE, &handle, &size).Deliver({}); }), ErrOutOfMemory);
    EXPECT_EQ(handle, nullptr);
}

TEST(ExportCall, SettingsThatCannotBeReadAreAnInternalError)
{
    // Only half of the settings' bytes exist, so reading a whole HostSettings runs past their end.
    // The call has to turn that into an error code and not let it reach the caller.
    const GuardedBytes cutShort(ByteBlock(sizeof(HostSettings) / 2));
    QZ_Memory package = nullptr;
    EXPECT_EQ(QZ_Export(GlobalMem::FromBytes(HelloStream()).Handle(), QZ_NO_FILE, &package,
                        reinterpret_cast<const HostSettings*>(cutShort.Data()), nullptr),
              ErrInternal);
}

TEST(ExportCall, RefusesAHeaderThatItCannotServe)
{
    // The values are version, block count and first block. The versions on either side of 1800 are
    // refused. 60000 blocks cannot fit into so short a stream, and an offset of 0xFFFFFFF0 wraps
    // round in 32 bits as soon as 16 or more is added to it, so a bounds check must not rely on
    // such a sum.
    const std::pair<HostStreamHeader, ErrorCode> cases[] = {
        {{1799, 1}, ErrVersion},      {{1801, 1}, ErrVersion},      {{1800, 0}, ErrBadInput},
        {{1800, 1, 13}, ErrBadInput}, {{1800, 60000}, ErrBadInput}, {{1800, 1, 0xFFFFFFF0}, ErrBadInput},
    };
    for (const auto& [header, code] : cases) {
        ByteBlock stream = HelloStream();
        ByteWriter(stream).Patch(0, header);
        EXPECT_EQ(RunExport(stream).code, code)
            << header.version << " " << header.blockCount << " " << header.firstBlock;
    }
}

TEST(ExportCall, RefusesWhatPointsOutsideItsBlockOrTable)
{
    struct Case {
        const char* what;
        ErrorCode code;
        std::function<void(StreamBuilder&, HostBlock&)> damage;
    };
    // Each case breaks one reference in a stream that is otherwise whole. The codes differ by what
    // is broken: fonts, formats and marks give ErrBadInput, section spans ErrBadDocument, and an
    // unknown style kind ErrInternal.
    const Case cases[] = {
        {"font 0", ErrBadInput, [](auto&, auto& block) { block.runs[0].font = 0; }},
        {"paragraph format", ErrBadInput, [](auto&, auto& block) { block.paragraphs[1].format = 2; }},
        {"mark behind the text", ErrBadInput, [](auto&, auto& block) { block.paragraphs[1].last = 9; }},
        {"marks out of order", ErrBadInput, [](auto&, auto& block) { block.paragraphs[1].last = 2; }},
        {"span of no section", ErrBadDocument, [](auto&, auto& block) { block.sectionSpans[0].section = 3; }},
        {"span after the start", ErrBadDocument, [](auto&, auto& block) { block.sectionSpans[0].first = 2; }},
        {"later block without spans", ErrBadDocument, [](auto& stream, auto&) { stream.AddBlock(u"more"); }},
        {"style of no kind", ErrInternal, [](auto& stream, auto&) { stream.AddStyle(u"Odd", HostStyleKind{7}); }},
    };
    for (const Case& test : cases) {
        StreamBuilder stream;
        HostBlock& block = stream.AddBlock(u"one\ntwo");
        stream.AddSection();
        // Section 1 from position 1 to 8: "one" and its mark take 1 to 4, "two" and its mark 5 to
        // 8. Hence a mark at 9 lies behind the text, and one at 2 lies before the first
        // paragraph's mark at 4. The span is set before the damage, so that a case can change it.
        block.sectionSpans = {{1, 1, 8}};
        test.damage(stream, block);
        EXPECT_EQ(RunExport(stream.Build()).code, test.code) << test.what;
    }
}

TEST(ExportCall, SurvivesDamageToAnyByteAndEveryCut)
{
    StreamBuilder builder;
    builder.AddStyle(u"Normal");
    builder.AddBlock(u"a\vb\nc").sectionSpans = {{1, 1, 6}};
    builder.SetStory(builder.AddSection(), HeaderFooterSlot::kHeader, MakeBlock(u"h"));
    const ByteBlock stream = builder.Build();
    // The index serves twice: as the length of a cut stream, from empty to one byte short, which
    // has to fail, and as the byte whose eight bits are flipped, which may fail or pass.
    for (std::size_t index = 0; index < stream.size(); ++index) {
        EXPECT_NE(RunExport(ByteSpan(stream).first(index)).code, Success) << index;
        ByteBlock damaged = stream;
        damaged[index] ^= 0xFF;
        const ExportResult result = RunExport(damaged);
        // A damaged count or length has to be refused before it is used to ask for memory. Where
        // the damage does no harm to the structure, the document must still have a paragraph.
        EXPECT_NE(result.code, ErrOutOfMemory) << index;
        if (result.code == Success) {
            EXPECT_TRUE(XmlPackage(result.package).Document().Has("//w:p")) << index;
        }
    }
}

TEST(OleData, HoldsAStorageWithTheHostsLengthAndWithTheImports)
{
    // Builds 100 bytes that start with the given head and returns how much storage is found in
    // them, 0 meaning that the data is refused. Only the size leaves the lambda, because the bytes
    // die with it.
    const auto storageSize = [](std::uint32_t length, std::uint32_t storageLength, char firstLetter = 'C') {
        OleObjectHead head;
        head.length = length;
        head.storageLength = storageLength;
        head.className[0] = firstLetter;
        ByteBlock data;
        ByteWriter(data).Write(head);
        data.resize(100);
        return exp::IsQzObjItem(data).size();
    };
    // 96 and 84 are both taken but 90 is not, so the length is matched against exact values and
    // not against a range. From the same 100 bytes a storage of 42 is given out and one of 59 is
    // refused, and a class name with another first letter is refused too.
    EXPECT_EQ(storageSize(96, 42), 42u);
    EXPECT_EQ(storageSize(84, 42), 42u);
    EXPECT_EQ(storageSize(90, 42), 0u);
    EXPECT_EQ(storageSize(96, 59), 0u);
    EXPECT_EQ(storageSize(96, 42, 'X'), 0u);
}

} // namespace
} // namespace zk::test
