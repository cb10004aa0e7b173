/*
 * Turns relationship ids into picture or object bytes. For a picture, ResolveImageRelationship
 * first puts a part name or a linked file name into the object, and LoadImagePart then replaces
 * the part name's promise with classified bytes or a fallback. Part bytes come through
 * GetPartBytes, whose cache lets objects share one block.
 */
#include "drawing/import/objects/image_parts.h"

#include "core/pictures/metafile.h"
#include "import/document/link_resolver.h"
#include "package/opc/package_reader.h"

#include <algorithm>

namespace zk {
namespace {

using namespace std::string_view_literals;

constexpr std::pair<ContentType, ImageFormat> kFormats[] = {
    {ContentType::kBmp, ImageFormat::kBmp},       {ContentType::kDds, ImageFormat::kDds},
    {ContentType::kEmf, ImageFormat::kEmf},       {ContentType::kGif, ImageFormat::kGif},
    {ContentType::kIcon, ImageFormat::kIcon},     {ContentType::kJpeg, ImageFormat::kJpeg},
    {ContentType::kMsPhoto, ImageFormat::kPhoto}, {ContentType::kPcx, ImageFormat::kPcx},
    {ContentType::kPict, ImageFormat::kPict},     {ContentType::kPng, ImageFormat::kPng},
    {ContentType::kTga, ImageFormat::kTga},       {ContentType::kTiff, ImageFormat::kTiff},
    {ContentType::kWmf, ImageFormat::kWmf},
};

// The part must be longer than the signature, so a part of just the two bytes BM does not match.
// The signature's chars are cast because char may be signed: 0xFF would then compare as -1 and not
// as 255.
bool HasSignature(ByteSpan bytes, std::string_view signature, std::size_t offset = 0)
{
    return bytes.size() > offset + signature.size() &&
           std::ranges::equal(bytes.subspan(offset, signature.size()), signature, {}, {},
                              [](char byte) { return static_cast<std::uint8_t>(byte); });
}

bool IsEmfSignature(ByteSpan bytes)
{
    constexpr std::size_t kHeaderSize = 88;
    constexpr std::size_t kSignatureOffset = 40;
    // The sv suffix keeps the zero bytes in the signature; as a plain literal it would end after
    // the first byte and match far more files.
    return bytes.size() >= kHeaderSize && HasSignature(bytes, "\1\0\0\0"sv) &&
           HasSignature(bytes, " EMF", kSignatureOffset);
}

/// The format whose file signature the bytes begin with, among those that are not sought before the content type.
std::optional<ImageFormat> ProvenFormat(ByteSpan bytes)
{
    if (HasSignature(bytes, "\xFF\xD8\xFF"))
        return ImageFormat::kJpeg;
    if (HasSignature(bytes, "GIF87a") || HasSignature(bytes, "GIF89a"))
        return ImageFormat::kGif;
    // Both TIFF byte orders hold a zero byte, hence the sv literals here as well.
    if (HasSignature(bytes, "II*\0"sv) || HasSignature(bytes, "MM\0*"sv))
        return ImageFormat::kTiff;
    if (HasMetafileHeader(bytes))
        return ImageFormat::kWmf;
    return std::nullopt;
}

/// Nothing for a type that names no picture format, image/unknown among them.
std::optional<ImageFormat> DeclaredFormat(std::optional<ContentType> type)
{
    // An empty optional equals no entry of the table, so a missing type needs no check of its own.
    const auto* known = std::ranges::find_if(kFormats, [&](const auto& entry) { return entry.first == type; });
    return known == std::end(kFormats) ? std::nullopt : std::optional(known->second);
}

/// Writers mislabel pictures, so the bytes overrule the content type where they tell the format. A part whose type
/// names no format is not given up before its bytes have been asked.
Picture Classify(SharedBytes bytes, std::optional<ContentType> type)
{
    Picture picture{.bytes = std::move(bytes)};
    // The parameter has been moved from, so the bytes are viewed through the picture that now owns
    // them.
    const ByteSpan data = picture.Bytes();
    const std::optional<ImageFormat> declared = DeclaredFormat(type);
    // Metafile signatures are tried when the type is silent or says WMF. An EMF labelled as WMF is
    // thus recognised, while a part labelled JPEG is not tested for either.
    const bool maybeMetafile = !declared || declared == ImageFormat::kWmf;
    if (HasSignature(data, "\x89PNG\r\n\x1A\n")) {
        picture.format = ImageFormat::kPng;
    } else if (HasSignature(data, "BM")) {
        picture.format = ImageFormat::kBmp;
    } else if (maybeMetafile && CheckPlaceableHeader(data)) {
        picture.format = ImageFormat::kWmf;
        picture.hasPlaceableHeader = true;
    } else if (maybeMetafile && IsEmfSignature(data)) {
        picture.format = ImageFormat::kEmf;
    } else if (declared) {
        // From here the label wins: a PNG labelled JPEG has become PNG above, but a GIF labelled
        // JPEG stays JPEG, as ProvenFormat is asked just for parts without a known type.
        picture.format = *declared;
    } else {
        picture.format = ProvenFormat(data).value_or(ImageFormat::kOther);
    }
    return picture;
}

const RelationshipEntry* FindTarget(const PackageReader& package, std::u16string_view id, RelationshipType type,
                                    TargetMode mode)
{
    const RelationshipEntry* entry = package.FindRelationshipById(id);
    // The id alone is not enough: an entry of another type, of the other target mode or with an
    // empty target is treated like a missing one.
    return entry && entry->type == type && entry->mode == mode && !entry->target.empty() ? entry : nullptr;
}

} // namespace

bool ImageParts::ResolveImageRelationship(CFObj& object, std::u16string_view id, Source source) const
{
    const TargetMode mode = source == Source::kLinked ? TargetMode::kExternal : TargetMode::kInternal;
    const RelationshipEntry* entry = FindTarget(package_, id, RelationshipType::kImage, mode);
    if (!entry)
        return false;
    if (source == Source::kLinked)
        return SetLinkedPicture(object, entry->target);
    object.partName = package_.ResolveRelativeTarget(entry->target);
    return true;
}

bool ImageParts::SetLinkedPicture(CFObj& object, std::u16string_view target) const
{
    // This one target is stored as it stands and does not go through link resolution.
    if (target == kUnknownFormat)
        object.linkedFileName = target;
    else
        object.linkedFileName = links_.ResolveLinkTarget(target, LinkTargetUse::kResource);
    // When this is false, the object's earlier linked name has already been overwritten with an
    // empty one.
    return !object.linkedFileName.empty();
}

void ImageParts::LoadImagePart(CFObj& object)
{
    if (SharedBytes bytes = GetPartBytes(object.partName)) {
        object.picture = Classify(std::move(bytes), package_.ContentTypeOfPart(object.partName));
        // An embedded picture that loads takes the place of a link. On failure the linked name is
        // left alone, so that an object with both can still show the link.
        object.linkedFileName.clear();
    } else {
        object.SetPlaceholderPicture();
        object.partName.clear();
    }
}

SharedBytes ImageParts::LoadOleStorage(std::u16string_view id)
{
    const RelationshipEntry* entry = FindTarget(package_, id, RelationshipType::kOleObject, TargetMode::kInternal);
    if (!entry)
        return nullptr;
    const std::u16string partName = package_.ResolveRelativeTarget(entry->target);
    // The part's content type must agree with the relationship; otherwise the part is not
    // unpacked.
    return package_.ContentTypeOfPart(partName) == ContentType::kOleObject ? GetPartBytes(partName) : nullptr;
}

SharedBytes ImageParts::GetPartBytes(std::u16string_view partName)
{
    const Part* part = package_.OpenPartByName(partName);
    if (!part)
        return nullptr;
    // The entry is made before unpacking and stays null on failure, so a damaged or empty part is
    // not unpacked again for the next object.
    const auto [entry, isNew] = loaded_.try_emplace(part);
    if (isNew) {
        if (auto bytes = package_.Unpack(*part); bytes && !bytes->empty())
            entry->second = std::make_shared<const ByteBlock>(std::move(*bytes));
    }
    return entry->second;
}

} // namespace zk
