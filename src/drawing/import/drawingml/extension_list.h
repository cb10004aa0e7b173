// Finds the host's own extensions among those of a drawing.
#pragma once

#include "core/stream/object_records.h"
#include "package/xml/xml_document.h"

namespace zk {

/// Whether a child of an extension list is one whose children describe a control of the host. `holder` is the element
/// that holds the list, and `kind` that of the object being read.
bool IsControlExtension(XmlElement entry, NameToken holder, ObjectKind kind);

} // namespace zk
