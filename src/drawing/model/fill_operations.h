// Operations on fills and lines: completing one from a style, and reducing it to what the host can paint.
#pragma once

#include "drawing/model/ooxml_fills.h"

namespace zk {

/// Fills in from `base` what `target` leaves open. A fill of another kind than the base's takes nothing.
void MergeFillProperties(ooxml::EG_FillProperties& target, const ooxml::EG_FillProperties& base);
void MergeLineProperties(ooxml::CT_LineProperties& target, const ooxml::CT_LineProperties& base);

/// Leaves at least two stops, in ascending order, each with a colour, an opacity and a position. Of stops at one
/// position the last counts.
void NormalizeGradientStops(ooxml::CT_GradientStopList& stops);

/// The mean colour and opacity over the length of a gradient.
DrawingColor AverageGradient(ooxml::CT_GradientStopList stops);

/// Turns any fill into no fill or a solid one, and returns the colour of the latter. What has no colour of its own
/// becomes `defaultColor`.
const DrawingColor* ReduceFill(ooxml::EG_FillProperties& fill, Color defaultColor);

/// Reduces the line's fill and gives every other property that is open its default. False for an invisible line.
bool CompleteLine(ooxml::CT_LineProperties& line, Color defaultColor);

} // namespace zk
