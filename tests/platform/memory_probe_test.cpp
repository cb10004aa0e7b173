/*
 * Probes memory whose readable part ends at a known byte, to check that ranges and texts are
 * judged right up to that edge and not beyond.
 */
#include "platform/memory_probe.h"

#include "core/byte_writer.h"
#include "support/system.h"

#include <gtest/gtest.h>

namespace zk::platform {
namespace {

using namespace std::literals;
using test::GuardedBytes;

TEST(MemoryProbe, RangesSpanRegionsAndEndWithThem)
{
    // Ten bytes lie before the last page and the rest fill it. Once that page is protected it can
    // still be read but not written, so reading spans both regions while writing stops after ten.
    const ByteBlock content(GuardedBytes::kPageSize + 10);
    GuardedBytes bytes(content);
    bytes.ProtectLastPage();

    EXPECT_FALSE(IsBadReadRange(bytes.Data(), content.size()));
    EXPECT_TRUE(IsBadReadRange(bytes.Data(), content.size() + 1));
    EXPECT_TRUE(IsBadReadRange(bytes.Data(), SIZE_MAX));
    EXPECT_FALSE(IsBadWriteRange(bytes.Data(), 10));
    EXPECT_TRUE(IsBadWriteRange(bytes.Data(), 11));
    EXPECT_EQ(ReadableSize(bytes.Data()), 10u);
    EXPECT_EQ(ReadableSize(bytes.Data() + content.size()), 0u);

    EXPECT_FALSE(IsBadReadRange(nullptr, 0));
    EXPECT_TRUE(IsBadReadRange(nullptr, 1));
}

TEST(MemoryProbe, ATextMustEndInReadableMemory)
{
    // In memory "b" and U+0100 are 62 00 00 01, so a search for two zero bytes at any offset would
    // stop too early.
    const GuardedBytes terminated(BytesOfArray(u"ab\u0100\0"sv));
    const GuardedBytes endless(BytesOfArray(u"abc"sv));

    EXPECT_EQ(ReadHostText(reinterpret_cast<const char16_t*>(terminated.Data())), u"ab\u0100");
    EXPECT_EQ(SafeWcsLen(reinterpret_cast<const char16_t*>(endless.Data())), std::nullopt);
    EXPECT_EQ(SafeWcsLen(nullptr), std::nullopt);
    EXPECT_EQ(SafeWcsLen(u""), 0u);
}

} // namespace
} // namespace zk::platform
