#include "drawing/model/ole_storage.h"

#include "core/pictures/metafile.h"
#include "core/values/units.h"
#include "drawing/model/png_metafile.h"
#include "package/opc/package_reader.h"
#include "platform/compound_file.h"
#include "platform/metafile.h"

namespace zk {
namespace {

constexpr std::size_t kCompoundFileHeaderSize = 512;

/// Each use rewrites the storage, and gives it bytes of its own for an export to deflate.
constexpr std::uint64_t kStorageByteCost = 8;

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

SharedBytes BuildOleStorage(const CFObj& object, Budget& budget)
{
    SharedBytes storage = object.oleObject ? object.oleObject->storage : nullptr;
    if (!storage || storage->size() <= kCompoundFileHeaderSize || !IsCompoundFile(*storage))
        return nullptr;

    // Without a part the picture is at most a placeholder, which must not replace the object's own presentation.
    const auto metafile = object.partName.empty() ? std::nullopt : ToMetafile(object.picture, budget);
    if (!metafile || metafile->empty())
        return storage;
    budget.Spend(storage->size() * kStorageByteCost);
    auto cached =
        platform::AddPresentation(*storage, {*metafile, TwipsToHimetric(object.width), TwipsToHimetric(object.height)});
    return cached ? std::make_shared<const ByteBlock>(std::move(*cached)) : storage;
}

} // namespace zk
