/*
 * Turns a shape into a picture once its image is found, and registers the storage of embedded
 * objects under the index of the shape they name.
 */
#include "drawing/import/vml/vml_picture_reader.h"

#include "core/stream/string_list.h"
#include "drawing/import/objects/image_parts.h"
#include "drawing/import/objects/ole_objects.h"
#include "import/state/import_options.h"
#include "package/xml/sax_core.h"

#include <utility>

namespace zk {

void VmlPictureReader::ReadImageData(CFIShape& shape)
{
    // Taking the record out of the shape makes a second `v:imagedata` find null and return, even
    // if the first found no image.
    std::shared_ptr<CFObj> record = std::exchange(shape.object, nullptr);
    if (!record || shape.IsGroup() || !FindImage(*record))
        return;

    oleObjects_.AttachPendingOleObject(shape, record);
    images_.LoadImagePart(*record);
    shape.kind = record->kind = ObjectKind::kPicture;
    shape.shapeType = ShapeType::kPictureFrame;
    shape.emitted = std::move(record);
    // A picture displaces text read earlier; text that follows is refused by ReadVmlTextBox
    // because `emitted` is set.
    shape.textBoxXml.reset();
}

bool VmlPictureReader::FindImage(CFObj& record) const
{
    // An embedded part is preferred, then the `o:href` link, and last the same id as a linked
    // relationship.
    const std::u16string_view id = sax_.FindAttribute(r::id).value_or(u"");
    if (images_.ResolveImageRelationship(record, id, ImageParts::Source::kEmbedded))
        return true;
    if (const auto link = sax_.FindAttribute(o::href)) {
        images_.SetLinkedPicture(record, *link);
        return true;
    }
    return images_.ResolveImageRelationship(record, id, ImageParts::Source::kLinked);
}

void VmlPictureReader::ReadOleObject()
{
    const bool embedded = sax_.FindAttribute(o::Type).value_or(u"Embed") == u"Embed";
    const bool showsContent = sax_.FindAttribute(o::DrawAspect).value_or(u"Content") == u"Content";
    const std::uint32_t shapeId = names_.FindOrAdd(sax_.FindAttribute(o::ShapeID).value_or(u""));
    // Index 0 stands for no shape, so there would be nothing to attach the object to.
    if (!embedded || !showsContent || shapeId == 0 || options_.exchange.Has(ExchangeFlag::kNoOleObjects))
        return;
    if (SharedBytes storage = images_.LoadOleStorage(sax_.FindAttribute(r::id).value_or(u"")))
        oleObjects_.AddOleObject({.shapeId = shapeId, .storage = std::move(storage)});
}

} // namespace zk
