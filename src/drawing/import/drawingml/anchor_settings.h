// What only a floating drawing has: its position, relative size, wrapping and place in the stack.
#pragma once

#include "drawing/model/ooxml_anchors.h"

namespace zk {

class SaxCore;
struct CFIShape;

void ReadAnchorAttributes(const SaxCore& sax, ooxml::CT_Anchor& anchor);

/// Reads the current child of `wp:anchor` when it is one of these settings, and leaves any other alone. The record must
/// stay where it is until the child ends.
void ReadAnchorSetting(SaxCore& sax, ooxml::CT_Anchor& anchor);

/// Gives the node the settings in the host's terms. Its box gets the position only.
void ApplyAnchor(CFIShape& shape, const ooxml::CT_Anchor& anchor);

} // namespace zk
