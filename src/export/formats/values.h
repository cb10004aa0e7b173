// Colours, lines and switches in the form in which many elements share them.
#pragma once

#include "core/values/color.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <string>

namespace zk::exp {

/// Whether it is one of the four values that stand for an automatic colour or for none.
bool IsAutoColor(Color color);

/// RRGGBB, or "auto".
std::u16string FormatColor(Color color);

/// Appends `w:shd`; its fill is "auto" for anything but a real colour.
void WriteShading(CQevDomNode parent, Color color);

/// A line's width as `w:sz` has it: a line never vanishes, and is at most 255.
int TwipsToEighthPoints(std::uint32_t twips);

/// A border's distance as `w:space` has it: points, at most 31, which a negative distance gives too.
int BorderSpace(std::int32_t twips);

/// Appends an element whose only attribute is `w:val`.
template <class Value>
CQevDomNode WriteValue(CQevDomNode parent, NameToken name, const Value& value)
{
    return parent.AddChild(name).SetAttribute(w::val, value);
}

/// Appends a switch: bare when it is on, else with the value "off".
void WriteSwitch(CQevDomNode parent, NameToken name, bool on);

} // namespace zk::exp
