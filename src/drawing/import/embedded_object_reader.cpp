/*
 * Reads an embedded object in two strands that meet elsewhere: the picture goes through the
 * drawing or VML reader into the shape builder, and the data goes to OleObjects. The original size
 * is handed over first, because the first node begun afterwards takes it.
 */
#include "drawing/import/embedded_object_reader.h"

#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "drawing/import/drawingml/drawing_reader.h"
#include "drawing/import/objects/image_parts.h"
#include "drawing/import/objects/ole_objects.h"
#include "drawing/import/objects/shape_builder.h"
#include "drawing/import/vml/vml_reader.h"
#include "import/state/import_options.h"
#include "package/xml/sax_core.h"

namespace zk {

void EmbeddedObjectReader::ReadObjectAttributes()
{
    const auto twips = [this](NameToken name) {
        // A missing or unreadable measure counts as 0, and the shape builder ignores a size in
        // which either side is 0.
        return ParseTwipsMeasure(sax_.FindAttribute(name).value_or(u"")).value_or(0);
    };
    shapes_.SetPendingSize(twips(w::dxaOrig), twips(w::dyaOrig));
    vml_.BeginContainer({this, &EmbeddedObjectReader::ReadObjectChild});
}

void EmbeddedObjectReader::ReadObjectChild()
{
    switch (sax_.Element().Transitional()) {
    case w::drawing: return drawings_.BeginDrawing();
    case w::objectEmbed: return ReadObjectEmbed();
    default: return vml_.ReadContainerChild();
    }
}

void EmbeddedObjectReader::ReadObjectEmbed()
{
    // Without the attribute the object counts as shown by its content.
    const bool showsContent = sax_.FindAttribute(attr::drawAspect).value_or(u"content") == u"content";
    if (!showsContent || options_.exchange.Has(ExchangeFlag::kNoOleObjects))
        return;
    if (SharedBytes storage = images_.LoadOleStorage(sax_.FindAttribute(r::id).value_or(u""))) {
        const std::uint32_t shapeId = ParseUInt32(sax_.FindAttribute(attr::shapeId).value_or(u"")).value_or(0);
        // The flag makes the number match a DrawingML id and not the index of a VML name.
        oleObjects_.AddOleObject({.shapeId = shapeId, .fromDrawingMl = true, .storage = std::move(storage)});
    }
}

} // namespace zk
