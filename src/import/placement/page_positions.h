// Positions the objects of a header and a footer that are tied to the page. The host measures them from the left
// margin and from the top of their story.
#pragma once

#include "core/stream/section_records.h"
#include "drawing/model/placement.h"
#include "import/placement/anchor_context.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zk {

class TextMeasurer;
struct CDocData;
struct SectionRecord;

/// A top-level object whose records have been written and wait for their positions.
struct PendingPageObject {
    struct Record {
        const CFIShape* shape; ///< The object or one of its descendants.
        std::size_t index;     ///< Among the objects of the slot.
    };

    std::shared_ptr<CFIShape> root;
    AnchorContext anchor;
    std::vector<Record> records;
};

/// One for each pair of a section's slots that appear on the same pages.
class PagePositions {
public:
    PagePositions(SectionRecord& section, HeaderFooterSlot header, HeaderFooterSlot footer,
                  const TextMeasurer& measurer, const CDocData& docData)
        : section_(section), header_(header), footer_(footer), measurer_(measurer), docData_(docData)
    {
    }

    /// The objects of one of the two slots.
    void Position(HeaderFooterSlot slot, std::span<const PendingPageObject> objects);

private:
    using Length = std::int64_t;
    struct Span;

    Span Across(const PendingPageObject& object) const;
    Span Down(const CFIShape& root, bool bodyIsKnown);

    bool IsEvenPage() const { return header_ == HeaderFooterSlot::kEvenHeader; }

    /// Whether a margin that may be named by its side of the sheet is the left or top one.
    bool IsStartMargin(SizeReference margin) const;
    Length WidthOf(SizeReference reference) const;
    Length HeightOf(SizeReference reference);

    Length Left(const CFIShape& shape, const AnchorContext& anchor, Length width) const;
    Length AtCharacter(const CFIShape& shape, const AnchorContext& anchor, Length width) const;

    /// Both from the top of the page.
    Length Top(const CFIShape& shape, Length height);
    Length Origin(HeaderFooterSlot slot) const;

    // The window is asked for the height of a story only when a position depends on it.
    Length BodyTop();
    Length BodyBottom();
    Length FooterTop() const;
    bool IsKnown(HeaderFooterSlot slot, std::optional<Length> height) const;
    Length Measure(HeaderFooterSlot slot) const;

    SectionRecord& section_;
    const HeaderFooterSlot header_;
    const HeaderFooterSlot footer_;
    const TextMeasurer& measurer_;
    const CDocData& docData_;
    std::optional<Length> headerHeight_;
    std::optional<Length> footerHeight_;
};

} // namespace zk
