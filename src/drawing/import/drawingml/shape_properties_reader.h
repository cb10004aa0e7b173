// Reads how a picture or shape looks: its transform, outline, fill and line, and the frame of its text.
#pragma once

#include "drawing/import/drawingml/geometry_reader.h"
#include "drawing/model/ooxml_shapes.h"

namespace zk {

class FillReader;
class LineReader;

class ShapePropertiesReader {
public:
    ShapePropertiesReader(SaxCore& sax, FillReader& fills, LineReader& lines)
        : sax_(sax), fills_(fills), lines_(lines), geometry_(sax)
    {
    }

    // Start handlers. The record must stay where it is until the element ends.
    void ReadShapePropertiesAttributes(ooxml::CT_ShapeProperties& properties); ///< `pic:spPr` or `wps:spPr`
    void ReadBodyProperties(ooxml::CT_TextBodyProperties& body);               ///< `wps:bodyPr`
    void ReadBackground(ooxml::CT_BackgroundFormatting& background);           ///< `wpc:bg`
    void ReadWholeFormatting(ooxml::CT_WholeE2oFormatting& whole);             ///< `wpc:whole`

private:
    void ReadShapeProperties(ooxml::CT_ShapeProperties& properties);

    SaxCore& sax_;
    FillReader& fills_;
    LineReader& lines_;
    GeometryReader geometry_;
};

} // namespace zk
