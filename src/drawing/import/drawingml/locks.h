// The attributes of DrawingML's locking elements.
#pragma once

#include "drawing/model/ooxml_shapes.h"
#include "package/xml/dom_tree.h"

namespace zk {

class SaxCore;
struct CFObj;

/// The locks that the current element sets.
ooxml::Locks ReadLocks(const SaxCore& sax);

/// Accepts the current element for the sake of its locking child `name`.
void ReadChildLocks(SaxCore& sax, NameToken name, std::optional<ooxml::Locks>& locks);

/// The start of `wp:cNvGraphicFramePr`, where only the host's two locks matter: they go straight to the record.
void ReadGraphicFrameLocks(SaxCore& sax, CFObj& record);

/// Adds to the record the two locks that the host knows.
void ApplyLocks(CFObj& record, ooxml::Locks locks);

void WriteShapeLocks(CQevDomNode element, ooxml::Locks locks);

} // namespace zk
