// Reads the outlines of DrawingML shapes and the theme's line styles.
#pragma once

#include "drawing/model/ooxml_fills.h"

namespace zk {

class FillReader;
class SaxCore;

class LineReader {
public:
    LineReader(SaxCore& sax, FillReader& fills) : sax_(sax), fills_(fills) {}

    /// The start of `a:ln`. The record must stay where it is until the element ends.
    void ReadLineProperties(ooxml::CT_LineProperties& line);

private:
    void OnLineChild(ooxml::CT_LineProperties& line);
    void ReadCustomDash(ooxml::CT_DashStopList& stops);
    ooxml::CT_LineEndProperties ReadLineEnd() const;

    SaxCore& sax_;
    FillReader& fills_;
};

} // namespace zk
