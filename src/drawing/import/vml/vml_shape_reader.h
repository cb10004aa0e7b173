// Reads the elements of VML into the tree of drawing objects. Only a shape with a picture or with text reaches the
// host, so lines and curves are passed over.
#pragma once

#include "drawing/import/vml/shape_types.h"

namespace zk {

class SaxCore;
class ShapeBuilder;
class VmlAttributeReader;
class VmlPictureReader;

/// The public operations are start handlers.
class VmlShapeReader {
public:
    VmlShapeReader(SaxCore& sax, ShapeBuilder& shapes, VmlAttributeReader& attributes, VmlPictureReader& pictures)
        : sax_(sax), shapes_(shapes), attributes_(attributes), pictures_(pictures)
    {
    }

    /// Accepts a single shape or a shape type, and nothing else.
    void ReadShapeElement();

    void BeginVmlGroup();

    /// A `v:textbox` that stands in no shape.
    void BeginVmlTextBox();

private:
    void BeginVmlShape(ShapeType type);
    void BeginGeneralShape();
    void ReadShape(CFIShape& shape);
    void ReadShapeType();

    /// Once its attributes are read. False when the node is dropped or has no area: then it is gone.
    bool Settle(CFIShape& shape);

    void ReadGroupChild(CFIShape& group);
    void EndVmlGroup(CFIShape& group);
    void ReadVmlShapeChild(CFIShape& shape);
    void ReadVmlTextBox(CFIShape& shape);

    SaxCore& sax_;
    ShapeBuilder& shapes_;
    VmlAttributeReader& attributes_;
    VmlPictureReader& pictures_;
    ShapeTypes types_;
};

} // namespace zk
