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

/// The one colour in which the host paints a fill, or none for no fill. A gradient gives its mean; what has no colour
/// of its own, such as a picture or a pattern, gives `defaultColor`.
std::optional<DrawingColor> ReduceFill(const ooxml::EG_FillProperties& fill, Color defaultColor);

/// Makes the line's fill no fill or a solid one, and gives every other property that is open its default. False for
/// an invisible line.
bool CompleteLine(ooxml::CT_LineProperties& line, Color defaultColor);

} // namespace zk
