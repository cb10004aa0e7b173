#include "platform/compound_file_check.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zk::platform {
namespace {

using Numbers = std::vector<std::uint32_t>;

constexpr std::array<std::uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kByteOrder = 0xFFFE;
constexpr std::uint32_t kMiniSectorShift = 6;
constexpr std::uint32_t kCutoff = 4096;
constexpr std::uint32_t kSmallSectorShift = 9;  ///< Sectors of 512 bytes.
constexpr std::uint32_t kLargeSectorShift = 12; ///< Sectors of 4096 bytes.
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kTableSectorsInHeader = 109;

// Where the header keeps its fields.
constexpr std::size_t kByteOrderAt = 28;
constexpr std::size_t kSectorShiftAt = 30;
constexpr std::size_t kMiniSectorShiftAt = 32;
constexpr std::size_t kTableSectorCountAt = 44;
constexpr std::size_t kDirectoryAt = 48;
constexpr std::size_t kCutoffAt = 56;
constexpr std::size_t kMiniTableAt = 60;
constexpr std::size_t kMoreTableSectorsAt = 68;
constexpr std::size_t kMoreTableSectorsCountAt = 72;
constexpr std::size_t kTableSectorsAt = 76;

// Where a directory entry keeps its fields.
constexpr std::size_t kNameSizeAt = 64;
constexpr std::size_t kTypeAt = 66;
constexpr std::size_t kLeftAt = 68;
constexpr std::size_t kRightAt = 72;
constexpr std::size_t kChildAt = 76;
constexpr std::size_t kStartAt = 116;
constexpr std::size_t kSizeAt = 120;
constexpr std::uint8_t kStorage = 1;
constexpr std::uint8_t kStream = 2;
constexpr std::uint8_t kRoot = 5;

/// At most `size` bytes from `at` on.
ByteSpan Piece(ByteSpan bytes, std::uint64_t at, std::uint64_t size)
{
    const ByteSpan rest = bytes.subspan(static_cast<std::size_t>(std::min<std::uint64_t>(at, bytes.size())));
    return rest.first(static_cast<std::size_t>(std::min<std::uint64_t>(size, rest.size())));
}

/// Bytes beyond the end count as zero.
std::uint32_t NumberAt(ByteSpan bytes, std::uint64_t at, std::size_t size = 4)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | (at + i < bytes.size() ? bytes[static_cast<std::size_t>(at + i)] : 0);
    return value;
}

/// The file cut into sectors after the header. A last sector that the writer did not fill counts as one.
class Sectors {
public:
    Sectors(ByteSpan bytes, unsigned shift) : bytes_(bytes), size_(std::size_t{1} << shift) {}

    std::size_t Size() const { return size_; }
    std::size_t Count() const { return bytes_.size() > size_ ? (bytes_.size() - 1) / size_ : 0; }

    ByteSpan At(std::uint32_t sector) const { return Piece(bytes_, (std::uint64_t{sector} + 1) * size_, size_); }

    /// The numbers that the sectors hold, one after another.
    Numbers NumbersIn(const Numbers& sectors) const
    {
        Numbers numbers;
        numbers.reserve(sectors.size() * size_ / 4);
        for (const std::uint32_t sector : sectors)
            for (std::size_t at = 0; at < size_; at += 4)
                numbers.push_back(NumberAt(At(sector), at));
        return numbers;
    }

private:
    ByteSpan bytes_;
    std::size_t size_;
};

/// The chains of a table of sectors, or of mini sectors, which must stay within the first `count` of them.
class Chains {
public:
    Chains(Numbers table, std::uint64_t count)
        : table_(std::move(table)), limit_(static_cast<std::size_t>(std::min<std::uint64_t>(count, table_.size()))),
          passes_(limit_)
    {
    }

    /// The sectors of the chain from `start`; nothing when it leaves the sectors or comes back to one.
    std::optional<Numbers> Follow(std::uint32_t start) const
    {
        Numbers chain;
        std::vector<bool> seen(limit_);
        for (std::uint32_t sector = Begin(start); sector != kEndOfChain; sector = table_[sector]) {
            if (sector >= limit_ || seen[sector])
                return std::nullopt;
            seen[sector] = true;
            chain.push_back(sector);
        }
        return chain;
    }

    /// Whether the chain from `start` ends as it should. Where it meets a chain checked before, the rest is known, so
    /// that no sector is visited more than once by all the checks together.
    bool Check(std::uint32_t start)
    {
        const std::uint32_t pass = ++lastPass_;
        for (std::uint32_t sector = Begin(start); sector != kEndOfChain; sector = table_[sector]) {
            if (sector >= limit_ || passes_[sector] == pass)
                return false;
            if (passes_[sector] != 0)
                return true;
            passes_[sector] = pass;
        }
        return true;
    }

private:
    /// Some writers mark a chain that has no sectors as free rather than ended.
    static std::uint32_t Begin(std::uint32_t start) { return start == kFreeSector ? kEndOfChain : start; }

    Numbers table_;
    std::size_t limit_;
    Numbers passes_; ///< For each sector, the check that came to it first.
    std::uint32_t lastPass_ = 0;
};

/// The sectors that hold the table of sectors: those that the header names, then those of the extension sectors that
/// the header counts, each of which names the next one in its last place.
std::optional<Numbers> TableSectors(ByteSpan header, const Sectors& sectors)
{
    const std::uint32_t count = NumberAt(header, kTableSectorCountAt);
    const std::uint32_t extensions = NumberAt(header, kMoreTableSectorsCountAt);
    if (count > sectors.Count() || extensions > sectors.Count())
        return std::nullopt;

    Numbers table;
    for (std::size_t i = 0; i < kTableSectorsInHeader; ++i)
        table.push_back(NumberAt(header, kTableSectorsAt + 4 * i));
    std::vector<bool> seen(sectors.Count());
    for (std::uint32_t i = 0, next = NumberAt(header, kMoreTableSectorsAt); i < extensions; ++i) {
        if (next >= sectors.Count() || seen[next])
            return std::nullopt;
        seen[next] = true;
        Numbers numbers = sectors.NumbersIn({next});
        next = numbers.back();
        table.insert(table.end(), numbers.begin(), numbers.end() - 1);
    }

    if (table.size() < count)
        return std::nullopt;
    table.resize(count);
    if (std::ranges::any_of(table, [&](std::uint32_t sector) { return sector >= sectors.Count(); }))
        return std::nullopt;
    return table;
}

class Directory {
public:
    Directory(const Sectors& sectors, Numbers chain) : sectors_(sectors), chain_(std::move(chain)) {}

    std::size_t Count() const { return chain_.size() * EntriesPerSector(); }

    /// The caller sees that `index` is below the count.
    ByteSpan Entry(std::size_t index) const
    {
        return Piece(sectors_.At(chain_[index / EntriesPerSector()]), index % EntriesPerSector() * kEntrySize,
                     kEntrySize);
    }

    /// In a file of small sectors, the size's upper half means nothing.
    std::uint64_t SizeOf(ByteSpan entry) const
    {
        const std::uint64_t upper = sectors_.Size() > kHeaderSize ? NumberAt(entry, kSizeAt + 4) : 0;
        return upper << 32 | NumberAt(entry, kSizeAt);
    }

private:
    std::size_t EntriesPerSector() const { return sectors_.Size() / kEntrySize; }

    const Sectors& sectors_;
    Numbers chain_;
};

} // namespace

bool IsSoundCompoundFile(ByteSpan bytes)
{
    if (bytes.size() < kHeaderSize || !std::ranges::equal(bytes.first(kSignature.size()), kSignature) ||
        NumberAt(bytes, kByteOrderAt, 2) != kByteOrder || NumberAt(bytes, kMiniSectorShiftAt, 2) != kMiniSectorShift ||
        NumberAt(bytes, kCutoffAt) != kCutoff)
        return false;
    const std::uint32_t shift = NumberAt(bytes, kSectorShiftAt, 2);
    if (shift != kSmallSectorShift && shift != kLargeSectorShift)
        return false;

    const Sectors sectors(bytes, shift);
    const std::optional<Numbers> tableSectors = TableSectors(bytes, sectors);
    if (!tableSectors)
        return false;
    Chains chains(sectors.NumbersIn(*tableSectors), sectors.Count());
    std::optional<Numbers> directoryChain = chains.Follow(NumberAt(bytes, kDirectoryAt));
    const std::optional<Numbers> miniTableChain = chains.Follow(NumberAt(bytes, kMiniTableAt));
    if (!directoryChain || directoryChain->empty() || !miniTableChain)
        return false;

    const Directory directory(sectors, std::move(*directoryChain));
    const ByteSpan root = directory.Entry(0);
    // Some readers take the first root that has a name, which must then be this one, whose tree is the one checked.
    if (NumberAt(root, kTypeAt, 1) != kRoot || NumberAt(root, kNameSizeAt, 2) == 0 ||
        !chains.Check(NumberAt(root, kStartAt)))
        return false;
    const std::uint64_t miniSize = std::uint64_t{1} << kMiniSectorShift;
    Chains miniChains(sectors.NumbersIn(*miniTableChain), (directory.SizeOf(root) + miniSize - 1) / miniSize);

    // The root's own siblings lead nowhere that a reader goes, nor does a stream's child.
    std::vector<bool> reached(directory.Count());
    reached[0] = true;
    for (Numbers pending{NumberAt(root, kChildAt)}; !pending.empty();) {
        const std::uint32_t index = pending.back();
        pending.pop_back();
        if (index == kNoEntry)
            continue;
        if (index >= directory.Count() || reached[index])
            return false;
        reached[index] = true;

        const ByteSpan entry = directory.Entry(index);
        const auto type = NumberAt(entry, kTypeAt, 1);
        pending.push_back(NumberAt(entry, kLeftAt));
        pending.push_back(NumberAt(entry, kRightAt));
        if (type == kStorage)
            pending.push_back(NumberAt(entry, kChildAt));
        const std::uint64_t size = directory.SizeOf(entry);
        if (type == kStream && size > 0 && !(size < kCutoff ? miniChains : chains).Check(NumberAt(entry, kStartAt)))
            return false;
    }
    return true;
}

} // namespace zk::platform
