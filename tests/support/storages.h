// Small embedded objects and pictures, written byte by byte so that they owe nothing to the code under test.
#pragma once

#include "core/stored.h"
#include "platform/bytes.h"

#include <array>
#include <string>

namespace zk::test {

inline constexpr std::array<std::uint8_t, 16> kStorageClassId{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

struct NamedStream {
    std::u16string name;
    ByteBlock bytes; ///< Not empty, and below 4096 bytes.
};

/// An entry of a compound file's directory as it is stored, at first without siblings or child.
struct DirectoryEntry {
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    std::array<char16_t, 32> name{};
    U16 nameSize;
    U8 type; ///< 1 a storage, 2 a stream, 5 the root.
    U8 black = 1;
    U32 left = kNone, right = kNone, child = kNone;
    std::array<std::uint8_t, 16> classId{};
    std::array<U32, 5> stateAndTimes{};
    U32 firstSector, size, sizeHigh;
};

DirectoryEntry MakeDirectoryEntry(std::u16string_view name, std::uint8_t type, std::size_t firstSector,
                                  std::size_t size);

/// A compound file of the class `kStorageClassId` with one to three streams, given shortest name first.
ByteBlock CompoundFile(const std::vector<NamedStream>& streams = {{u"Contents", {'d', 'a', 't', 'a'}}});

/// A Windows metafile, without a placeable header, that draws one rectangle.
ByteBlock SmallMetafile();

/// An enhanced metafile of 100 by 50 pixels that holds a comment of the given size, a multiple of 4.
ByteBlock SmallEnhancedMetafile(std::uint32_t commentSize = 4);

} // namespace zk::test
