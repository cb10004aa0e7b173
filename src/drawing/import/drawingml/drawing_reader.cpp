/*
 * Follows a `w:drawing` through the SAX stream and begins a shape for the inline or anchor element
 * in it. Each level pushes a handler for the next: drawing, frame, then graphic, where
 * GraphicReader takes over. The children of the frame fill a record attached to the shape, and
 * `a:graphic` triggers its transfer to the shape. This relies on the schema's order, in which
 * size, position and wrapping come before the graphic.
 */
#include "drawing/import/drawingml/drawing_reader.h"

#include "drawing/import/drawingml/anchor_settings.h"
#include "drawing/import/drawingml/graphic_reader.h"
#include "drawing/import/drawingml/identity_reader.h"
#include "drawing/import/drawingml/locks.h"
#include "drawing/import/drawingml/transform_reader.h"
#include "drawing/import/objects/shape_builder.h"
#include "import/state/story_state.h"
#include "package/xml/sax_core.h"

namespace zk {

using namespace ooxml;

void DrawingReader::BeginDrawing()
{
    sax_.PushHandlers({this, &DrawingReader::ReadDrawingChild}, {this, &DrawingReader::EndDrawingChild});
}

void DrawingReader::ReadDrawingChild()
{
    switch (sax_.Element().Transitional()) {
    case wp::inline_: return BeginInline();
    case wp::anchor: return BeginAnchor();
    }
}

void DrawingReader::EndDrawingChild()
{
    shapes_.ReleaseRootShape();
}

void DrawingReader::BeginInline()
{
    shapes_.ReleaseRootShape();
    CFIShape& shape = shapes_.BeginDrawingObject({ShapeFlag::kDrawingMl, ShapeFlag::kInline});
    shape.inlineDrawing = std::make_shared<CT_Inline>();
    // Only an inline drawing marks the paragraph; BeginAnchor leaves the flag alone.
    story_.paragraph.holdsDrawing = true;
    sax_.PushChildHandler({this, &DrawingReader::ReadInlineChild});
}

void DrawingReader::BeginAnchor()
{
    shapes_.ReleaseRootShape();
    CFIShape& shape = shapes_.BeginDrawingObject(ShapeFlag::kDrawingMl);
    // The record lives on the heap, so references to it that child handlers keep stay valid while
    // the shape holds it.
    shape.anchor = std::make_shared<CT_Anchor>();
    ReadAnchorAttributes(sax_, *shape.anchor);
    sax_.PushChildHandler({this, &DrawingReader::ReadAnchorChild});
}

// Once the content has ended there is no current node, and what follows it is passed over.

void DrawingReader::ReadInlineChild()
{
    CFIShape* shape = shapes_.CurrentShape();
    if (!shape)
        return;
    if (sax_.Element().Transitional() == a::graphic) {
        // ApplyAnchor does this for floating drawings; an inline one never gets there.
        shape->NormalizeWrapSettings();
        BeginGraphic(*shape, *shape->inlineDrawing);
    } else {
        ReadFrameChild(*shape, *shape->inlineDrawing);
    }
}

void DrawingReader::ReadAnchorChild()
{
    CFIShape* shape = shapes_.CurrentShape();
    if (!shape)
        return;
    if (sax_.Element().Transitional() == a::graphic) {
        // Has to come before BeginGraphic, which reads the left and top set here and passes them
        // to SetBox along with the size.
        ApplyAnchor(*shape, *shape->anchor);
        BeginGraphic(*shape, *shape->anchor);
    } else {
        // Both functions see the child, and each ignores names that are not its own.
        ReadFrameChild(*shape, *shape->anchor);
        ReadAnchorSetting(sax_, *shape->anchor);
    }
}

void DrawingReader::ReadFrameChild(CFIShape& shape, DrawingFrame& frame)
{
    switch (sax_.Element().Transitional()) {
    case wp::extent: frame.extent = ReadSize(sax_); return;
    case wp::docPr: return identities_.ReadDrawingProperties(frame.docPr);
    case wp::cNvGraphicFramePr: return ReadGraphicFrameLocks(sax_, *shape.object);
    }
}

void DrawingReader::BeginGraphic(CFIShape& shape, const DrawingFrame& frame)
{
    shape.SetBox({shape.box.left, shape.box.top}, EmuToTwips(frame.extent.cx), EmuToTwips(frame.extent.cy));
    identities_.ApplyIdentity(shape, frame.docPr);
    sax_.PushChildHandler({&graphics_, &GraphicReader::ReadGraphicData});
}

} // namespace zk
