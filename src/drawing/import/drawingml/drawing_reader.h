// Reads the frame of a DrawingML drawing, `wp:inline` or `wp:anchor`: its size, position and wrapping.
#pragma once

#include "drawing/model/ooxml_anchors.h"

namespace zk {

class GraphicReader;
class IdentityReader;
class SaxCore;
class ShapeBuilder;
struct CFIShape;
struct StoryState;

class DrawingReader {
public:
    DrawingReader(SaxCore& sax, StoryState& story, ShapeBuilder& shapes, IdentityReader& identities,
                  GraphicReader& graphics)
        : sax_(sax), story_(story), shapes_(shapes), identities_(identities), graphics_(graphics)
    {
    }

    /// The start handler of `w:drawing`.
    void BeginDrawing();

private:
    void ReadDrawingChild();
    void EndDrawingChild();
    void BeginInline();
    void BeginAnchor();
    void ReadInlineChild();
    void ReadAnchorChild();

    /// The children that both kinds of drawing have.
    void ReadFrameChild(CFIShape& shape, ooxml::DrawingFrame& frame);

    /// Gives the node the frame's size and identity, and goes on to its content.
    void BeginGraphic(CFIShape& shape, const ooxml::DrawingFrame& frame);

    SaxCore& sax_;
    StoryState& story_;
    ShapeBuilder& shapes_;
    IdentityReader& identities_;
    GraphicReader& graphics_;
};

} // namespace zk
