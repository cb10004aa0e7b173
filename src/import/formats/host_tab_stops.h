// Lays out the fourteen tab stops of a host paragraph. The host knows neither default stops nor that an indent acts as
// a stop, so both are spelled out.
#pragma once

#include "core/stream/format_records.h"

#include <cstdint>

namespace zk {

class TabStops;

/// Where a paragraph stands, as far as its stops depend on it. Lengths are twips.
struct TabRules {
    std::int32_t defaultInterval = 0; ///< 0 for no default stops.
    std::int32_t rightEdge = 0;       ///< Of the paragraph's text.
    bool bindsToRightEdge = false;    ///< A right stop at the edge follows it when the page changes.
    bool pullsInside = false;         ///< The first stop past the edge is moved in front of it.
    bool indentIsStop = false;
    bool fillsWithDefaults = false;
    bool afterListLabel = false; ///< Stops before the indent belong to the label, which the host places by itself.
    bool inTable = false;
};

/// `paragraph` has its indents and direction already.
HostTabStops MakeHostTabStops(const TabStops& stops, const HostParagraphFormatHead& paragraph, const TabRules& rules);

} // namespace zk
