// Reads the style of a shape, and completes the shape's fill and line from the theme's styles that it refers to.
#pragma once

#include "core/budget.h"
#include "drawing/model/ooxml_shapes.h"

namespace zk {

class ColorReader;
class SaxCore;
class Theme;
struct CFIShape;

class ShapeStyleReader {
public:
    ShapeStyleReader(SaxCore& sax, const Theme& theme, ColorReader& colors, Budget& budget)
        : sax_(sax), theme_(theme), colors_(colors), budget_(budget)
    {
    }

    /// The start of `wps:style`, for a node that has a shape's model.
    void BeginShapeStyle(CFIShape& shape);

private:
    void ReadShapeStyleChild();
    void ReadReference(ooxml::CT_StyleMatrixReference& reference);
    void EndShapeStyle(CFIShape& shape) const;
    ooxml::EG_FillProperties ResolveFillReference() const;
    ooxml::CT_LineProperties ResolveLineReference() const;

    SaxCore& sax_;
    const Theme& theme_;
    ColorReader& colors_;
    Budget& budget_;
    ooxml::CT_ShapeStyle style_;
};

} // namespace zk
