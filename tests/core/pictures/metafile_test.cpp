#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/pictures/metafile.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using Words = std::vector<std::uint16_t>;

Words WordsOf(ByteSpan bytes)
{
    return ByteReader(bytes).ReadArray<std::uint16_t>(bytes.size() / 2);
}

/// A bitmap of 3 by 2 pixels, top-down, with `rest` bytes behind its header.
ByteBlock Dib(std::uint32_t bitCount, std::uint32_t compression, std::uint32_t colorsUsed, std::size_t rest)
{
    const std::uint32_t header[] = {
        40, 3, static_cast<std::uint32_t>(-2), bitCount << 16 | 1, compression, 0, 0, 0, colorsUsed, 0};
    ByteBlock dib;
    ByteWriter(dib).WriteArray(header);
    dib.resize(dib.size() + rest, 0xAB);
    return dib;
}

TEST(Metafile, PlaceableHeaderIsKnownByKeyAndChecksum)
{
    PlaceableHeader header = MakePlaceableHeader(0, 0, 192, 192, 96);
    EXPECT_EQ(WordsOf(BytesOf(header)), (Words{0xCDD7, 0x9AC6, 0, 0, 0, 192, 192, 96, 0, 0, 0x5771}));
    EXPECT_TRUE(CheckPlaceableHeader(BytesOf(header)));
    EXPECT_FALSE(CheckPlaceableHeader(BytesOf(header).first(21)));

    header.checksum = 0;
    EXPECT_EQ(CheckPlaceableHeader(BytesOf(header)).value().checksum, 0x5771);
    header.checksum = 1;
    EXPECT_FALSE(CheckPlaceableHeader(BytesOf(header)));
    EXPECT_FALSE(CheckPlaceableHeader(ByteBlock(22)));
}

TEST(Metafile, PlaceholderIsAFrame)
{
    // clang-format off
    EXPECT_EQ(WordsOf(MakePlaceholderMetafile(300, 70000)), (Words{
        1, 9, 0x300, 29, 0, 0, 7, 0, 0,
        5, 0, 0x20B, 0, 0,
        5, 0, 0x20C, 32767, 300,
        7, 0, 0x41B, 32767, 300, 0, 0,
        3, 0, 0}));
    // clang-format on
}

TEST(Metafile, BitmapIsDrawnOverTheWholeWindow)
{
    const ByteBlock dib = Dib(24, 0, 0, 24);
    ByteBlock padded = dib;
    padded.resize(dib.size() + 8);

    // clang-format off
    Words expected{
        1, 9, 0x300, 72, 0, 0, 46, 0, 0,
        5, 0, 0x20B, 0, 0,
        5, 0, 0x20C, 2, 3,
        4, 0, 0x107, 3,
        46, 0, 0xF43, 0x20, 0xCC, 0, 2, 3, 0, 0, 2, 3, 0, 0};
    // clang-format on
    std::ranges::copy(WordsOf(dib), std::back_inserter(expected));
    expected.insert(expected.end(), {3, 0, 0});
    EXPECT_EQ(WordsOf(DibToMetafileBits(padded)), expected);
}

TEST(Metafile, BitmapMustHoldItsColorsMasksAndPixels)
{
    for (ByteBlock dib : {Dib(8, 0, 0, 1024 + 8), Dib(8, 0, 2, 8 + 8), Dib(16, 3, 0, 12 + 16), Dib(1, 0, 0, 8 + 8)}) {
        EXPECT_FALSE(DibToMetafileBits(dib).empty());
        dib.pop_back();
        EXPECT_TRUE(DibToMetafileBits(dib).empty());
    }
    EXPECT_TRUE(DibToMetafileBits(Dib(8, 0, 0x40000000, 8)).empty());
    EXPECT_TRUE(DibToMetafileBits(ByteBlock(39)).empty());
}

} // namespace
} // namespace zk
