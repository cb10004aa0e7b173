// Writes the children of `w:pPr`: what a paragraph or a paragraph style has that its base has not.
#pragma once

#include "core/stream/format_records.h"
#include "core/values/color.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <optional>

namespace zk::exp {

struct StyleEntry;

/// What `w:numPr` says.
struct ListReference {
    std::int32_t numId = 0; ///< 0 for no numbering.
    std::int32_t level = 0;
};

struct ParagraphState {
    HostParagraphFormat format;
    ListReference list; ///< Counts when the format has a label.
    Color borderColor = kNoColor;
    Color shadingColor = kNoColor;

    /// The state of a paragraph or a paragraph style, with the colours that its format gives.
    static ParagraphState FromFormat(const HostParagraphFormat& format);

    /// Makes it an ordinary paragraph that keeps the list's left edge.
    void RemoveLabel();
};

/// Whether the paragraph claims a number or bullet; the kind may still be one that is not known.
inline bool HasLabel(const HostParagraphFormat& format)
{
    return format.label.kind.Get() > HostListKind::kNone;
}

/// Without a base everything is written. A tab stop at the right edge of the text is written at `textWidth`, and left
/// out where there is none, as in a style.
void WriteParagraphProperties(CQevDomNode pPr, const ParagraphState& paragraph, const StyleEntry* base,
                              std::optional<std::int64_t> textWidth);

} // namespace zk::exp
