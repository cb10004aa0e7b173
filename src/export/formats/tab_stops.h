// Writes `w:tabs`: the stops that a paragraph adds to those of its style, and the ones that it clears.
#pragma once

#include "core/stream/format_records.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <optional>

namespace zk::exp {

/// `base` may be null. Without a `textWidth`, a stop at the right edge of the text is left out.
void WriteTabStops(CQevDomNode pPr, const HostParagraphFormat& format, const HostParagraphFormat* base,
                   std::optional<std::int64_t> textWidth);

} // namespace zk::exp
