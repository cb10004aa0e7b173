/*
 * Works out where page-tied header and footer objects go and writes that into the heads of their
 * existing records. Position first finds the vertical span of each object, then the horizontal
 * one, and applies both to the object and its descendants. Horizontal lengths count from the left
 * margin. Vertical ones count from the top of the page until Position subtracts the origin of the
 * story. The heights of header and footer are measured on demand and kept, so the order of the
 * steps decides which origin an object sees.
 */
#include "import/placement/page_positions.h"

#include "drawing/model/shape.h"
#include "import/placement/text_measurer.h"
#include "import/state/sections.h"
#include "import/story/text_block.h"

#include <algorithm>

namespace zk {
namespace {

using Length = std::int64_t;

// An empty alignment passes through unchanged. Otherwise, kInside on an area whose inside is its
// start gives kStart, and kOutside there gives kEnd.
std::optional<ShapeAlignment> ResolveSides(std::optional<ShapeAlignment> alignment, bool insideIsStart)
{
    if (alignment != ShapeAlignment::kInside && alignment != ShapeAlignment::kOutside)
        return alignment;
    return (alignment == ShapeAlignment::kInside) == insideIsStart ? ShapeAlignment::kStart : ShapeAlignment::kEnd;
}

/// The ends of the area are functions, so that only the one that matters is worked out.
template <class Reference, class Start, class End>
Length Align(const AxisPosition<Reference>& axis, bool insideIsStart, Length offset, Length size, Start start, End end)
{
    // In an area from 0 to 9000, an object of 2000 starts at 7000 for kEnd and at 3500 for
    // kCenter. Without an alignment, 25 percent puts it at 2250, whatever its size, and no
    // percentage puts it at the start.
    const auto alignment = ResolveSides(axis.alignment, insideIsStart);
    if (alignment == ShapeAlignment::kEnd)
        return end() - size;
    const Length first = start();
    if (!alignment)
        return first + MulDiv(end() - first, axis.percentage.value_or(0), kHundredPercent);
    if (alignment == ShapeAlignment::kCenter)
        return first + (end() - first - size) / 2;
    return alignment == ShapeAlignment::kAbsolute ? first + offset : first;
}

auto At(Length position)
{
    return [position] { return position; };
}

} // namespace

/// Where an object ends up along one axis.
struct PagePositions::Span {
    explicit Span(Length length) : oldSize(length), size(length) {}

    void SetShare(Length whole, std::int32_t percentage)
    {
        // A share that comes to nothing keeps the old size. An old size of 0 is never replaced,
        // which keeps Scaled from dividing by zero.
        if (const Length share = MulDiv(whole, percentage, kHundredPercent); share > 0 && oldSize > 0)
            size = share;
    }

    // Carries the root's resize over to its descendants: if 4000 becomes 6000, an offset of 1000
    // becomes 1500.
    Length Scaled(Length length) const { return size == oldSize ? length : MulDiv(length, size, oldSize); }

    Length oldSize;
    Length size;
    Length start = 0;
};

void PagePositions::Position(HeaderFooterSlot slot, std::span<const PendingPageObject> objects)
{
    // What is tied to the page itself waits for no measurement, and a share of the body is taken only of a body that
    // is known by now. Without it an object keeps the height that the document gives it.
    const Length pageOrigin = Origin(slot);
    // Taken once before the loop, so measurements made for one object do not change how the next
    // one of this call is sized.
    const bool bodyIsKnown = IsKnown(header_, headerHeight_) && IsKnown(footer_, footerHeight_);

    // All heights come first, as one of them may have the footer measured, which moves the origin.
    std::vector<Span> heights;
    for (const PendingPageObject& object : objects)
        heights.push_back(Down(*object.root, bodyIsKnown));

    auto height = heights.begin();
    for (const PendingPageObject& object : objects) {
        const CFIShape& root = *object.root;
        const Span across = Across(object);
        Span& down = *height++;
        // With a page height of 15840, a footer distance of 720 and a footer 500 high, the footer
        // begins at 14620. An object at 14000 on the page then gets -620, which is above its
        // story.
        down.start -= root.vertical.reference == VerticalReference::kPage ? pageOrigin : Origin(slot);

        for (const PendingPageObject::Record& record : object.records) {
            PageObjectHead& head = section_.stories[slot].objects[record.index].head;
            const Box& box = record.shape->box;
            // Offsets are taken from the root's box, so the root itself lands exactly on the start
            // of the span. The sizes are scaled from what the record already holds, not from the
            // shape's box.
            head.x = Saturate<std::int16_t>(across.start + across.Scaled(Length{box.left} - root.box.left));
            head.y = Saturate<std::int32_t>(down.start + down.Scaled(Length{box.top} - root.box.top));
            head.width = Saturate<std::int16_t>(across.Scaled(head.width));
            head.height = Saturate<std::int16_t>(down.Scaled(head.height));
        }
    }
}

PagePositions::Span PagePositions::Across(const PendingPageObject& object) const
{
    const CFIShape& root = *object.root;
    Span span(root.box.Width());
    if (const auto& [reference, percentage] = root.relativeWidth; percentage)
        span.SetShare(WidthOf(reference), *percentage);
    // The share has to be applied before this, as centre and end alignment depend on the final
    // width.
    span.start = Left(root, object.anchor, span.size);
    return span;
}

PagePositions::Span PagePositions::Down(const CFIShape& root, bool bodyIsKnown)
{
    Span span(root.box.Height());
    if (const auto& [reference, percentage] = root.relativeHeight; percentage) {
        // For kMargin this measures header and footer even if the share is then not applied. The
        // heights stay stored and count in later calls of Origin.
        const Length whole = HeightOf(reference);
        if (bodyIsKnown || reference != SizeReference::kMargin)
            span.SetShare(whole, *percentage);
    }
    span.start = Top(root, span.size);
    return span;
}

// On odd pages the inside margin is the left or top one; on even pages the outside margin is.
bool PagePositions::IsStartMargin(SizeReference margin) const
{
    return margin == SizeReference::kStartMargin ||
           margin == (IsEvenPage() ? SizeReference::kOutsideMargin : SizeReference::kInsideMargin);
}

Length PagePositions::WidthOf(SizeReference reference) const
{
    switch (reference) {
    case SizeReference::kMargin: return section_.TextWidth();
    case SizeReference::kPage: return section_.pageWidth;
    default: return IsStartMargin(reference) ? section_.leftMargin : section_.rightMargin;
    }
}

Length PagePositions::HeightOf(SizeReference reference)
{
    switch (reference) {
    case SizeReference::kMargin: {
        // The operands of a subtraction have no fixed order, so the local variable makes sure that
        // the header is measured before the footer.
        const Length top = BodyTop();
        return BodyBottom() - top;
    }
    case SizeReference::kPage: return section_.pageHeight;
    default: return IsStartMargin(reference) ? section_.topMargin : section_.bottomMargin;
    }
}

Length PagePositions::Left(const CFIShape& shape, const AnchorContext& anchor, Length width) const
{
    const bool odd = !IsEvenPage();
    const auto in = [&](Length start, Length size, bool insideIsStart) {
        return Align(shape.horizontal, insideIsStart, shape.box.left, width, At(start), At(start + size));
    };
    // With a page width of 12240 and side margins of 1800, the page runs from -1800 to 10440 and
    // the right margin begins at 8640.
    const Length pageEdge = -Length{section_.leftMargin};
    // Within a margin the sides resolve the other way round than on the page or in the body: on an
    // odd page kInside leads to the right end of the margin.
    const auto inMargin = [&](bool left) {
        return left ? in(pageEdge, section_.leftMargin, !odd) : in(section_.TextWidth(), section_.rightMargin, !odd);
    };
    // The reference must hold a value here, and likewise the vertical one in Top.
    switch (*shape.horizontal.reference) {
    case HorizontalReference::kMargin: return in(0, section_.TextWidth(), odd);
    case HorizontalReference::kPage: return in(pageEdge, section_.pageWidth, odd);
    case HorizontalReference::kLeftMargin: return inMargin(true);
    case HorizontalReference::kRightMargin: return inMargin(false);
    case HorizontalReference::kInsideMargin: return inMargin(odd);
    case HorizontalReference::kOutsideMargin: return inMargin(!odd);
    case HorizontalReference::kCharacter: return AtCharacter(shape, anchor, width);
    default: return in(anchor.left, anchor.right - anchor.left, odd);
    }
}

Length PagePositions::AtCharacter(const CFIShape& shape, const AnchorContext& anchor, Length width) const
{
    // An indent of 720 with a first line of -360 gives a start of 360 from the anchor's left edge.
    // Right-to-left text counts the same way inward from the right edge.
    const Length start = anchor.rightToLeft ? anchor.right - anchor.rightIndent - anchor.firstLineIndent
                                            : anchor.left + anchor.leftIndent + anchor.firstLineIndent;
    switch (shape.horizontal.alignment.value_or(ShapeAlignment::kStart)) {
    case ShapeAlignment::kAbsolute: return start + shape.box.left;
    case ShapeAlignment::kStart: return start;
    case ShapeAlignment::kCenter: return start - width / 2;
    case ShapeAlignment::kEnd: return start - width;
    default: return IsEvenPage() ? start : start - width;
    }
}

Length PagePositions::Top(const CFIShape& shape, Length height)
{
    const bool odd = !IsEvenPage();
    const auto in = [&](auto start, auto end) { return Align(shape.vertical, odd, shape.box.top, height, start, end); };
    // Passed on as a function, so an object placed from the top of the top margin does not cause
    // the header to be measured. The bottom margin begins at BodyBottom, so using it always needs
    // the footer's height.
    const auto bodyTop = [this] { return BodyTop(); };
    const auto inMargin = [&](bool top) {
        return top ? in(At(0), bodyTop) : in(At(BodyBottom()), At(section_.pageHeight));
    };
    switch (*shape.vertical.reference) {
    case VerticalReference::kMargin: return in(bodyTop, [this] { return BodyBottom(); });
    case VerticalReference::kTopMargin: return inMargin(true);
    case VerticalReference::kBottomMargin: return inMargin(false);
    case VerticalReference::kInsideMargin: return inMargin(odd);
    case VerticalReference::kOutsideMargin: return inMargin(!odd);
    default: return in(At(0), At(section_.pageHeight));
    }
}

Length PagePositions::BodyTop()
{
    if (!headerHeight_)
        headerHeight_ = Measure(header_);
    // A tall header pushes the body down: a distance of 720 and a height of 900 give 1620, which
    // wins over a top margin of 1440.
    return std::max<Length>(section_.topMargin, section_.headerDistance + *headerHeight_);
}

Length PagePositions::BodyBottom()
{
    // Must be filled before FooterTop is called, which counts a missing height as 0.
    if (!footerHeight_)
        footerHeight_ = Measure(footer_);
    return std::min(FooterTop(), Length{section_.pageHeight} - section_.bottomMargin);
}

Length PagePositions::FooterTop() const
{
    return Length{section_.pageHeight} - section_.footerDistance - footerHeight_.value_or(0);
}

Length PagePositions::Origin(HeaderFooterSlot slot) const
{
    return slot == header_ ? section_.headerDistance : FooterTop();
}

bool PagePositions::IsKnown(HeaderFooterSlot slot, std::optional<Length> height) const
{
    // A slot without a block needs no measuring, as its height is 0.
    return height || !section_.stories[slot].block;
}

Length PagePositions::Measure(HeaderFooterSlot slot) const
{
    const auto& block = section_.stories[slot].block;
    // Without a window the result is also 0. The callers store it like any other height and do not
    // ask again.
    return block ? measurer_.MeasureBlockHeight(block->content, docData_, section_.TextWidth()) : 0;
}

} // namespace zk
