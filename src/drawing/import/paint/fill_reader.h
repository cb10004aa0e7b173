// Reads the fills of DrawingML shapes, lines and theme styles.
#pragma once

#include "drawing/model/ooxml_fills.h"
#include "package/xml/name_token.h"

namespace zk {

class ColorReader;
class SaxCore;

/// The record that an operation is given must stay where it is until the current element ends.
class FillReader {
public:
    FillReader(SaxCore& sax, ColorReader& colors) : sax_(sax), colors_(colors) {}

    /// Reads the current element when it is one of the six fills, and leaves any other alone.
    void ReadFillChoice(ooxml::EG_FillProperties& fill);

    /// The start of `a:blipFill` or `pic:blipFill`.
    void ReadBlipFill(ooxml::CT_BlipFillProperties& fill);

private:
    void ReadGradientFill(ooxml::CT_GradientFillProperties& fill);
    void OnGradientChild(ooxml::CT_GradientFillProperties& fill);
    void OnGradientStop(ooxml::CT_GradientStopList& stops);
    void ReadPatternFill(ooxml::CT_PatternFillProperties& fill);
    void OnBlipFillChild(ooxml::CT_BlipFillProperties& fill);
    ooxml::CT_TileInfoProperties ReadTile() const;
    ooxml::CT_RelativeRect ReadRelativeRect() const;

    /// Accepts the current element for the sake of its child `name`, a relative rectangle.
    void ReadChildRect(NameToken name, std::optional<ooxml::CT_RelativeRect>& rect);

    SaxCore& sax_;
    ColorReader& colors_;
};

} // namespace zk
