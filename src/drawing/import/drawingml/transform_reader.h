// Reads points, sizes and the transforms that are made of them.
#pragma once

#include "drawing/model/ooxml_geometry.h"

namespace zk {

class SaxCore;

/// The current element's `x` and `y`, kept within the range of a coordinate; 0, 0 unless it has both.
ooxml::CT_Point2D ReadPoint(const SaxCore& sax);

/// The current element's `cx` and `cy`; 0, 0 unless both are valid.
ooxml::CT_PositiveSize2D ReadSize(const SaxCore& sax);

// The start of `a:xfrm`. The record must stay where it is until the element ends.
void ReadTransform(SaxCore& sax, ooxml::CT_Transform2D& xfrm);
void ReadGroupTransform(SaxCore& sax, ooxml::CT_GroupTransform2D& xfrm);

} // namespace zk
