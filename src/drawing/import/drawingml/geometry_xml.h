// Writes the outline of a shape into its stored XML.
#pragma once

#include "drawing/model/ooxml_geometry.h"
#include "package/xml/dom_tree.h"

namespace zk {

/// Appends `a:prstGeom` or `a:custGeom`, if there is a geometry. A path command, handle, connection site or text
/// rectangle that lacks a value which it must have is left out.
void WriteGeometry(CQevDomNode parent, const ooxml::EG_Geometry& geometry);

} // namespace zk
