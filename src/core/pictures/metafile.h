// Windows metafiles: the placeable header, and the few that the filter draws itself.
#pragma once

#include "core/stored.h"
#include "platform/bytes.h"

#include <optional>

namespace zk {

/// What stands before a metafile in a file and gives it a size.
struct PlaceableHeader {
    U32 key;
    U16 handle;
    I16 left;
    I16 top;
    I16 right;
    I16 bottom;
    U16 unitsPerInch;
    U32 reserved;
    U16 checksum;
};
static_assert(sizeof(PlaceableHeader) == 22);

PlaceableHeader MakePlaceableHeader(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                                    std::uint16_t unitsPerInch);

/// The header with which the bytes begin, if they do. A checksum of 0 is accepted, and filled in in the result.
std::optional<PlaceableHeader> CheckPlaceableHeader(ByteSpan bytes);

/// Whether the bytes begin with the header of a metafile's records, as a metafile without a placeable header does.
bool HasMetafileHeader(ByteSpan bytes);

/// An empty frame of that size, for a picture that cannot be had. The size saturates at 16 bits.
ByteBlock MakePlaceholderMetafile(std::int32_t width, std::int32_t height);

/// A metafile that shows a packed bitmap (header, colour table, pixels); empty when the bytes do not hold all of one.
ByteBlock DibToMetafileBits(ByteSpan dib);

} // namespace zk
