// Reads the children of w:pPr that hold plain values, into a format or into a list.
#pragma once

#include "import/formats/format_property_list.h"

namespace zk {

class SaxCore;

/// Writes the current element into the format; an element that is no such property changes nothing.
void ReadParagraphProperty(SaxCore& sax, ParagraphFormat& format);

/// The child handler of w:numPr.
void OnNumberingPropertyChild(const SaxCore& sax, ParagraphFormat& format);

/// Accepts the current w:pPr, whose content replaces `list`. The list must stay in place until the element ends.
void ReadParagraphPropertyList(SaxCore& sax, ParagraphPropertyList& list);

} // namespace zk
