// Keeps the content of a text box, which is read as a story of its own after the one that it stands in.
#pragma once

#include "package/xml/handler.h"

namespace zk {

class SaxCore;
struct CFIShape;

/// Accepts the current element, a `wps:txbx` or `v:textbox`, and gives the node its `w:txbxContent`. A text box inside
/// a text box gets none.
void BeginTextBox(SaxCore& sax, CFIShape& shape, Handler onEnd = {});

} // namespace zk
