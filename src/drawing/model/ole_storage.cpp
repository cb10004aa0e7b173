#include "drawing/model/ole_storage.h"

#include "core/byte_reader.h"
#include "core/pictures/metafile.h"
#include "core/values/units.h"
#include "drawing/model/png_metafile.h"
#include "package/opc/package_reader.h"
#include "platform/compound_file.h"
#include "platform/metafile.h"

namespace zk {
namespace {

constexpr std::size_t kCompoundFileHeaderSize = 512;

/// Each size at which an object is shown rewrites the storage, and gives it bytes of its own for an export to deflate.
/// Rewriting takes time for each entry of its directory, too, more than for its bytes.
constexpr std::uint64_t kStorageByteCost = 8;
constexpr std::uint64_t kStorageEntryCost = 8 << 10;

/// What could be an entry of the directory, wherever it lies: a slot that names a storage or a stream.
std::uint64_t CountPossibleEntries(ByteSpan storage)
{
    constexpr std::size_t kEntrySize = 128;
    constexpr std::size_t kNameLengthAt = 64;
    constexpr std::size_t kTypeAt = 66;
    constexpr std::size_t kLongestName = 64;
    constexpr std::uint8_t kStorage = 1;
    constexpr std::uint8_t kStream = 2;

    std::uint64_t entries = 0;
    for (std::size_t at = 0; storage.size() - at >= kEntrySize; at += kEntrySize) {
        ByteReader entry(storage.subspan(at, kEntrySize));
        entry.Seek(kNameLengthAt);
        const auto nameLength = entry.Read<std::uint16_t>();
        entry.Seek(kTypeAt);
        const auto type = entry.Read<std::uint8_t>();
        entries += (type == kStorage || type == kStream) && nameLength <= kLongestName;
    }
    return entries;
}

std::optional<ByteBlock> ToMetafile(const Picture& picture, Budget& budget)
{
    ByteSpan bytes = picture.Bytes();
    budget.Spend(bytes.size());
    switch (picture.format) {
    case ImageFormat::kPng: return PngToMetafile(bytes, budget);
    case ImageFormat::kEmf: return platform::ConvertEmfToWmf(bytes);
    case ImageFormat::kWmf:
        if (picture.hasPlaceableHeader)
            bytes = bytes.subspan(sizeof(PlaceableHeader));
        return ByteBlock(bytes.begin(), bytes.end());
    default: return std::nullopt;
    }
}

} // namespace

SharedBytes OleStorageBuilder::Build(const CFObj& object)
{
    SharedBytes storage = object.oleObject ? object.oleObject->storage : nullptr;
    if (!storage || storage->size() <= kCompoundFileHeaderSize || !IsCompoundFile(*storage))
        return nullptr;

    // Without a part the picture is at most a placeholder, which must not replace the object's own presentation.
    if (object.partName.empty())
        return storage;
    const std::optional<ByteBlock>& metafile = MetafileOf(object.picture);
    if (!metafile || metafile->empty())
        return storage;

    const Picture& picture = object.picture;
    const auto [use, isNew] = storages_.try_emplace(
        {storage, {picture.bytes, picture.format, picture.hasPlaceableHeader}, object.width, object.height});
    if (isNew) {
        budget_.Spend(storage->size() * kStorageByteCost + CountPossibleEntries(*storage) * kStorageEntryCost);
        auto cached = platform::AddPresentation(
            *storage, {*metafile, TwipsToHimetric(object.width), TwipsToHimetric(object.height)});
        use->second = cached ? std::make_shared<const ByteBlock>(std::move(*cached)) : storage;
    }
    return use->second;
}

const std::optional<ByteBlock>& OleStorageBuilder::MetafileOf(const Picture& picture)
{
    const auto [metafile, isNew] = metafiles_.try_emplace({picture.bytes, picture.format, picture.hasPlaceableHeader});
    if (isNew)
        metafile->second = ToMetafile(picture, budget_);
    return metafile->second;
}

} // namespace zk
