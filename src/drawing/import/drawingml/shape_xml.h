// The XML that the host keeps with a shape or canvas, and from which the export writes it again: a `w:document` in the
// strict namespaces with one `wp:wsp` or `wp:wpc`.
#pragma once

#include "platform/bytes.h"

namespace zk {

struct CFIShape;

/// Whether a member of a canvas is written into the canvas's XML.
bool IsStoredMember(const CFIShape& member);

/// Whether a shape that is written into XML keeps a place there for its text.
bool HasStoredText(const CFIShape& shape);

/// As UTF-8, with fills as they were read. The node's lines must have been applied, which leaves each either invisible
/// or of one colour. A shape is written at 0, 0, as its record carries its position; of a canvas's members only the
/// plain shapes are.
ByteBlock SerializeShapeXml(const CFIShape& shape);

} // namespace zk
