// Rebuilds numbering definitions from the labels that the host keeps with each paragraph, and writes their part.
#pragma once

#include "core/stream/string_list.h"
#include "export/fonts/font_list.h"
#include "export/formats/paragraph_properties.h"

#include <cstdint>

namespace zk::exp {

class PackageParts;
class StyleSheet;

/// A paragraph or paragraph style with a label, and the look of its first characters. All that it refers to lasts as
/// long as the call only.
struct NumberingRequest {
    const HostParagraphFormat& paragraph;
    const StringList& strings; ///< Those that the label's ids refer to.
    const HostFont& font;
    FontIndex fontIndex = 0;
    Color color = kNoColor;
    Color background = kNoColor;
};

/// How far the lists of one story have counted. Each story starts with new ones.
struct ListCounters {}; // TODO(lists)

// TODO(lists): all bodies.
class Numbering {
public:
    Numbering(FontList& /*fonts*/, const StyleSheet& /*styles*/) {}

    /// For the paragraph style with this 1-based number.
    ListReference BuildStyleNumbering(const NumberingRequest& /*request*/, std::uint32_t /*styleNumber*/) { return {}; }

    /// For the next list paragraph of a story.
    ListReference BuildExportNumbering(const NumberingRequest& /*request*/, ListCounters& /*counters*/) { return {}; }

    /// Writes no part when there is no definition.
    void WriteNumberingPart(PackageParts& /*parts*/) const {}
};

} // namespace zk::exp
