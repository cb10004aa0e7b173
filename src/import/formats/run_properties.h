// Reads the children of w:rPr that hold plain values, into a format or into a list.
#pragma once

#include "import/formats/format_property_list.h"

namespace zk {

class FontList;
class SaxCore;

/// Writes the current element into the format; an element that is no such property changes nothing.
void ReadRunProperty(const SaxCore& sax, FontList& fonts, CharFormat& format);

/// Accepts the current w:rPr, whose content replaces `list`. The list must stay in place until the element ends.
void ReadRunPropertyList(SaxCore& sax, FontList& fonts, RunPropertyList& list);

} // namespace zk
