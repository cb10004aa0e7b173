/*
 * Checks the zip reader against archives damaged one field at a time, and the zip writer against
 * the exact bytes and sizes it must produce. The reading tests take apart a sound archive of one
 * entry, change one part of it, join it again and reduce the reader's answer to a word or the
 * entry's text. The writing tests build archives from named parts, then walk the raw headers in
 * file order or open the result with the reader. Because the reader's test archives come from the
 * shared builder, the field changes are the sole difference between a sound case and a damaged
 * one.
 */
#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "package/zip/zip_package.h"
#include "package/zip/zip_writer.h"
#include "support/docx_builder.h"
#include "support/errors.h"

#include <gmock/gmock.h>

#include <functional>

namespace zk::test {
namespace {

/// An archive of one entry, taken apart so that a test can damage it.
struct Archive {
    // Reads the pieces in the order in which they lie in the file: local header, name, data,
    // central header, name, end record. The skips of one byte step over the name "a", so a longer
    // name would shift what follows.
    explicit Archive(const std::string& content)
    {
        const ByteBlock bytes = ZipOf({{"a", content}});
        ByteReader in(bytes);
        local = in.Read<ZipLocalHeader>();
        in.Skip(1);
        data = in.ReadArray<std::uint8_t>(local.info.compressedSize);
        central = in.Read<ZipCentralHeader>();
        in.Skip(1);
        end = in.Read<ZipEndRecord>();
    }

    // Joins the pieces without recomputing a length, offset or checksum, so that a damaged field
    // reaches the reader just as the test set it.
    ByteBlock Bytes() const
    {
        ByteBlock bytes;
        ByteWriter out(bytes);
        out.Write(local);
        out.Write('a');
        out.WriteBytes(data);
        out.Write(central);
        out.Write('a');
        out.Write(end);
        out.WriteArray(trailer);
        return bytes;
    }

    // Puts plain bytes in place of the deflated ones. The directory's offset must follow the new
    // length, for "hello" 30 + 1 + 5 = 36, or the end record would point to the wrong place. The
    // checksum, the sizes and the local header stay as they were, which lets "jello" serve as
    // wrong content of the right length.
    void Store(const std::string& content)
    {
        data = ToBytes(content);
        central.info.method = ZipMethod::kStored;
        central.info.versionNeeded = kZipVersionStored;
        end.directoryOffset = static_cast<std::uint32_t>(sizeof(local) + 1 + data.size());
    }

    ZipLocalHeader local;
    ByteBlock data;
    ZipCentralHeader central;
    ZipEndRecord end;
    // Bytes behind the end record. The record's own comment length is not adjusted to them.
    std::string trailer;
};

// Tells apart how far reading gets: the directory is refused as a whole, the entry alone is
// missing, or the entry is there but its data cannot be had. The part is looked up as "/a"
// although the archive calls it "a".
std::string Outcome(ByteSpan bytes)
{
    ZipPackage zip;
    if (!zip.OpenFromMemory(bytes))
        return "no archive";
    const Part* part = zip.FindPart(u"/a");
    if (!part)
        return "no entry";
    const auto data = part->GetData();
    return data ? std::string(data->begin(), data->end()) : "unreadable";
}

// Damage to the directory or the end record costs the whole archive, damage to a local header's
// signature or name the entry, and damage to sizes, method, version or checksum just the data.
// Some numbers: version 0x0314 has 20 in its low byte and the system in its high one, so it counts
// as 20. A directory size of 0xFFFFFFFF added to the offset in 32 bits would give the offset less
// one, which looks harmless. The false end record is met first by a search from the end, which has
// to go on past it.
TEST(ZipReading, TellsSoundEntriesFromDamagedOnesAndFromNoArchive)
{
    const struct {
        const char* what;
        std::function<void(Archive&)> change;
        const char* outcome;
    } cases[] = {
        {"as written", [](Archive&) {}, "hello"},
        {"stored", [](Archive& a) { a.Store("hello"); }, "hello"},
        {"a comment with a false end record", [](Archive& a) { a.trailer = "PK\5\6" + std::string(30, 'x'); }, "hello"},
        {"a data descriptor", [](Archive& a) { a.local.info = {.flags = ZipFlag::kDataDescriptor, .nameLength = 1}; },
         "hello"},
        {"a system in the version", [](Archive& a) { a.central.info.versionNeeded = 0x0314; }, "hello"},
        {"stored, wrong bytes", [](Archive& a) { a.Store("jello"); }, "unreadable"},
        {"wrong checksum", [](Archive& a) { a.local.info.crc = 1; }, "unreadable"},
        {"unknown method", [](Archive& a) { a.central.info.method = ZipMethod{12}; }, "unreadable"},
        {"version too low", [](Archive& a) { a.central.info.versionNeeded = 10; }, "unreadable"},
        {"yields less than it claims", [](Archive& a) { a.central.info.size = 6; }, "unreadable"},
        {"yields more than it claims", [](Archive& a) { a.central.info.size = 4; }, "unreadable"},
        {"claims 500 MB", [](Archive& a) { a.central.info.size = 500'000'000; }, "unreadable"},
        {"claims 4 GB", [](Archive& a) { a.central.info.size = UINT32_MAX; }, "unreadable"},
        {"no data", [](Archive& a) { a.central.info.compressedSize = 0; }, "unreadable"},
        {"data past the end", [](Archive& a) { a.central.info.compressedSize = UINT32_MAX; }, "unreadable"},
        {"name past the end", [](Archive& a) { a.local.info.nameLength = UINT16_MAX; }, "no entry"},
        {"no local header", [](Archive& a) { a.local.signature = ZipSignature{}; }, "no entry"},
        {"no entries", [](Archive& a) { a.end.entries = 0; }, "no archive"},
        {"more entries than headers", [](Archive& a) { a.end.entries = 2; }, "no archive"},
        {"another disk", [](Archive& a) { a.end.disk = 1; }, "no archive"},
        {"directory size wraps", [](Archive& a) { a.end.directorySize = UINT32_MAX; }, "no archive"},
        {"entry inside the directory", [](Archive& a) { a.central.localHeaderOffset = a.end.directoryOffset; },
         "no archive"},
    };
    for (const auto& test : cases) {
        Archive archive("hello");
        test.change(archive);
        EXPECT_EQ(Outcome(archive.Bytes()), test.outcome) << test.what;
    }
}

// The end record comes last, so even a cut of one byte leaves it incomplete. Each beginning is
// copied into a block of its own, without the remaining bytes behind it.
TEST(ZipReading, RefusesEveryTruncation)
{
    const ByteBlock whole = Archive("hello").Bytes();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(Outcome(ByteBlock(whole.data(), whole.data() + size)), "no archive") << size;
}

TEST(ZipReading, InflatesABombOnlyAsFarAsItsDeclaredSize)
{
    const std::string blanks(8'000'000, ' ');
    Archive archive(blanks);
    // Compared outside EXPECT_EQ, which would print both texts of 8 MB on a failure.
    EXPECT_TRUE(Outcome(archive.Bytes()) == blanks);

    archive.central.info.size = 1000;
    EXPECT_EQ(Outcome(archive.Bytes()), "unreadable");
}

// Each end record names the same directory of 20,000 headers but claims 20,001, so the mistake
// shows only after all the headers are read. Trying each record in full would take 20,000 times
// 20,000 steps, 400 million.
TEST(ZipReading, GivesUpOnThousandsOfEndRecordsThatEachFailLate)
{
    constexpr std::uint16_t kCount = 20'000;
    // One byte of filler puts the directory at offset 1. The headers give 0 as the place of their
    // entry, and an entry has to start before the directory.
    ByteBlock bytes(1);
    ByteWriter out(bytes);
    for (int i = 0; i < kCount; ++i)
        out.Write(ZipCentralHeader{});
    for (int i = 0; i < kCount; ++i)
        out.Write(ZipEndRecord{
            .entries = kCount + 1, .directorySize = kCount * sizeof(ZipCentralHeader), .directoryOffset = 1});

    EXPECT_EQ(Outcome(bytes), "no archive");
}

TEST(ZipWriting, LaysEntriesOutInNameOrder)
{
    ZipWriter writer;
    writer.AddPart(u"é", ToBytes("123456789"));
    writer.AddPart(u"[", {});
    const ByteBlock bytes = writer.WriteArchive();

    ByteReader in(bytes);
    // The empty part "[" sorts before "é" though it was added later. It takes 30 bytes of header
    // and one of name with no data, which is why the next entry starts at 31.
    EXPECT_THAT(in.ReadArray<std::uint8_t>(31), testing::ElementsAre('P', 'K', 3, 4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, '['));
    const auto second = in.Read<ZipLocalHeader>();
    EXPECT_EQ(second.info.method.Get(), ZipMethod::kDeflated);
    // The well-known CRC-32 check value of the text "123456789".
    EXPECT_EQ(second.info.crc.Get(), 0xCBF43926u);
    EXPECT_THAT(in.ReadArray<std::uint8_t>(second.info.nameLength), testing::ElementsAre(0xC3, 0xA9));
    // Passes the second entry's data and the first central header with its name of one byte.
    in.Skip(second.info.compressedSize + sizeof(ZipCentralHeader) + 1);
    const auto central = in.Read<ZipCentralHeader>();
    EXPECT_EQ(central.localHeaderOffset.Get(), 31u);
    EXPECT_EQ(central.externalAttributes.Get(), 0x20u);
}

// A head goes in front of the shared deflated body as stored blocks, so the body's compressed size
// is the same in each entry. The head of 70,000 bytes needs two blocks, 65,535 and 4,465, and thus
// ten bytes more than its own length.
TEST(ZipWriting, PartsThatDifferOnlyInTheirHeadShareOneDeflatedBody)
{
    ByteBlock body;
    // The square wraps from 65,536 on, which is defined for unsigned numbers and merely changes
    // the pattern.
    for (std::uint32_t i = 0; i < 100000; ++i)
        body.push_back(static_cast<std::uint8_t>(i * i % 251));
    const std::string longHead(70000, 'h');
    const std::pair<const char16_t*, std::string> heads[] = {{u"a", ""}, {u"b", "head"}, {u"c", longHead}};
    ZipWriter writer;
    for (const auto& [name, head] : heads)
        writer.AddPart(name, ToBytes(head), body);
    writer.AddPart(u"d", ToBytes("only a head"), {});
    const ByteBlock bytes = writer.WriteArchive();

    ZipPackage zip;
    ASSERT_TRUE(zip.OpenFromMemory(bytes));
    for (const auto& [name, head] : heads) {
        ByteBlock whole = ToBytes(head);
        whole.insert(whole.end(), body.begin(), body.end());
        EXPECT_EQ(zip.FindPart(name)->GetData(), whole);
    }
    EXPECT_EQ(zip.FindPart(u"d")->GetData(), ToBytes("only a head"));

    // The entries follow each other in name order. A stored block costs five bytes and holds at most 65535.
    ByteReader in(bytes);
    std::vector<std::uint32_t> sizes;
    for (std::size_t entry = 0; entry < std::size(heads); ++entry) {
        const auto local = in.Read<ZipLocalHeader>();
        in.Skip(local.info.nameLength + local.info.compressedSize);
        sizes.push_back(local.info.compressedSize);
    }
    EXPECT_THAT(sizes, testing::ElementsAre(sizes[0], sizes[0] + 5 + 4, sizes[0] + 10 + longHead.size()));
}

TEST(ZipWriting, WritesTheArchiveIntoOneBlockOfItsExactSize)
{
    ZipWriter writer;
    EXPECT_EQ(writer.ComputeArchiveSize(), 0u);
    EXPECT_FALSE(writer.SaveToGlobal().block); // An archive without entries has no block.
    EXPECT_TRUE(writer.WriteArchive().empty());

    writer.AddPart(u"word/document.xml", ToBytes("<w:document/>"));
    writer.AddPart(u"[Content_Types].xml", ToBytes("<Types/>"));
    writer.AddPart(u"empty", {});
    const ByteBlock bytes = writer.WriteArchive();
    EXPECT_EQ(bytes.size(), writer.ComputeArchiveSize());
    SavedArchive saved = writer.SaveToGlobal();
    EXPECT_EQ(saved.size, bytes.size());
    // The system may round a global block up, so the exact length comes from the size saved beside
    // it, and just that many bytes are compared.
    EXPECT_GE(saved.block.Size(), bytes.size());
    EXPECT_TRUE(std::ranges::equal(saved.block.Lock().first(saved.size), bytes));

    ZipPackage zip;
    ASSERT_TRUE(zip.OpenFromMemory(bytes));
    EXPECT_EQ(zip.FindPart(u"/word/document.xml")->GetData(), ToBytes("<w:document/>"));

    ByteBlock tooSmall(bytes.size() - 1);
    EXPECT_EQ(ErrorOf([&] { writer.WriteArchive(tooSmall); }), ErrInternal);
}

TEST(ZipWriting, RefusesWhatAnArchiveCannotHold)
{
    ZipWriter writer;
    for (char16_t high = 0; high < 256; ++high) {
        // Makes 256 times 256 names, 65,536 in all, one more than the 16-bit entry count can hold.
        // The braces matter: with parentheses the two characters would be taken as a count and a
        // fill character.
        for (char16_t low = 0; low < 256; ++low)
            writer.AddPart(std::u16string{high, low}, {});
    }
    // The loops have already added this name, as the pair 0x61 and 0x62, so it is a duplicate. The
    // excess in number is reported later, when the archive is written.
    EXPECT_EQ(ErrorOf([&] { writer.AddPart(u"ab", {}); }), ErrWrite);
    EXPECT_EQ(ErrorOf([&] { writer.WriteArchive(); }), ErrWrite);
}

} // namespace
} // namespace zk::test
