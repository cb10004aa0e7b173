#include "platform/compound_file_check.h"

#include "core/byte_writer.h"
#include "platform/compound_file.h"
#include "support/storages.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace zk::platform {
namespace {

using Longs = std::vector<std::uint32_t>;
using test::DirectoryEntry;

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kEnd = 0xFFFFFFFE;
constexpr std::size_t kTableSectorsAt = 11, kExtensionAt = 17, kExtensionsAt = 18; // in the header's words

/// A small compound file before it is written. Sector 0 holds the table of sectors, 1 the directory, 2 the table of
/// the mini stream, 3 the mini stream, then come the sectors of a stream of 4096 bytes, and last one that carries on
/// the header's list of the table's sectors. The directory holds the root, a small stream, the large one and a storage.
struct SmallStorage {
    explicit SmallStorage(unsigned sectorShift) : shift(sectorShift)
    {
        const std::uint32_t extensionSector = LastStreamSector() + 1;
        header = {0xE011CFD0,
                  0xE11AB1A1,
                  0,
                  0,
                  0,
                  0,
                  shift == 9 ? 0x3003Eu : 0x4003Eu,
                  0xFFFE | shift << 16,
                  6,
                  0,
                  shift == 9 ? 0u : 1u,
                  1,
                  1,
                  0,
                  4096,
                  2,
                  1,
                  extensionSector,
                  1,
                  0};
        table = {0xFFFFFFFD, kEnd, kEnd, kEnd};
        for (std::uint32_t sector = 4; sector <= LastStreamSector(); ++sector)
            table.push_back(sector < LastStreamSector() ? sector + 1 : kEnd);
        table.push_back(0xFFFFFFFC);
        miniTable = {1, kEnd};
        extension.assign(SectorSize() / 4 - 1, kNone);
        extension.push_back(kEnd);

        directory = {test::MakeDirectoryEntry(u"Root Entry", 5, 3, 128), test::MakeDirectoryEntry(u"A", 2, 0, 100),
                     test::MakeDirectoryEntry(u"B", 2, 4, 4096), test::MakeDirectoryEntry(u"S", 1, 0, 0)};
        directory[0].child = 1;
        directory[1].right = 2;
        directory[2].right = 3;
    }

    std::size_t SectorSize() const { return std::size_t{1} << shift; }
    std::uint32_t LastStreamSector() const { return static_cast<std::uint32_t>(3 + 4096 / SectorSize()); }

    ByteBlock Bytes() const
    {
        ByteBlock file;
        ByteWriter out(file);
        const auto write = [&](ByteSpan sector, std::uint8_t filler) {
            out.WriteBytes(sector);
            out.WriteBytes(ByteBlock((SectorSize() - file.size() % SectorSize()) % SectorSize(), filler));
        };
        Longs headerWords = header;
        headerWords.resize(128, kNone);
        write(BytesOfArray(headerWords), 0);
        write(BytesOfArray(table), 0xFF);
        write(BytesOfArray(directory), 0);
        write(BytesOfArray(miniTable), 0xFF);
        write(ByteBlock(100, 's'), 0);
        write(ByteBlock(4096, 'b'), 0);
        write(BytesOfArray(extension), 0xFF);
        return file;
    }

    unsigned shift;
    Longs header, table, miniTable;
    Longs extension; ///< The number of the next such sector last.
    std::vector<DirectoryEntry> directory;
};

/// Ends the tests with a message when a call has not come back within ten minutes, as a system reader that goes round
/// for ever cannot be stopped. The calls run on the test's own thread, as a host's would, and one watcher, started
/// once, looks at the clock: under Wine, a thread started for each call now and then never began, after one that had
/// used the system's storage had ended. A call answers at once, but in a new Wine prefix, beside the other test
/// programs, calls have waited two minutes for Wine's own services.
class Watchdog {
public:
    static Watchdog& Instance()
    {
        // Never destroyed: its thread waits until the process ends.
        static Watchdog* const watchdog = new Watchdog;
        return *watchdog;
    }

    template <class Call>
    auto Within(const std::string& what, Call call)
    {
        Arm(what);
        auto answer = call();
        Disarm();
        return answer;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes kPatience{10};

    Watchdog()
    {
        std::thread([this] { Watch(); }).detach();
    }

    void Arm(const std::string& what)
    {
        const std::lock_guard lock(mutex_);
        what_ = what;
        deadline_ = Clock::now() + kPatience;
        ++calls_;
        armed_ = true;
        changed_.notify_one();
    }

    void Disarm()
    {
        const std::lock_guard lock(mutex_);
        armed_ = false;
        changed_.notify_one();
    }

    void Watch()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return armed_; });
            const std::uint64_t call = calls_;
            if (!changed_.wait_until(lock, deadline_, [&] { return !armed_ || calls_ != call; })) {
                std::fprintf(stderr, "%s did not come back\n", what_.c_str());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string what_;
    Clock::time_point deadline_;
    std::uint64_t calls_ = 0;
    bool armed_ = false;
};

/// Whether each back end opens the bytes as a compound file, and adds a presentation to them.
std::pair<bool, bool> OpensAndTakesAPresentation(const ByteBlock& bytes, const std::string& what)
{
    const ByteBlock metafile = test::SmallMetafile();
    Watchdog& watchdog = Watchdog::Instance();
    const bool opens = watchdog.Within(what, [&] { return InspectStorage(bytes).has_value(); });
    const bool takes = watchdog.Within(what, [&] {
        const auto added = AddPresentation(bytes, {metafile, 1, 1});
        return added && IsSoundCompoundFile(*added);
    });
    return {opens, takes};
}

TEST(CompoundFileCheck, AcceptsSoundFilesOfEitherSectorSize)
{
    for (const ByteBlock& bytes : {SmallStorage(9).Bytes(), SmallStorage(12).Bytes(), test::CompoundFile()}) {
        const std::string what = std::to_string(bytes.size()) + " bytes";
        EXPECT_TRUE(IsSoundCompoundFile(bytes)) << what;
        EXPECT_EQ(OpensAndTakesAPresentation(bytes, what), std::pair(true, true)) << what;
    }
}

TEST(CompoundFileCheck, RefusesWhatWouldKeepAReaderForEverOrLeadItOutside)
{
    struct Damage {
        const char* what;
        std::function<void(SmallStorage&)> make;
    };
    const Damage damages[]{
        {"siblings of each other", [](SmallStorage& s) { s.directory[2].right = 1; }},
        {"a storage its own child", [](SmallStorage& s) { s.directory[3].child = 3; }},
        {"a child that is the root", [](SmallStorage& s) { s.directory[3].child = 0; }},
        {"a root without a name before one whose tree goes round",
         [](SmallStorage& s) {
             s.directory[0].nameSize = 0, s.directory[0].child = kNone;
             s.directory[3].type = 5, s.directory[3].child = 1, s.directory[2].right = 1;
         }},
        {"a link past the directory", [](SmallStorage& s) { s.directory[1].left = 40; }},
        {"a circle on the directory's chain", [](SmallStorage& s) { s.table[1] = 1; }},
        {"a circle on a stream's chain", [](SmallStorage& s) { s.table[s.LastStreamSector()] = 4; }},
        {"a circle on the mini stream's chain", [](SmallStorage& s) { s.table[3] = 3; }},
        {"a circle on the mini table's chain", [](SmallStorage& s) { s.table[2] = 2; }},
        {"a circle on a small stream's chain", [](SmallStorage& s) { s.miniTable[1] = 0; }},
        {"a small stream past the mini stream", [](SmallStorage& s) { s.miniTable[1] = 2; }},
        {"a sector past the end", [](SmallStorage& s) { s.table[4] = 1000; }},
        {"a circle of the table's sectors",
         [](SmallStorage& s) { s.header[kExtensionsAt] = 2, s.extension.back() = s.header[kExtensionAt]; }},
        {"more table sectors than the file", [](SmallStorage& s) { s.header[kTableSectorsAt] = 0x10000; }},
        {"sectors of 1024 bytes", [](SmallStorage& s) { s.header[7] = 0xFFFE | 10 << 16; }},
        {"the other byte order", [](SmallStorage& s) { s.header[7] = 0xFEFF | s.shift << 16; }},
        {"a cutoff other than 4096", [](SmallStorage& s) { s.header[14] = 2048; }},
        {"mini sectors of 128 bytes", [](SmallStorage& s) { s.header[8] = 7; }},
        {"another signature", [](SmallStorage& s) { s.header[0] ^= 1; }},
    };
    for (const unsigned shift : {9u, 12u}) {
        for (const Damage& damage : damages) {
            SmallStorage storage(shift);
            damage.make(storage);
            const ByteBlock bytes = storage.Bytes();
            const std::string what = damage.what + (" in sectors of 2^" + std::to_string(shift));

            EXPECT_FALSE(IsSoundCompoundFile(bytes)) << what;
            EXPECT_EQ(OpensAndTakesAPresentation(bytes, what), std::pair(false, false)) << what;
        }
    }
}

} // namespace
} // namespace zk::platform
