// Writes pictures and controls as DrawingML.
#pragma once

#include "drawing/export/export_object.h"
#include "drawing/export/stored_shape.h"
#include "package/xml/dom_tree.h"
#include "package/xml/xml_parser.h"

namespace zk::exp {

class ObjectNames;
class StackingOrder;

class PictureWriter {
public:
    PictureWriter(ObjectNames& names, StackingOrder& stacking) : names_(names), stacking_(stacking) {}

    /// Fills the run, and relates its part to those of the object. A drawing is written as the shape that it keeps, or
    /// as its picture when that shape is not sound. Returns the places of the shapes' stories, for the caller to write.
    std::vector<ShapeText> WritePictureDrawing(CQevDomNode run, const ExportObject& object,
                                               const PictureContent& content);

private:
    /// EMU.
    struct Bounds {
        Pair position;
        Pair size;
    };

    std::vector<ShapeText> WriteShape(CQevDomNode run, const ExportObject& object, const PictureContent& content,
                                      const StoredShape& shape, Bounds bounds);

    /// Appends `w:drawing`, and returns the empty `a:graphicData` in it.
    CQevDomNode WriteDrawing(CQevDomNode parent, const ExportObject& object, const PictureContent& content,
                             const Bounds& bounds);
    void WriteAnchor(CQevDomNode anchor, const ExportObject& object, Pair position);

    ObjectNames& names_;
    StackingOrder& stacking_;
    XmlParser parser_;
};

} // namespace zk::exp
