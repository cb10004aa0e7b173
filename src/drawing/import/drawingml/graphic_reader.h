// Reads the content of a drawing: a picture, a shape, or a group or canvas with its members.
#pragma once

#include "drawing/model/shape.h"
#include "package/xml/name_token.h"

namespace zk {

class ControlReader;
class FillReader;
class GraphicFinisher;
class IdentityReader;
class SaxCore;
class ShapeBuilder;
class ShapePropertiesReader;
class ShapeStyleReader;

class GraphicReader {
public:
    GraphicReader(SaxCore& sax, ShapeBuilder& shapes, IdentityReader& identities, ShapePropertiesReader& properties,
                  ShapeStyleReader& styles, FillReader& fills, ControlReader& controls, GraphicFinisher& finisher)
        : sax_(sax), shapes_(shapes), identities_(identities), properties_(properties), styles_(styles), fills_(fills),
          controls_(controls), finisher_(finisher)
    {
    }

    /// Offered each child of `a:graphic`. Charts, diagrams and other content are passed over.
    void ReadGraphicData();

private:
    void ReadContent(NameToken content);
    void ReadMember(NameToken groupName);

    /// Accepts the current element, whose name is `content`, for the node.
    void BeginGraphic(CFIShape& shape, NameToken content);

    void ReadGraphicChild(CFIShape& shape);
    void ReadPictureChild(CFIShape& shape);
    void ReadNonVisualPictureChild(CFIShape& shape);
    void ReadPictureSetting(CFIShape& shape);
    void ReadShapeChild(CFIShape& shape);
    void ReadDrawingGroupChild(CFIShape& shape);
    void ReadGroupProperty(CFIShape& shape);
    void ReadCanvasChild(CFIShape& shape);

    void ReadExtensionList(CFIShape& shape, NameToken holder);
    void OnExtensionEntry(CFIShape& shape, NameToken holder);

    SaxCore& sax_;
    ShapeBuilder& shapes_;
    IdentityReader& identities_;
    ShapePropertiesReader& properties_;
    ShapeStyleReader& styles_;
    FillReader& fills_;
    ControlReader& controls_;
    GraphicFinisher& finisher_;
};

} // namespace zk
