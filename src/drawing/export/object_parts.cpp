/*
 * Writes the package parts of one object at a time and returns the names and relationship numbers
 * by which the story refers to them. Pictures and controls both end in WritePicture, which settles
 * on a link, a media part or a placeholder metafile; OLE objects get a presentation picture and an
 * embedding. The counters run over the whole export and keep part names apart, so a single
 * ObjectParts has to serve all stories of a package.
 */
#include "drawing/export/object_parts.h"

#include "core/errors.h"
#include "core/pictures/metafile.h"
#include "core/text/numbers.h"
#include "core/values/units.h"
#include "drawing/export/picture_body.h"
#include "export/source/ole_storage.h"
#include "package/opc/package_writer.h"
#include "platform/compound_file.h"

namespace zk::exp {
namespace {

std::u16string Numbered(std::u16string_view name, std::uint32_t number)
{
    constexpr std::size_t kDigits = 4;
    return std::u16string(name) + FormatInt(number, kDigits);
}

CQevPackagePart& AddMediaPart(CQevPackage& package, const std::u16string& stem, ImageType type)
{
    return package.AddPart((u"/word/media/" + stem + u".").append(type.extension), type.contentType);
}

ObjectTarget TargetOf(const CQevPackagePart& part)
{
    // Each call uses up a relationship number, so make a part's target once and copy it from
    // there.
    return {part.Name(), NextRelationshipNumber()};
}

/// A metafile shown at many sizes has a placeable header for each, before the same records.
void SetPictureBytes(CQevPackagePart& part, ImageType type, ByteSpan bytes)
{
    if (type.contentType == kMetafileType.contentType && CheckPlaceableHeader(bytes))
        part.SetPayload(bytes.first(sizeof(PlaceableHeader)), bytes.subspan(sizeof(PlaceableHeader)));
    else
        part.SetPayload(bytes);
}

ByteBlock Placeholder(const HostObjectHeader& header)
{
    // Takes the size before scaling, as the header stores it.
    return MakePlaceholderMetafile(TwipsToHimetric(header.width), TwipsToHimetric(header.height));
}

} // namespace

std::u16string_view ControlName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::kBarcode: return u"barcode";
    case ObjectKind::kChart: return u"chart";
    default: return u"drawing";
    }
}

ObjectContent ObjectParts::WritePictureParts(const HostObjectHeader& header, ByteSpan data)
{
    PictureBody body = ReadPictureBody(data);
    // An embedded picture of unknown format stops here. A body that is not embedded goes on and
    // becomes a link or a placeholder.
    if (body.isEmbedded && !body.type)
        return {};
    return WritePicture(header, std::move(body), {});
}

PictureContent ObjectParts::WriteControlParts(const HostObjectHeader& header, ByteSpan data)
{
    ByteReader in(data);
    const auto head = in.Read<ControlHead>();
    // The offset counts from the start of the record. Taking the data also moves the reader to the
    // picture body behind it: with offset 16 and length 100, the picture starts at 116.
    in.Seek(head.dataOffset);
    ControlContent control{.version = head.version, .data = in.Take(head.dataLength)};

    std::u16string stem;
    // The parse comes last, so it is spared for empty data and for drawings, which get no part
    // anyway.
    if (!control.data.empty() && header.kind != ObjectKind::kDrawing && IsWellFormed(control.data)) {
        stem = Numbered(ControlName(header.kind), ++controlCounter_);
        CQevPackagePart& part = package_.AddPart(u"/customXML/" + stem + u".xml", ContentType::kTextXml);
        part.SetPayload(control.data);
        control.part = TargetOf(part);
    }
    // A control with a part shares its stem with its picture, so both carry the same number. An
    // empty stem makes the picture an ordinary image.
    PictureContent content = WritePicture(header, ReadPictureBody(in.Rest()), std::move(stem));
    content.control = std::move(control);
    return content;
}

bool ObjectParts::IsWellFormed(ByteSpan xml)
{
    try {
        parser_.Parse(xml);
        return true;
    } catch (const exception& failure) {
        // Only this code means ill-formed XML; any other failure says nothing about the control
        // and is passed on.
        if (failure.Code() != ErrBadDocument)
            throw;
        return false;
    }
}

PictureContent ObjectParts::WritePicture(const HostObjectHeader& header, PictureBody body, std::u16string stem)
{
    // A link wins over embedded bytes. It adds no part and uses no image number, and its address
    // stands as the target's name.
    if (!body.link.empty())
        return {.picture = {std::move(body.link), NextRelationshipNumber()}, .isLinked = true};

    if (stem.empty())
        stem = Numbered(u"image", ++imageCounter_);
    // Without a known type or without bytes, the part holds a placeholder, so it must be declared
    // as a metafile as well.
    const bool isUsable = body.type && !body.bytes.empty();
    CQevPackagePart& part = AddMediaPart(package_, stem, isUsable ? *body.type : kMetafileType);
    if (isUsable)
        SetPictureBytes(part, *body.type, body.bytes);
    else
        part.TakePayload(Placeholder(header));
    return {.picture = TargetOf(part)};
}

ObjectContent ObjectParts::WriteOleObjectParts(const HostObjectHeader& header, ByteSpan data)
{
    // Gives the bytes of the storage, or none when the object belongs to a foreign class.
    const ByteSpan storage = IsQzObjItem(data);
    if (storage.empty())
        return ForeignOleContent{};

    // A storage that does not open is passed on all the same: its own application may know better.
    platform::StorageFacts facts = platform::InspectStorage(storage).value_or(platform::StorageFacts{});
    // The picture is the storage's own metafile, else its bitmap converted, else an empty frame of
    // the object's size.
    if (facts.metafile.empty())
        facts.metafile = DibToMetafileBits(facts.bitmap);
    if (facts.metafile.empty())
        facts.metafile = Placeholder(header);

    // One number serves both parts, so a presentation and its embedding can be matched by name.
    ++oleCounter_;
    CQevPackagePart& presentation = AddMediaPart(package_, Numbered(u"OLEImage", oleCounter_), kMetafileType);
    presentation.TakePayload(std::move(facts.metafile));
    CQevPackagePart& embedding =
        package_.AddPart(Numbered(u"/word/embeddings/OLEObject", oleCounter_) + u".bin", ContentType::kOleObject);
    embedding.SetPayload(storage);
    return OleContent{TargetOf(presentation), TargetOf(embedding), std::move(facts.progId)};
}

} // namespace zk::exp
