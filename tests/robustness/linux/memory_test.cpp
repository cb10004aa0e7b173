/*
 * Runs an import and an export again and again, each time refusing a later allocation, and demands
 * a whole result or ErrOutOfMemory, with no block left behind. Each test hands
 * `FailEachAllocation` a function that makes one call and takes over all its results, so that the
 * live count can be compared afterwards. A last test watches the heap as a whole over many round
 * trips.
 */
#include "robustness/linux/allocations.h"
#include "robustness/rich_document.h"
#include "support/export.h"
#include "support/system.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace zk::test {
namespace {

using Parts = std::map<std::string, std::string>;

/// Frees a block that the filter has handed over, and gives its bytes.
std::string Take(QZ_Memory handle)
{
    GlobalMem memory = GlobalMem::Adopt(handle);
    const ByteSpan bytes = memory.Lock();
    // The bytes are copied out before `memory` goes out of scope.
    return {bytes.begin(), bytes.end()};
}

/// Measures nothing in the end, since an import that lacks the memory to ask goes on without the answer.
std::intptr_t AnswerAsEditor(std::uint32_t message, std::uintptr_t, void*)
{
    return message != QZ_MSG_MEASURE_TEXT;
}

class MemoryTest : public testing::Test {
protected:
    MemoryTest() { settings_.editorWindow = window_.Handle(); }

    /// `convert` is given a function through which to call the filter, and returns all that the call handed over.
    template <class Convert>
    static void FailEachAllocation(Shortage shortage, Convert convert)
    {
        // This run without shortage gives the result to compare with, and does what happens only
        // on first use before the live blocks are counted.
        const Parts expected = convert([](auto call) { ASSERT_EQ(call(), Success); });
        const std::ptrdiff_t live = LiveAllocations();
        bool refused = true;
        std::size_t granted = 0;
        for (; refused; ++granted) {
            std::uint32_t code = Success;
            const auto callInShortage = [&](auto call) {
                // The shortage ends with this scope, so the test's own copying and comparing get
                // their memory.
                const FailingAllocations failing(granted, shortage);
                code = call();
                refused = failing.AnyRefused();
            };
            // The result is a temporary that is gone at the end of this statement, so it does not
            // disturb the live count below. Success with a part missing fails the next check, and
            // so does an error with everything there.
            const bool isWhole = convert(callInShortage) == expected;
            ASSERT_EQ(code, isWhole ? Success : ErrOutOfMemory) << "after " << granted << " allocations";
            ASSERT_EQ(LiveAllocations(), live) << "after " << granted << " allocations";
        }
        // Shows that the refusals really reached the filter. If none of its allocations were
        // caught, the first round would end the loop with `granted` at 1.
        EXPECT_GT(granted, 500u);
    }

    const ByteBlock package_ = RichDocument();
    const TestWindow window_{AnswerAsEditor};
    HostSettings settings_ = MakeSettings();
};

TEST_F(MemoryTest, AnImportWithoutMemoryIsWholeOrFails)
{
    RunImport(package_); // Chooses the fonts.
    const GlobalMem source = GlobalMem::FromBytes(package_);
    const auto import = [&](auto callFilter) {
        // A fresh copy for each call, as the filter puts handles into it that are then taken and
        // freed.
        HostSettings settings = settings_;
        // Carries the interface version in and the handle of the stream out. A 0 afterwards means
        // no stream, and the empty `Parts` differ from the expected ones, so the code has to be
        // ErrOutOfMemory.
        std::uintptr_t word = QZ_INTERFACE_VERSION;
        callFilter([&] { return QZ_Import(source.Handle(), QZ_NO_FILE, nullptr, &word, &settings, nullptr); });
        if (word == 0)
            return Parts();
        return Parts{{"stream", Take(reinterpret_cast<QZ_Memory>(word))},
                     {"title", Take(settings.title)},
                     {"information", Take(settings.documentInfo)},
                     {"properties", Take(settings.customProperties)},
                     {"protection", Take(settings.protectionString)}};
    };
    FailEachAllocation(Shortage::kPassing, import);
    FailEachAllocation(Shortage::kLasting, import);
}

TEST_F(MemoryTest, AnExportWithoutMemoryIsWholeOrFails)
{
    const ImportResult imported = RunImport(package_, settings_);
    const GlobalMem source = GlobalMem::FromBytes(imported.stream);
    const auto exportStream = [&](auto callFilter) {
        QZ_Memory package = nullptr;
        callFilter([&] { return QZ_Export(source.Handle(), QZ_NO_FILE, &package, &imported.settings, nullptr); });
        return package ? ComparableParts(ToBytes(Take(package))) : Parts();
    };
    FailEachAllocation(Shortage::kPassing, exportStream);
    FailEachAllocation(Shortage::kLasting, exportStream);
}

/// The whole heap, so that what the system's libraries keep counts too.
TEST_F(MemoryTest, ConversionsDoNotGrowTheProcess)
{
    constexpr int kRounds = 100;
    const auto heapAfterRounds = [&] {
        for (int round = 0; round < kRounds; ++round)
            RoundTripBytes(package_, settings_);
        return mallinfo2().uordblks;
    };
    // The first 100 rounds fill whatever is kept for good; only growth in the second 100 counts.
    // The allowance of 32768 bytes means that a leak of 328 bytes a round (32800 in all) would be
    // noticed.
    const std::size_t settled = heapAfterRounds();
    constexpr std::size_t kAllocatorsCaches = 32 * 1024;
    EXPECT_LE(heapAfterRounds(), settled + kAllocatorsCaches);
}

} // namespace
} // namespace zk::test
