/*
 * Converts small generated PNG files to metafiles and looks at the bitmap inside. Drawn finds the
 * record that holds the bitmap and splits it into header, colour table and pixels, which the tests
 * compare with values worked out by hand. Further tests feed in damaged, oversized or unaffordable
 * pictures, for which the conversion must return nothing.
 */
#include "core/byte_reader.h"
#include "core/pictures/metafile_writer.h"
#include "drawing/model/png_metafile.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

// Every call gets a fresh budget, so earlier conversions cannot make a later one fail.
std::optional<ByteBlock> Convert(ByteSpan png)
{
    Budget budget;
    return PngToMetafile(png, budget);
}

enum ColorType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

struct Bitmap {
    BitmapHeader header;
    std::vector<std::uint32_t> colors; ///< 0xRRGGBB.
    ByteBlock pixels;
};

/// The bitmap that the metafile draws.
Bitmap Drawn(const ByteBlock& png)
{
    const ByteBlock metafile = Convert(png).value();
    ByteReader in(metafile);
    // The records start after the metafile's header of 18 bytes.
    in.Skip(18);
    for (;;) {
        // A record's size counts 16-bit words and includes the size field itself, so it is only
        // peeked at here and skipped below.
        ByteReader record = in.TakeReader(std::uint64_t{in.Peek<std::uint32_t>()} * 2);
        record.Skip(4);
        if (record.Read<std::uint16_t>() != 0x0F43)
            continue;
        // Parameters of the drawing call lie between the function number and the bitmap header.
        record.Skip(22);
        const auto header = record.Read<BitmapHeader>();
        const auto colors = record.ReadArray<std::uint32_t>(header.colorsUsed);
        return {header, colors, record.ReadArray<std::uint8_t>(record.Remaining())};
    }
}

TEST(PngMetafile, EveryColourTypeBecomesABitmapThatWindowsCanDraw)
{
    const PngChunk palette{"PLTE", {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}};
    // Two-bit pixels are spread to eight bits: 0x1B becomes 0, 1, 2, 3. Sixteen-bit samples keep
    // their high byte, alpha is dropped, and colours turn from RGB to BGR. Rows are padded to four
    // bytes. A palette that comes with an RGB picture is left out.
    const struct {
        PngFormat format;
        ByteBlock row;
        int bitCount;
        std::size_t colors;
        std::uint32_t secondColor;
        ByteBlock pixels;
    } cases[] = {
        {{2, 1, 1, kGrey}, {0x40}, 1, 2, 0xFFFFFF, {0x40, 0, 0, 0}},
        {{5, 1, 2, kGrey}, {0x1B, 0x40}, 8, 4, 0x555555, {0, 1, 2, 3, 1, 0, 0, 0}},
        {{2, 1, 4, kGrey}, {0x1F}, 4, 16, 0x111111, {0x1F, 0, 0, 0}},
        {{1, 1, 16, kGreyAlpha}, {0x12, 0x34, 0x56, 0x78}, 8, 256, 0x010101, {0x12, 0, 0, 0}},
        {{2, 1, 2, kPalette, {palette, {"tRNS", {0}}}}, {0x40}, 8, 2, 0x445566, {1, 0, 0, 0}},
        {{1, 2, 8, kRgba}, {1, 2, 3, 4}, 24, 0, 0, {3, 2, 1, 0, 3, 2, 1, 0}},
        {{1, 1, 16, kRgb, {palette}}, {1, 9, 2, 9, 3, 9}, 24, 0, 0, {3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Bitmap bitmap = Drawn(Png(c.format, c.row));
        // A negative height means that the rows run from top to bottom, as they do in a PNG.
        EXPECT_EQ(bitmap.header.height, -static_cast<std::int32_t>(c.format.height));
        EXPECT_EQ(bitmap.header.bitCount, c.bitCount);
        EXPECT_EQ(bitmap.pixels, c.pixels);
        ASSERT_EQ(bitmap.colors.size(), c.colors);
        EXPECT_EQ(c.colors != 0 ? bitmap.colors[1] : 0, c.secondColor);
    }
}

TEST(PngMetafile, ResolutionIsThePicturesOwnOrNinetySixToTheInch)
{
    // The chunk gives 0 across and 0x1000 down, per metre; the missing value is taken from the
    // other one.
    const BitmapHeader own = Drawn(Png({.chunks = {{"pHYs", {0, 0, 0, 0, 0, 0, 0x10, 0, 1}}}}, {0})).header;

    EXPECT_EQ(own.xPixelsPerMetre, 0x1000);
    EXPECT_EQ(own.yPixelsPerMetre, 0x1000);
    // 96 to the inch is 96 / 0.0254, rounded to 3780 per metre.
    EXPECT_EQ(Drawn(Png({}, {0})).header.xPixelsPerMetre, 3780);
}

TEST(PngMetafile, DamagedOrOversizedPicturesGiveNothingAndPrintNothing)
{
    ::testing::internal::CaptureStderr();
    const ByteBlock whole = Png({4, 4}, {1, 2, 3, 4});
    // Every shorter prefix must fail, from the empty one to the file that lacks just its last
    // byte.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(Convert(ByteSpan(whole).first(size))) << size;

    EXPECT_TRUE(Convert(Png({32767, 1}, ByteBlock(32767))));
    EXPECT_FALSE(Convert(Png({32768, 1}, ByteBlock(32768))));
    // Each side is within the limit, but the picture as a whole is too large.
    EXPECT_FALSE(Convert(Png({32767, 32767, 16, kRgba}, {})));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(PngToMetafileBudget, APictureThatWouldExhaustItIsLeftOutAndCostsNothing)
{
    Budget budget;
    // Leaves 4, too little for even this one pixel. Spending those 4 afterwards shows that the
    // refused conversion took nothing.
    budget.Spend(Budget::kBase - 4);

    EXPECT_FALSE(PngToMetafile(test::Png({}, {0x80}), budget));
    EXPECT_NO_THROW(budget.Spend(4));
}

} // namespace
} // namespace zk::test
