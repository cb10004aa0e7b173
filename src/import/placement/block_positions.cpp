#include "import/placement/block_positions.h"

#include "drawing/model/shape.h"
#include "import/placement/anchor_context.h"
#include "import/state/sections.h"

#include <algorithm>

namespace zk {
namespace {

using Length = std::int64_t;

/// Which page an object will be on is not known here, so inside counts as left or top.
enum class Alignment { kAbsolute, kStart, kCenter, kEnd, kPercentage };

Alignment Simplify(std::optional<ShapeAlignment> alignment)
{
    if (!alignment)
        return Alignment::kPercentage;
    switch (*alignment) {
    case ShapeAlignment::kAbsolute: return Alignment::kAbsolute;
    case ShapeAlignment::kCenter: return Alignment::kCenter;
    case ShapeAlignment::kEnd:
    case ShapeAlignment::kOutside: return Alignment::kEnd;
    default: return Alignment::kStart;
    }
}

/// An object along one axis.
struct Span {
    Alignment alignment;
    std::int32_t percentage;
    Length offset;   ///< Of its box, as the document gives it.
    Length size;     ///< Of its extent, which a group's members may widen.
    Length overhang; ///< How far the extent begins before the box.

    Length Share(Length whole) const { return MulDiv(whole, percentage, kHundredPercent); }
};

/// Works out the x offset of one object.
class HorizontalPosition {
public:
    HorizontalPosition(CFIShape& shape, const Span& span, const AnchorContext& anchor, const SectionRecord& section)
        : shape_(shape), span_(span), anchor_(anchor), section_(section)
    {
    }

    Length OnPage()
    {
        const Length pageEdge = -anchor_.left - section_.leftMargin;
        switch (*shape_.horizontal.reference) {
        case HorizontalReference::kMargin:
            if (span_.alignment == Alignment::kAbsolute)
                return span_.offset + span_.overhang;
            return InArea(-anchor_.left, section_.TextWidth());
        case HorizontalReference::kPage: return InArea(pageEdge, section_.pageWidth);
        case HorizontalReference::kCharacter: return AtCharacter();
        case HorizontalReference::kLeftMargin:
        case HorizontalReference::kInsideMargin: return InLeftMargin(pageEdge);
        case HorizontalReference::kRightMargin:
        case HorizontalReference::kOutsideMargin: return InRightMargin();
        default: return InColumn();
        }
    }

    Length InCell(const AnchorCell& cell)
    {
        const Length wanted = WantedInCell(cell);
        const Length last = cell.width - span_.size - cell.leftInset - cell.borders;
        const Length inside = std::max(std::min(wanted, last), -cell.leftInset);
        if (wanted > last || inside != wanted)
            shape_.wrapSide.Clear(kObjectAlignment);
        return shape_.wrapType == WrapType::kNone ? wanted : inside;
    }

private:
    Length AtIndent() const { return anchor_.leftIndent + span_.overhang; }

    Length InArea(Length start, Length width) const
    {
        switch (span_.alignment) {
        case Alignment::kAbsolute: return start + span_.offset + span_.overhang;
        case Alignment::kStart: return start + span_.offset;
        case Alignment::kCenter: return start + (width - span_.size) / 2 + span_.overhang;
        case Alignment::kEnd: return start + width - span_.size + span_.overhang;
        default: return start + span_.offset + span_.Share(width) + span_.overhang;
        }
    }

    Length InLeftMargin(Length pageEdge) const
    {
        switch (span_.alignment) {
        case Alignment::kCenter: return span_.offset - (span_.size + section_.leftMargin) / 2;
        case Alignment::kEnd: return span_.offset - span_.size;
        default: return InArea(pageEdge, section_.leftMargin);
        }
    }

    Length InRightMargin() const
    {
        const Length start = section_.TextWidth();
        switch (span_.alignment) {
        case Alignment::kCenter: return start + span_.offset + (section_.rightMargin - span_.size) / 2;
        case Alignment::kEnd: return start + span_.offset + section_.rightMargin - span_.size;
        default: return InArea(start, section_.rightMargin);
        }
    }

    /// Only at the start of a paragraph is it known where a character stands.
    Length AtCharacter() const
    {
        if (!anchor_.atParagraphStart)
            return AtIndent();
        switch (span_.alignment) {
        case Alignment::kAbsolute: return AtIndent() + span_.offset;
        case Alignment::kCenter: return AtIndent() - span_.size / 2;
        case Alignment::kEnd: return AtIndent() - span_.size;
        default: return AtIndent();
        }
    }

    Length InColumn()
    {
        const Length room = anchor_.right - anchor_.left - anchor_.rightIndent - span_.size;
        switch (span_.alignment) {
        case Alignment::kAbsolute: return span_.offset;
        case Alignment::kStart: shape_.wrapSide = ObjectFlag::kAlignLeft; return AtIndent();
        case Alignment::kCenter:
            shape_.wrapSide = ObjectFlag::kAlignCenter;
            return (room - anchor_.rightIndent) / 2 + span_.overhang;
        case Alignment::kEnd: shape_.wrapSide = ObjectFlag::kAlignRight; return room + span_.overhang;
        default: break;
        }
        const Length width = shape_.place.story == StoryKind::kMainText ? section_.ColumnWidth() : section_.TextWidth();
        return width == 0 ? AtIndent() : InArea(0, width);
    }

    /// In a cell the margins are its insets, and the page is the cell itself.
    Length WantedInCell(const AnchorCell& cell)
    {
        const HorizontalReference reference = *shape_.horizontal.reference;
        if (span_.alignment == Alignment::kPercentage || reference > HorizontalReference::kColumn)
            return AtIndent();
        if (reference == HorizontalReference::kColumn)
            return InColumn();

        const bool fromEdge = reference == HorizontalReference::kPage;
        const Length start = fromEdge ? -cell.leftInset : 0;
        const Length width = cell.width - cell.borders - (fromEdge ? 0 : cell.leftInset + cell.rightInset);
        switch (span_.alignment) {
        case Alignment::kStart: return start + span_.overhang - (fromEdge ? section_.leftMargin : 0);
        case Alignment::kEnd: return InArea(start, width) - (shape_.IsGroup() ? 0 : shape_.wrapDistances.right);
        default: return InArea(start, width);
        }
    }

    CFIShape& shape_;
    const Span& span_;
    const AnchorContext& anchor_;
    const SectionRecord& section_;
};

/// Of an object that is tied to the page or to its margins.
Length TopOnPage(const Span& span, bool fromMargin, const SectionRecord& section)
{
    const Length top = (fromMargin ? section.topMargin : 0) + span.overhang;
    const Length height = section.pageHeight - (fromMargin ? Length{section.topMargin} + section.bottomMargin : 0);
    switch (span.alignment) {
    case Alignment::kStart: return top;
    case Alignment::kCenter: return top + (height - span.size) / 2;
    case Alignment::kEnd: return top + height - span.size;
    default: return top + span.offset;
    }
}

} // namespace

void BlockPositions::Position(CFIShape& shape)
{
    const SectionRecord& section = sections_[shape.place.sectionIndex];
    const AnchorContext anchor = FindAnchorContext(block_, shape, section.TextWidth());
    const AnchorCell* cell = anchor.cell && shape.flags.Has(ShapeFlag::kLayoutInCell) ? &*anchor.cell : nullptr;
    if (!shape.IsCharacterTextBox())
        shape.SetObjectNumber(anchor.paragraphStart);

    const Box extent = shape.ComputeBounds();
    const Box& box = shape.box;
    const Span across{Simplify(shape.horizontal.alignment), shape.horizontal.percentage.value_or(0), box.left,
                      extent.Width(), Length{box.left} - extent.left};
    const Span down{Simplify(shape.vertical.alignment), 0, box.top, extent.Height(), Length{box.top} - extent.top};

    HorizontalPosition horizontal(shape, across, anchor, section);
    const Length x = cell ? horizontal.InCell(*cell) : horizontal.OnPage();

    const bool fromMargin = shape.vertical.reference == VerticalReference::kMargin;
    Length y = down.overhang;
    if (fromMargin || shape.vertical.reference == VerticalReference::kPage) {
        const bool fromTop = down.alignment != Alignment::kCenter && down.alignment != Alignment::kEnd;
        if (cell && cell->inFirstParagraph && fromTop)
            y += down.offset - (fromMargin ? 0 : cell->topInset);
        else
            y += DistanceBelowHighest(anchor.paragraphStart, TopOnPage(down, fromMargin, section));
    } else if (shape.vertical.reference == VerticalReference::kParagraph && down.alignment == Alignment::kAbsolute) {
        y = down.offset;
    }

    ForEachShape(shape, [&](CFIShape& node) {
        node.placed = {Saturate<std::int32_t>(x + node.box.left - box.left),
                       Saturate<std::int32_t>(y + node.box.top - box.top)};
    });
}

std::int64_t BlockPositions::DistanceBelowHighest(std::uint32_t paragraph, std::int64_t topOnPage)
{
    highestTop_ = paragraph == paragraph_ ? std::min(highestTop_, topOnPage) : topOnPage;
    paragraph_ = paragraph;
    return topOnPage - highestTop_;
}

} // namespace zk
