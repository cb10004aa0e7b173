#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/narrow.h"
#include "support/errors.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zk {
namespace {

enum class Bit : std::uint16_t { kLow = 0x0001, kHigh = 0x8000 };

struct Head {
    U8 kind;
    U32 length;
    Flags<Bit> flags;
};

TEST(Bytes, ARecordIsItsOwnLayout)
{
    ByteBlock bytes;
    ByteWriter(bytes).Write(Head{.kind = 7, .length = 0x01020304, .flags = {Bit::kLow, Bit::kHigh}});

    EXPECT_EQ(bytes, (ByteBlock{7, 4, 3, 2, 1, 0x01, 0x80}));
    EXPECT_EQ(ByteReader(bytes).Read<Head>().length, 0x01020304u);
}

TEST(Bytes, ReadingPastTheEndRaisesTheReadersCode)
{
    const ByteBlock bytes{'a', 0, 'b'};

    EXPECT_EQ(test::ErrorOf([&] { ByteReader(bytes).Read<U32>(); }), ErrBadInput);
    EXPECT_EQ(test::ErrorOf([&] { ByteReader(bytes).ReadArray<U32>(1ull << 62); }), ErrBadInput);
    EXPECT_EQ(test::ErrorOf([&] { ByteReader(bytes, ErrRead).ReadTerminatedText(); }), ErrRead);
}

TEST(Narrowing, SaturatesOrFails)
{
    EXPECT_EQ(Saturate<std::int16_t>(40000u), 32767);
    EXPECT_EQ(Saturate<std::uint16_t>(-1), 0);
    EXPECT_EQ(Saturate<std::int32_t>(-1e30), INT32_MIN);
    EXPECT_EQ(Saturate<std::int32_t>(std::nan("")), 0);
    EXPECT_EQ(test::ErrorOf([] { Narrow<std::uint16_t>(65536); }), ErrInternal);
}

} // namespace
} // namespace zk
