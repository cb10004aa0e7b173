// Writes a content control of a parsed document back out as an XML text of its own.
#pragma once

#include "package/xml/xml_document.h"

#include <string>

namespace zk {

/// A w:sdt closed just before its w:sdtContent, without an XML declaration. The root declares every namespace in scope,
/// made transitional, and drops its own attributes.
std::u16string CaptureContentControl(XmlElement sdt);

} // namespace zk
