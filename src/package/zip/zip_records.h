// The stored records of a ZIP archive.
#pragma once

#include "core/stored.h"

#include <cstdint>

namespace zk {

enum class ZipSignature : std::uint32_t {
    kLocalHeader = 0x04034B50,
    kCentralHeader = 0x02014B50,
    kDigitalSignature = 0x05054B50,
    kEndRecord = 0x06054B50,
};

enum class ZipMethod : std::uint16_t { kStored = 0, kDeflated = 8 };

enum class ZipFlag : std::uint16_t {
    kDataDescriptor = 0x8, ///< The local header's checksum and sizes are not filled in.
};

inline constexpr std::uint16_t kZipVersionStored = 10;
inline constexpr std::uint16_t kZipVersionDeflated = 20;

/// What the local and the central header both say about an entry.
struct ZipEntryInfo {
    U16 versionNeeded = kZipVersionDeflated;
    Flags<ZipFlag> flags;
    Stored<ZipMethod> method;
    U16 time;
    U16 date;
    U32 crc;
    U32 compressedSize;
    U32 size;
    U16 nameLength;
    U16 extraLength;
};

struct ZipLocalHeader {
    Stored<ZipSignature> signature = ZipSignature::kLocalHeader;
    ZipEntryInfo info;
};
static_assert(sizeof(ZipLocalHeader) == 30);

struct ZipCentralHeader {
    Stored<ZipSignature> signature = ZipSignature::kCentralHeader;
    U16 versionMadeBy = kZipVersionDeflated;
    ZipEntryInfo info;
    U16 commentLength;
    U16 disk;
    U16 internalAttributes;
    U32 externalAttributes;
    U32 localHeaderOffset;
};
static_assert(sizeof(ZipCentralHeader) == 46);

struct ZipEndRecord {
    Stored<ZipSignature> signature = ZipSignature::kEndRecord;
    U16 disk;
    U16 directoryDisk;
    U16 entriesOnDisk;
    U16 entries;
    U32 directorySize;
    U32 directoryOffset;
    U16 commentLength;
};
static_assert(sizeof(ZipEndRecord) == 22);

} // namespace zk
