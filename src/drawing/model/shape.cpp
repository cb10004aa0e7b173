/*
 * Settles where drawing objects lie and how text wraps round them, in a tree whose groups have
 * coordinates of their own. Members join through AddChild, which hands down depth, place and the
 * page-object flag; later changes of place walk the same tree. ComputeBounds ends the work: it
 * shifts members out of their child spaces into the coordinates of the top-level object, gathers
 * the extent, and gives a group's wrapping to one member. Scaling has to come before it, as it
 * only shifts.
 */
#include "drawing/model/shape.h"

#include "drawing/model/fill_operations.h"
#include "drawing/model/ooxml_shapes.h"

#include <algorithm>

namespace zk {
namespace {

template <class Reference>
void SettleAlignment(AxisPosition<Reference>& axis)
{
    // An alignment wins over a percentage, and with neither the box gives the offset, so just one
    // of the two is set afterwards.
    if (axis.alignment)
        axis.percentage.reset();
    else if (!axis.percentage)
        axis.alignment = ShapeAlignment::kAbsolute;
}

std::int32_t Add(std::int32_t a, std::int64_t b)
{
    // The sum is formed in 64 bits and then clamped, so 2147483647 plus 10 stays 2147483647
    // instead of overflowing.
    return Saturate<std::int32_t>(a + b);
}

/// The host draws the line of a text frame inside the frame, where a document centres it on the edge.
void PlaceLeaf(CFIShape& shape)
{
    Box& box = shape.box;
    if (!shape.textBlocks.empty() && shape.flags.Has(ShapeFlag::kHasLine)) {
        // The odd twip goes to the right and bottom: a line of 15 gives 7 before and 8 after, so
        // edges at 100 and 200 become 93 and 208. A second call would widen the box again.
        const std::int32_t before = shape.lineWidth / 2;
        const std::int32_t after = shape.lineWidth - before;
        box = {Add(box.left, -before), Add(box.top, -before), Add(box.right, after), Add(box.bottom, after)};
    }
    shape.placed = {box.left, box.top};
}

// What the recursion of LayoutChildren gathers over the whole tree, shared by all its levels.
struct GroupLayout {
    bool keepDistances = false;
    Box extent;
    CFIShape* firstWithContent = nullptr;
};

// The group's own box must already be final, since its members are shifted by it; hence parents
// come before their members. With the box at 1000 and the child space starting at 200, a member at
// 300 moves to 1100.
void LayoutChildren(CFIShape& group, GroupLayout& layout)
{
    group.placed = {group.box.left, group.box.top};
    const std::int64_t dx = std::int64_t{group.box.left} - group.childSpace.left;
    const std::int64_t dy = std::int64_t{group.box.top} - group.childSpace.top;
    for (const auto& child : group.children) {
        if (!layout.keepDistances)
            child->wrapDistances = {};
        child->box.MoveBy(dx, dy);
        if (child->IsGroup()) {
            LayoutChildren(*child, layout);
        } else {
            PlaceLeaf(*child);
            // Document order, depth first, decides which leaf is kept; groups themselves do not
            // count.
            if (!layout.firstWithContent && (!child->textBlocks.empty() || child->emitted))
                layout.firstWithContent = child.get();
        }
        const Box& box = child->box;
        const Box& extent = layout.extent;
        // Both references may be read here, as the new box is complete before it replaces the old
        // extent.
        layout.extent = {std::min(extent.left, box.left), std::min(extent.top, box.top),
                         std::max(extent.right, box.right), std::max(extent.bottom, box.bottom)};
    }
}

/// Makes the text keep as far from the member as it would from the whole group.
void PassOnWrapping(const CFIShape& group, CFIShape& member)
{
    // Adds the space between the two edges to the group's distance. With the group's left edge at
    // 1000, the member's at 1300 and a distance of 180, the member gets 480. The maximum keeps a
    // member that sticks out of the group from getting less than it had.
    const auto widen = [&](std::int32_t Box::*side, int outwards) {
        const std::int64_t gap = outwards * (std::int64_t{group.box.*side} - member.box.*side);
        member.wrapDistances.*side = std::max(member.wrapDistances.*side, Add(group.wrapDistances.*side, gap));
    };
    widen(&Box::left, -1);
    widen(&Box::top, -1);
    widen(&Box::right, 1);
    widen(&Box::bottom, 1);
    member.wrapType = group.wrapType;
}

} // namespace

bool CFIShape::IsCharacterTextBox() const
{
    return !textBlocks.empty() && flags.Has({ShapeFlag::kInline, ShapeFlag::kAsCharacter});
}

void CFIShape::SetBox(ShapePoint origin, std::int32_t width, std::int32_t height)
{
    // The far edges saturate, while the record gets width and height as given. The record must
    // exist by now.
    box = {origin.x, origin.y, Add(origin.x, width), Add(origin.y, height)};
    object->width = width;
    object->height = height;
}

void CFIShape::AddChild(std::shared_ptr<CFIShape> child)
{
    child->parent = this;
    // Set before the placement, because SetVerticalReference treats depth 1 as top-level.
    child->depth = depth + 1;
    child->SetPlacement(place);
    child->flags.Set(ShapeFlag::kChild);
    // A member does not work this out for itself, so it inherits the flag; when the parent lacks
    // it, the member's own is left alone.
    if (flags.Has(ShapeFlag::kPageObject))
        child->flags.Set(ShapeFlag::kPageObject);
    children.push_back(std::move(child));
}

ShapeList::iterator CFIShape::RemoveChild(const CFIShape& child)
{
    // From the back, as it is nearly always the member that was read last.
    const auto found =
        std::find_if(children.rbegin(), children.rend(), [&](const auto& member) { return member.get() == &child; });
    // The base of a reverse iterator lies one past its element, hence the step back. If the list
    // held the last reference, the member is destroyed here.
    return found == children.rend() ? children.end() : children.erase(std::prev(found.base()));
}

void CFIShape::SetPlacement(const StoryPlace& newPlace)
{
    place = newPlace;
    for (const auto& child : children)
        child->SetPlacement(newPlace);
    // Sets the same reference again, because a new story can change whether the object belongs to
    // the page.
    SetVerticalReference(vertical.reference);
}

void CFIShape::SetObjectNumber(std::uint32_t number)
{
    place.objectNumber = number;
    for (const auto& child : children)
        child->SetObjectNumber(number);
}

void CFIShape::MarkPageObject(bool isPageObject)
{
    flags.Set(ShapeFlag::kPageObject, isPageObject);
    for (const auto& child : children)
        child->MarkPageObject(isPageObject);
}

void CFIShape::SetVerticalReference(std::optional<VerticalReference> reference)
{
    vertical.reference = reference;
    if (place.story != StoryKind::kHeaderFooter || depth != 1)
        return;
    // A missing reference counts as the paragraph. The margins count as the page, so kTopMargin
    // makes a page object and kLine does not.
    const bool onPage =
        reference && reference != VerticalReference::kParagraph && reference != VerticalReference::kLine;
    if (onPage != flags.Has(ShapeFlag::kPageObject))
        MarkPageObject(onPage);
}

void CFIShape::ApplyShapeFill(const ooxml::EG_FillProperties& fill, Color defaultColor)
{
    // Without a colour only the flag changes; the earlier colour and opacity stay. An alpha of one
    // half becomes 32768.
    const std::optional<DrawingColor> color = ReduceFill(fill, defaultColor);
    flags.Set(ShapeFlag::kHasFill, color.has_value());
    if (color) {
        fillColor = color->Rgb();
        opacity = MulDiv(kFixedOne, *color->alpha, kHundredPercent);
    }
}

void CFIShape::ApplyLineProperties(ooxml::CT_LineProperties& line, Color defaultColor)
{
    // CompleteLine has to run first, as the width is read from the line even when nothing is
    // painted. 9525 EMU make 15 twips.
    flags.Set(ShapeFlag::kHasLine, CompleteLine(line, defaultColor));
    lineWidth = EmuToTwips(*line.w);
}

void CFIShape::ApplyThemeLine(const ooxml::CT_LineProperties& styleLine)
{
    // Changes the model alone; the node's flag and width follow only from ApplyLineProperties.
    if (!shape)
        return;
    if (auto& line = shape->spPr.ln)
        MergeLineProperties(*line, styleLine);
    else
        line = styleLine;
}

void CFIShape::NormalizeWrapSettings()
{
    if (!horizontal.reference)
        horizontal.reference = HorizontalReference::kColumn;
    if (!vertical.reference)
        SetVerticalReference(VerticalReference::kParagraph);
    SettleAlignment(horizontal);
    SettleAlignment(vertical);
}

void CFIShape::ScaleChildren(std::int32_t xNumerator, std::int32_t xDenominator, std::int32_t yNumerator,
                             std::int32_t yDenominator)
{
    // Edges are scaled rather than sizes, so members that share an edge still do. This node's own
    // box is left out.
    const auto scale = [&](Box& area) {
        area = {MulDiv(area.left, xNumerator, xDenominator), MulDiv(area.top, yNumerator, yDenominator),
                MulDiv(area.right, xNumerator, xDenominator), MulDiv(area.bottom, yNumerator, yDenominator)};
    };
    scale(childSpace);
    for (const auto& child : children) {
        scale(child->box);
        if (child->IsGroup())
            child->ScaleChildren(xNumerator, xDenominator, yNumerator, yDenominator);
    }
}

Box CFIShape::ComputeBounds()
{
    if (!IsGroup()) {
        PlaceLeaf(*this);
        return box;
    }
    // Starting from the group's own box gives an empty group an extent too. Where text does not
    // wrap, distances stay with the members.
    GroupLayout layout{.keepDistances = wrapType == WrapType::kNone, .extent = box};
    LayoutChildren(*this, layout);
    if (!layout.keepDistances && layout.firstWithContent)
        PassOnWrapping(*this, *layout.firstWithContent);
    return layout.extent;
}

} // namespace zk
