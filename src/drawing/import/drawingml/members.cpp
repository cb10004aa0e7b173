/*
 * Converts the members of groups and canvases to the coordinates outside them and cuts or moves
 * their ties to the parent. A nested group has to transform its members before it passes them up:
 * its own place lies in the parent's child space, and the parent's transform then finishes the
 * conversion. Transforms are changed in place, in EMU, and the box in twips is derived from them.
 */
#include "drawing/import/drawingml/members.h"

#include "drawing/model/ooxml_shapes.h"
#include "drawing/model/shape.h"

#include <utility>

namespace zk {

using namespace ooxml;

namespace {

/// Maps one axis of a group's child space to the group's own place on that axis.
struct AxisMapping {
    std::int64_t offset;
    std::int64_t extent;
    std::int64_t childOffset;
    std::int64_t childExtent;

    // With an extent of 2000 over a child extent of 1000, a length of 300 becomes 600. If either
    // extent is zero or negative the length is kept unscaled, which also rules out a division by
    // zero.
    std::int64_t Length(std::int64_t length) const
    {
        return LimitCoordinate(extent > 0 && childExtent > 0 ? MulDiv64(length, extent, childExtent) : length);
    }
    // With that same scale, an offset of 500 and a child offset of 100, position 400 becomes 500 +
    // (400 - 100) * 2 = 1100.
    std::int64_t Position(std::int64_t position) const
    {
        return LimitCoordinate(offset + Length(position - childOffset));
    }
};

// A member without a picture must have a shape's model, which is used unchecked.
std::optional<CT_Transform2D>& TransformOf(CFIShape& member)
{
    return member.picture ? member.picture->spPr.xfrm : member.shape->spPr.xfrm;
}

void Detach(CFIShape& member)
{
    member.parent = nullptr;
    member.depth = 1;
    member.flags.Clear(ShapeFlag::kChild);
}

} // namespace

void TransformMembers(CFIShape& group)
{
    const CT_GroupTransform2D& space = group.group->xfrm;
    const AxisMapping x{space.off.x, space.ext.cx, space.chOff.x, space.chExt.cx};
    const AxisMapping y{space.off.y, space.ext.cy, space.chOff.y, space.chExt.cy};
    for (const auto& member : group.children) {
        // The result overwrites the input, so a second call for the same group would scale its
        // members twice.
        if (auto& xfrm = TransformOf(*member)) {
            xfrm->off = {x.Position(xfrm->off.x), y.Position(xfrm->off.y)};
            xfrm->ext = {x.Length(xfrm->ext.cx), y.Length(xfrm->ext.cy)};
        }
        TakeBoxFromTransform(*member);
    }
}

void TakeBoxFromTransform(CFIShape& member)
{
    if (const auto& xfrm = TransformOf(member)) {
        member.SetBox({EmuToTwips(xfrm->off.x), EmuToTwips(xfrm->off.y)}, EmuToTwips(xfrm->ext.cx),
                      EmuToTwips(xfrm->ext.cy));
    }
}

void PassMembersToParent(CFIShape& group)
{
    // The list is emptied before the loop, so the group is left without members. The group must
    // have a parent.
    for (auto& member : std::exchange(group.children, {}))
        group.parent->AddChild(std::move(member));
}

void MakeInline(CFIShape& member)
{
    Detach(member);
    member.flags.Set(ShapeFlag::kInline);
}

void FloatWithCanvas(CFIShape& member, const CFIShape& canvas)
{
    // Only these flags are taken over from the canvas. They are added to the member's own, which
    // stay set.
    constexpr ShapeFlags kShared{ShapeFlag::kFloating, ShapeFlag::kBehindText, ShapeFlag::kInTable,
                                 ShapeFlag::kLayoutInCell};
    Detach(member);
    member.flags.Set(canvas.flags & kShared);
    member.zOrder = canvas.zOrder;
    member.horizontal = canvas.horizontal;
    member.vertical = canvas.vertical;
    member.SetVerticalReference(canvas.vertical.reference);
    member.relativeWidth = canvas.relativeWidth;
    member.relativeHeight = canvas.relativeHeight;
    // The member's box was relative to the canvas: a left edge of 100 in a canvas that starts at
    // 720 ends up at 820.
    member.box.MoveBy(canvas.box.left, canvas.box.top);
}

} // namespace zk
