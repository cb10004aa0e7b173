// Reads a DrawingML colour element and its transforms.
#pragma once

#include "drawing/model/drawing_color.h"
#include "package/xml/handler.h"

namespace zk {

class SaxCore;
class Theme;

class ColorReader {
public:
    ColorReader(SaxCore& sax, const Theme& theme) : sax_(sax), theme_(theme) {}

    /// Accepts the current element, which holds one colour, and reads that into `color`. What does not parse leaves
    /// the colour as it is.
    void BeginColorChoice(DrawingColor& color, Handler onEnd = {});

private:
    void ReadColorChoice(DrawingColor& color);
    void ReadHslColor(DrawingColor& color) const;
    void ReadScRgbColor(DrawingColor& color) const;
    void ReadSchemeColor(DrawingColor& color) const;
    void ReadSystemColor(DrawingColor& color) const;
    void ReadColorTransform(DrawingColor& color) const;

    SaxCore& sax_;
    const Theme& theme_;
};

} // namespace zk
