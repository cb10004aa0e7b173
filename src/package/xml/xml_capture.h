// Writes an element of a parsed document back out as an XML text of its own.
#pragma once

#include "package/xml/xml_document.h"

#include <string>

namespace zk {

// A capture has no XML declaration. Its root declares every namespace in scope and drops its own attributes. Capturing
// does not disturb a walk: a start handler may capture `sax.Current()` and still accept it.

/// The element with everything inside it, such as a w:txbxContent.
std::u16string CaptureSubtree(XmlElement root);

/// A w:sdt closed just before its w:sdtContent, with the namespaces in scope made transitional.
std::u16string CaptureContentControl(XmlElement sdt);

} // namespace zk
