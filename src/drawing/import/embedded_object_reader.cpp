#include "drawing/import/embedded_object_reader.h"

#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "drawing/import/drawingml/drawing_reader.h"
#include "drawing/import/objects/image_parts.h"
#include "drawing/import/objects/ole_objects.h"
#include "drawing/import/objects/shape_builder.h"
#include "import/state/import_options.h"
#include "package/xml/sax_core.h"

namespace zk {

void EmbeddedObjectReader::ReadObjectAttributes()
{
    const auto twips = [this](NameToken name) {
        return ParseTwipsMeasure(sax_.FindAttribute(name).value_or(u"")).value_or(0);
    };
    shapes_.SetPendingSize(twips(w::dxaOrig), twips(w::dyaOrig));
    oleObjects_.ForgetPictures();
    // TODO(vml): set the picture mark, and end the element as a w:pict ends.
    sax_.PushChildHandler({this, &EmbeddedObjectReader::ReadObjectChild});
}

void EmbeddedObjectReader::ReadObjectChild()
{
    switch (sax_.Element().Transitional()) {
    case w::drawing: return drawings_.BeginDrawing();
    case w::objectEmbed: return ReadObjectEmbed();
    }
    // TODO(vml): o:OLEObject, v:oval, v:rect, v:roundrect, v:shape and v:shapetype.
}

void EmbeddedObjectReader::ReadObjectEmbed()
{
    const bool showsContent = sax_.FindAttribute(attr::drawAspect).value_or(u"content") == u"content";
    if (!showsContent || options_.exchange.Has(ExchangeFlag::kNoOleObjects))
        return;
    if (SharedBytes storage = images_.LoadOleStorage(sax_.FindAttribute(r::id).value_or(u""))) {
        const std::uint32_t shapeId = ParseUInt32(sax_.FindAttribute(attr::shapeId).value_or(u"")).value_or(0);
        oleObjects_.AddOleObject({.shapeId = shapeId, .fromDrawingMl = true, .storage = std::move(storage)});
    }
}

} // namespace zk
