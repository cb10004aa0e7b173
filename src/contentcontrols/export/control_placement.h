// Decides what a content control's w:sdt can stand around, given the text that its host field covers.
#pragma once

#include "export/text/content_controls.h"

#include <optional>

namespace zk::exp {

struct CTable;

/// The runs that carry a control's field, one after the other.
struct CoveredText {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    bool isEmpty = false; ///< It only marks the place `first`.
    bool reachesBlockEnd = false;
};

/// A control that cannot be what it was becomes a block control where it starts, or a run control in one paragraph.
/// Nothing when there is no place for it. `tables` is the root of the block's tables.
std::optional<ControlRange> PlaceControl(ControlKind kind, const CoveredText& text, const HostBlock& block,
                                         const CTable& tables);

} // namespace zk::exp
