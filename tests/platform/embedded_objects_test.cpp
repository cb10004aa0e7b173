/*
 * Checks how presentations are put into and read out of compound files, and how an enhanced
 * metafile is wrapped in a plain one. The storage tests build a file in memory, pass it through
 * the platform's code and search the result for known bytes. The metafile tests walk the records
 * of the result themselves, so they do not depend on a reader of the code under test.
 */
#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "platform/compound_file.h"
#include "platform/metafile.h"
#include "support/data_files.h"
#include "support/storages.h"
#include "support/system.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace zk::platform {
namespace {

using Longs = std::vector<std::uint32_t>;

// Ten numbers of four bytes, then the picture, whose length is the last of them. The extent of
// 2000 by 1000 has to match the one handed to AddPresentation, or the search for this stream in
// the result fails. The tests use format 3 for a metafile and 8 for a bitmap.
ByteBlock PresentationStream(std::uint32_t format, ByteSpan picture)
{
    ByteBlock stream;
    ByteWriter out(stream);
    out.WriteArray(Longs{0xFFFFFFFF, format, 4, 1, 0xFFFFFFFF, 0x10, 0, 2000, 1000, std::uint32_t(picture.size())});
    out.WriteBytes(picture);
    return stream;
}

// Looks for one unbroken run, so a stream spread over sectors that do not adjoin would not be
// found.
bool Contains(ByteSpan bytes, ByteSpan wanted)
{
    return std::search(bytes.begin(), bytes.end(), wanted.begin(), wanted.end()) != bytes.end();
}

TEST(CompoundFile, TakesAPresentationAndKeepsClassAndContents)
{
    const ByteBlock contents{'k', 'e', 'p', 't'};
    const ByteBlock stale = PresentationStream(3, ByteBlock(48, 0xEE));
    const ByteBlock metafile = test::SmallMetafile();

    // The storage already has a presentation under this name. Reading back the new metafile below
    // shows that it took the place of the stale one.
    const auto storage = AddPresentation(test::CompoundFile({{u"Contents", contents}, {u"\2OlePres000", stale}}),
                                         {metafile, 2000, 1000});

    ASSERT_TRUE(storage);
    EXPECT_TRUE(Contains(*storage, contents));
    EXPECT_TRUE(Contains(*storage, PresentationStream(3, metafile)));
    const auto facts = InspectStorage(*storage);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->classId, test::kStorageClassId);
    EXPECT_EQ(facts->metafile, metafile);
}

// The fixtures are the result of the test above on each platform.
TEST(CompoundFile, ReadsWhatEitherPlatformWrote)
{
    for (const char* name : {"presentation_from_linux.bin", "presentation_from_windows.bin"}) {
        const auto facts = InspectStorage(test::ReadDataFile(name));
        ASSERT_TRUE(facts) << name;
        EXPECT_EQ(facts->classId, test::kStorageClassId) << name;
        // Only the records: Wine counts the stream's closing zeros into the size in the metafile's header.
        EXPECT_TRUE(Contains(facts->metafile, ByteSpan(test::SmallMetafile()).subspan(18))) << name;
    }
}

TEST(CompoundFile, OffersTheCachedBitmapWhereThereIsNoMetafile)
{
    ByteBlock bitmap;
    // A header of 40 bytes and one pixel. 0x00180001 holds two fields, one plane in the low word
    // and 24 bits per pixel in the high one; the pixel's three bytes are padded to four.
    ByteWriter(bitmap).WriteArray(Longs{40, 1, 1, 0x00180001, 0, 4, 3780, 3780, 0, 0, 0x00FF8040});

    const auto facts = InspectStorage(test::CompoundFile({{u"\2OlePres000", PresentationStream(8, bitmap)}}));

    ASSERT_TRUE(facts);
    EXPECT_TRUE(facts->metafile.empty());
    EXPECT_TRUE(Contains(facts->bitmap, bitmap));
}

TEST(CompoundFile, DamageGivesNothingAndPrintsNothing)
{
    ByteBlock storage = test::CompoundFile();
    // The first 512 bytes, the file's header, stay intact, so the damage is met only when the
    // header's references are followed.
    std::fill(storage.begin() + 512, storage.end(), 0xAB);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(AddPresentation(storage, {test::SmallMetafile(), 1, 1}));
    EXPECT_FALSE(InspectStorage(storage));
    EXPECT_FALSE(InspectStorage({}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CompoundFile, RefusesAPresentationTooShortForItsHeaderWithoutReadingPastIt)
{
    const ByteBlock metafile = test::SmallMetafile();
    constexpr std::size_t kShort = 4;
    // The four bytes end where readable memory ends, so reading a fifth would fault instead of
    // going unnoticed.
    const test::GuardedBytes guarded(ByteSpan(metafile).first(kShort));

    EXPECT_FALSE(AddPresentation(test::CompoundFile(), {ByteSpan(guarded.Data(), kShort), 1, 1}));
}

TEST(Metafile, CarriesTheEnhancedOneInCommentsUnderAChecksum)
{
    const ByteBlock emf = test::SmallEnhancedMetafile(10000);

    const auto wmf = ConvertEmfToWmf(emf);

    ASSERT_TRUE(wmf);
    ByteBlock carried;
    std::vector<U16> window;
    ByteReader in(*wmf);
    for (in.Skip(18); !in.AtEnd();) {
        // A record gives its size in words of 16 bits and counts the size field itself, hence the
        // factor of 2 and the peek.
        ByteReader record = in.TakeReader(2 * in.Peek<U32>());
        record.Skip(4);
        const U16 function = record.Read<U16>();
        // The 38 bytes are the comment's own header before its piece of the enhanced metafile.
        // Shorter records of this function carry no piece. The pieces are joined in file order.
        if (function == 0x0626 && record.Remaining() > 38) {
            record.Skip(38);
            ByteWriter(carried).WriteBytes(record.Rest());
        } else if (function == 0x0103 || function == 0x020B || function == 0x020C) {
            for (U16 word : record.ReadArray<U16>(record.Remaining() / 2))
                window.push_back(word);
        }
    }
    EXPECT_EQ(carried, emf);
    // Anisotropic, with the frame of 2619 by 1296 hundredths of a millimetre in pixels of 96 to the inch, y first.
    EXPECT_EQ(window, (std::vector<U16>{8, 0, 0, 49, 99}));

    // The checksum is chosen so that all 16-bit words of the file, its header included, add up to
    // 0 modulo 65,536.
    unsigned sum = 0;
    for (const U16 word : ByteReader(*wmf).ReadArray<U16>(wmf->size() / 2))
        sum += word;
    EXPECT_EQ(sum % 0x10000, 0u);

    EXPECT_FALSE(ConvertEmfToWmf(ByteSpan(emf).first(60)));
    EXPECT_FALSE(ConvertEmfToWmf(test::SmallMetafile()));
}

TEST(Metafile, RefusesARecordThatWouldNotMoveOn)
{
    struct Damage {
        std::size_t sizeAt; ///< In the small picture: its header, its comment, its end.
        std::uint8_t size;
    };
    // A record starts with its type, so its size lies four bytes in: offsets 92 and 108 belong to
    // records at 88 and 104. A size of 0 would keep a reader in place; 8 covers type and size but
    // not the rest of a header.
    for (const Damage damage : {Damage{4, 8}, Damage{92, 0}, Damage{108, 0}}) {
        ByteBlock emf = test::SmallEnhancedMetafile();
        std::fill_n(emf.begin() + damage.sizeAt, 4, 0);
        emf[damage.sizeAt] = damage.size;

        EXPECT_FALSE(ConvertEmfToWmf(emf)) << damage.sizeAt;
    }
}

} // namespace
} // namespace zk::platform
