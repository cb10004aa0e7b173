#include "core/pictures/metafile.h"

#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/narrow.h"
#include "core/pictures/metafile_writer.h"

#include <cstdlib>

namespace zk {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

std::uint16_t Checksum(const PlaceableHeader& header)
{
    ByteReader words(BytesOf(header).first(sizeof(header) - sizeof(header.checksum)));
    std::uint16_t checksum = 0;
    while (!words.AtEnd())
        checksum ^= words.Read<std::uint16_t>();
    return checksum;
}

/// The bytes of the header, the masks, the colour table and the pixels together.
std::uint64_t PackedSize(const BitmapHeader& header)
{
    constexpr std::uint64_t kEntrySize = 4;
    constexpr std::uint64_t kMaskCount = 3;
    constexpr unsigned kMaxIndexBits = 8;
    constexpr std::uint64_t kRowAlignmentBits = 32;

    std::uint64_t entries = header.colorsUsed;
    if (entries == 0 && header.bitCount >= 1 && header.bitCount <= kMaxIndexBits)
        entries = 1u << header.bitCount;
    // Longer headers have the masks inside them.
    if (header.compression == BitmapCompression::kBitFields && header.size == sizeof(BitmapHeader))
        entries += kMaskCount;

    const std::uint64_t rowBits = static_cast<std::uint64_t>(header.width) * header.bitCount;
    const std::uint64_t rowSize = (rowBits + kRowAlignmentBits - 1) / kRowAlignmentBits * (kRowAlignmentBits / 8);
    const bool hasRows =
        header.compression == BitmapCompression::kNone || header.compression == BitmapCompression::kBitFields;
    const std::uint64_t pixels = hasRows ? rowSize * std::abs(header.height.Get()) : header.imageSize.Get();
    return header.size + entries * kEntrySize + pixels;
}

/// A metafile has only 16 bits for a size.
bool IsExtent(std::int64_t pixels)
{
    return pixels >= 1 && pixels <= INT16_MAX;
}

} // namespace

PlaceableHeader MakePlaceableHeader(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                                    std::uint16_t unitsPerInch)
{
    PlaceableHeader header{
        .key = kPlaceableKey, .left = left, .top = top, .right = right, .bottom = bottom, .unitsPerInch = unitsPerInch};
    header.checksum = Checksum(header);
    return header;
}

std::optional<PlaceableHeader> CheckPlaceableHeader(ByteSpan bytes)
{
    if (bytes.size() < sizeof(PlaceableHeader))
        return std::nullopt;
    auto header = ByteReader(bytes).Read<PlaceableHeader>();
    if (header.checksum == 0)
        header.checksum = Checksum(header);
    return header.key == kPlaceableKey && header.checksum == Checksum(header) ? std::optional(header) : std::nullopt;
}

bool HasMetafileHeader(ByteSpan bytes)
{
    if (bytes.size() < sizeof(MetafileHeader))
        return false;
    const auto header = ByteReader(bytes).Read<MetafileHeader>();
    const bool isKnownType = header.type == MetafileType::kInMemory || header.type == MetafileType::kOnDisk;
    const bool isKnownVersion =
        header.version == MetafileHeader::kFirstVersion || header.version == MetafileHeader::kVersion;
    return isKnownType && header.headerWords == MetafileHeader::kHeaderWords && isKnownVersion;
}

ByteBlock MakePlaceholderMetafile(std::int32_t width, std::int32_t height)
{
    const auto right = Saturate<std::int16_t>(width);
    const auto bottom = Saturate<std::int16_t>(height);
    MetafileWriter metafile;
    metafile.SetWindow(right, bottom);
    metafile.Record(MetafileFunction::kRectangle, {bottom, right, 0, 0});
    return std::move(metafile).Finish();
}

ByteBlock DibToMetafileBits(ByteSpan dib)
{
    if (dib.size() < sizeof(BitmapHeader))
        return {};
    const auto header = ByteReader(dib).Read<BitmapHeader>();
    const std::int64_t rows = std::abs(std::int64_t{header.height});
    if (header.size < sizeof(BitmapHeader) || !IsExtent(header.width) || !IsExtent(rows) ||
        PackedSize(header) > dib.size())
        return {};

    const auto width = Narrow<std::int16_t>(header.width.Get());
    const auto height = Narrow<std::int16_t>(rows);
    MetafileWriter metafile;
    metafile.SetWindow(width, height);
    metafile.SetColorOnColorStretching();
    metafile.DrawBitmap(dib.first(Narrow<std::size_t>(PackedSize(header))), width, height);
    return std::move(metafile).Finish();
}

} // namespace zk
