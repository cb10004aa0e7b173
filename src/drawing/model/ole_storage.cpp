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

std::optional<ByteBlock> ToMetafile(const Picture& picture)
{
    ByteSpan bytes = picture.Bytes();
    switch (picture.format) {
    case ImageFormat::kPng: return PngToMetafile(bytes);
    case ImageFormat::kEmf: return platform::EmfToWmf(bytes);
    case ImageFormat::kWmf:
        if (picture.hasPlaceableHeader)
            bytes = bytes.subspan(sizeof(PlaceableHeader));
        return ByteBlock(bytes.begin(), bytes.end());
    default: return std::nullopt;
    }
}

} // namespace

SharedBytes BuildOleStorage(const CFObj& object)
{
    const SharedBytes storage = object.oleObject ? object.oleObject->storage : nullptr;
    if (!storage || storage->size() <= kCompoundFileHeaderSize || !IsCompoundFile(*storage))
        return nullptr;

    // Without a part the picture is at most a placeholder, which must not replace the object's own presentation.
    const auto metafile = object.partName.empty() ? std::nullopt : ToMetafile(object.picture);
    if (!metafile || metafile->empty())
        return storage;
    auto cached =
        platform::AddPresentation(*storage, {*metafile, TwipsToHimetric(object.width), TwipsToHimetric(object.height)});
    return cached ? std::make_shared<const ByteBlock>(std::move(*cached)) : storage;
}

} // namespace zk
