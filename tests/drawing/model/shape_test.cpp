/*
 * Builds small trees of shapes in memory, a top-level group with members inside it, and checks
 * what a call on the group does to the shapes below it. Boxes run left, top, right, bottom. A
 * member's box is given in its group's childSpace, and the calls under test rewrite it in place,
 * so the tests read the results from the members themselves.
 */
#include "drawing/model/shape.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

// Box and flags are set before AddChild, so the group sees a finished member when it takes it in.
// The returned reference is good only as long as the group keeps the member.
CFIShape& AddMember(CFIShape& group, Box box, ShapeFlags flags = {})
{
    auto member = std::make_shared<CFIShape>();
    member->box = box;
    member->flags.Set(flags);
    group.AddChild(member);
    return *member;
}

CFIShape TopLevelGroup(Box box, Box childSpace)
{
    CFIShape group;
    group.flags.Set(ShapeFlag::kGroup);
    group.depth = 1;
    group.box = box;
    group.childSpace = childSpace;
    return group;
}

TEST(Shape, HeaderObjectIsAPageObjectWithItsMembersUntilItFollowsTheText)
{
    CFIShape group = TopLevelGroup({}, {});
    group.SetVerticalReference(VerticalReference::kPage);
    EXPECT_FALSE(group.flags.Has(ShapeFlag::kPageObject));

    group.SetPlacement({.story = StoryKind::kHeaderFooter});
    // Both shapes join after the placement is set, so AddChild has to hand the flag down; the
    // later change of reference has to reach two levels down.
    const CFIShape& member = AddMember(AddMember(group, {}, ShapeFlag::kGroup), {});
    EXPECT_TRUE(member.flags.Has(ShapeFlag::kPageObject));

    group.SetVerticalReference(VerticalReference::kParagraph);
    EXPECT_FALSE(member.flags.Has(ShapeFlag::kPageObject));
}

TEST(Shape, MembersOfNestedGroupsAreScaledAndMovedByEveryGroupAroundThem)
{
    CFIShape group = TopLevelGroup({1000, 2000, 3000, 3000}, {100, 100, 1100, 1100});
    CFIShape& inner = AddMember(group, {600, 100, 1100, 600}, ShapeFlag::kGroup);
    inner.childSpace = {0, 0, 500, 500};
    const CFIShape& leaf = AddMember(inner, {50, 50, 700, 100});

    // The group is 2000 wide over a child space of 1000, so x doubles and y stays. The leaf's left
    // edge is 600 + 50 = 650 in the group's space, then (650 - 100) * 2 + 1000 = 2100; its right
    // edge becomes 3400, beyond the group's own 3000, and widens the extent.
    group.ScaleChildren(2000, 1000, 1000, 1000);
    const Box extent = group.ComputeBounds();

    EXPECT_EQ(leaf.box, (Box{2100, 2050, 3400, 2100}));
    EXPECT_EQ(leaf.placed.x, 2100);
    EXPECT_EQ(extent, (Box{1000, 2000, 3400, 3000}));
}

TEST(Shape, WrappingOfAGroupMovesToItsFirstMemberWithContent)
{
    CFIShape group = TopLevelGroup({0, 0, 1000, 1000}, {0, 0, 1000, 1000});
    group.wrapType = WrapType::kSquare;
    group.wrapDistances = {1, 2, 3, 4};
    const CFIShape& empty = AddMember(group, {0, 0, 10, 10});
    CFIShape& textBox = AddMember(group, {104, 204, 695, 595});
    textBox.textBlocks.resize(1);
    textBox.lineWidth = 9;

    group.ComputeBounds();

    // The line of 9 is split into 4 on the left and top and 5 on the right and bottom: 104 - 4 =
    // 100, 695 + 5 = 700.
    EXPECT_EQ(textBox.box, (Box{100, 200, 700, 600}));
    EXPECT_EQ(textBox.wrapType, WrapType::kSquare);
    // Each distance grows by the gap between the member and the group's edge: left 1 + 100, top 2
    // + 200, right 3 + (1000 - 700), bottom 4 + (1000 - 600).
    EXPECT_EQ(textBox.wrapDistances, (Box{101, 202, 303, 404}));
    EXPECT_EQ(empty.wrapType, WrapType::kNone);
    EXPECT_EQ(empty.wrapDistances, Box{});
}

} // namespace
} // namespace zk::test
