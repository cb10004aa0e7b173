#include "support/storages.h"

#include "core/byte_writer.h"
#include "core/narrow.h"

#include <algorithm>

namespace zk::test {
namespace {

constexpr std::uint32_t kSector = 512;
constexpr std::uint32_t kMiniSector = 64;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kTableSector = 0xFFFFFFFD;

using Longs = std::vector<std::uint32_t>;
using Words = std::vector<std::uint16_t>;

/// Pads the bytes to whole sectors, and chains those that the table does not have yet.
void ChainSectors(ByteBlock& bytes, std::size_t sectorSize, std::size_t sectorsBefore, Longs& table)
{
    const std::size_t count = (bytes.size() + sectorSize - 1) / sectorSize;
    bytes.resize(count * sectorSize);
    while (table.size() < sectorsBefore + count)
        table.push_back(Narrow<std::uint32_t>(table.size() + 1));
    table.back() = kEndOfChain;
}

} // namespace

DirectoryEntry MakeDirectoryEntry(std::u16string_view name, std::uint8_t type, std::size_t firstSector,
                                  std::size_t size)
{
    DirectoryEntry entry{.nameSize = Narrow<std::uint16_t>(2 * name.size() + 2),
                         .type = type,
                         .firstSector = Narrow<std::uint32_t>(firstSector),
                         .size = Narrow<std::uint32_t>(size)};
    std::ranges::copy(name, entry.name.begin());
    return entry;
}

// Sector 0 is the sector table, 1 the directory, 2 the table of the mini stream, which fills the rest.
ByteBlock CompoundFile(const std::vector<NamedStream>& streams)
{
    constexpr std::uint8_t kStream = 2, kRoot = 5;
    std::array<DirectoryEntry, 4> directory{};
    ByteBlock miniStream;
    Longs miniTable;
    for (std::uint32_t i = 0; i < streams.size(); ++i) {
        directory.at(i + 1) = MakeDirectoryEntry(streams[i].name, kStream, miniTable.size(), streams[i].bytes.size());
        directory.at(i + 1).right = i + 1 < streams.size() ? i + 2 : kNone;
        ByteWriter(miniStream).WriteBytes(streams[i].bytes);
        ChainSectors(miniStream, kMiniSector, 0, miniTable);
    }
    directory[0] = MakeDirectoryEntry(u"Root Entry", kRoot, 3, miniStream.size());
    directory[0].child = 1;
    directory[0].classId = kStorageClassId;

    Longs table{kTableSector, kEndOfChain, kEndOfChain};
    ChainSectors(miniStream, kSector, table.size(), table);
    Longs header{0xE011CFD0, 0xE11AB1A1, 0, 0, 0,    0, 0x0003003E, 0x0009FFFE,  6, 0,
                 0,          1,          1, 0, 4096, 2, 1,          kEndOfChain, 0, 0};
    for (Longs* sector : {&header, &table, &miniTable})
        sector->resize(kSector / 4, kNone);

    ByteBlock file;
    ByteWriter out(file);
    for (const ByteSpan piece : {BytesOfArray(header), BytesOfArray(table), BytesOfArray(directory),
                                 BytesOfArray(miniTable), ByteSpan(miniStream)})
        out.WriteBytes(piece);
    return file;
}

ByteBlock SmallMetafile()
{
    ByteBlock file;
    ByteWriter out(file);
    out.WriteArray(Words{1, 9, 0x0300, 24, 0, 0, 7, 0, 0}); // header
    out.WriteArray(Words{5, 0, 0x020C, 50, 100});           // window extent
    out.WriteArray(Words{7, 0, 0x041B, 50, 100, 0, 0});     // rectangle
    out.WriteArray(Words{3, 0, 0});                         // end
    return file;
}

ByteBlock SmallEnhancedMetafile(std::uint32_t commentSize)
{
    ByteBlock file;
    ByteWriter out(file);
    out.WriteArray(Longs{1, 88, 0, 0, 99, 49, 0, 0, 2619, 1296});                 // header: bounds and frame,
    out.WriteArray(Longs{0x464D4520, 0x10000, 120 + commentSize, 3, 1, 0, 0, 0}); // size and records,
    out.WriteArray(Longs{960, 960, 254, 254});                                    // a device of 96 dots per inch
    out.WriteArray(Longs{70, 12 + commentSize, commentSize});                     // comment
    out.WriteArray(ByteBlock(commentSize, 'c'));
    out.WriteArray(Longs{14, 20, 0, 16, 20}); // end
    return file;
}

} // namespace zk::test
