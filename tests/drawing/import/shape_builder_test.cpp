/*
 * Checks how nested Begin and End calls build a tree of shapes and when that tree reaches the
 * story. Calls must come in pairs: Begin opens a node under the current one, End closes it, and
 * the End of the outermost node hands the tree over. The fixture's state, sections and settings
 * are shared with the builder, so a test changes them before it begins a shape.
 */
#include "core/stream/string_list.h"
#include "drawing/import/objects/shape_builder.h"
#include "import/state/document_settings.h"
#include "import/state/story_state.h"
#include "import/story/story_builder.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

class ShapeBuilding : public ::testing::Test {
protected:
    // Half of this page height, 5000, is the limit that the header test works with.
    ShapeBuilding() { sections.BeginSection().pageHeight = 10000; }

    StoryState state;
    SectionList sections;
    DocumentSettings settings;
    StringList names;
    StoryBuilder story;
    Budget budget;
    // Comes last because it is constructed from the members above.
    ShapeBuilder shapes{state, sections, settings, names, story, budget};
};

TEST_F(ShapeBuilding, TreeIsPlacedAtTheTextsEndWithoutItsIgnoredMembers)
{
    story.Append(u"abc");
    state.tableDepth = 1;
    shapes.SetPendingSize(30, 40);

    const CFIShape& group = shapes.BeginDrawingObject(ShapeFlag::kGroup);
    // The first name marks a member to be left out; the second is one letter short and must stay.
    // It was the second name added, hence the index 2 below.
    for (const char16_t* name : {u"_qz_ignore", u"_qz_ignor"}) {
        shapes.BeginDrawingObject({}).nameIndex = names.FindOrAdd(name);
        shapes.EndDrawingObject();
    }
    // The members are closed but the group is still open, so nothing may be in the story yet.
    EXPECT_TRUE(story.DrawingObjects().empty());
    shapes.EndDrawingObject();

    ASSERT_EQ(story.DrawingObjects().size(), 1u);
    ASSERT_EQ(group.children.size(), 1u);
    EXPECT_TRUE(group.flags.HasAll({ShapeFlag::kFloating, ShapeFlag::kInTable}));
    EXPECT_EQ(group.object->height, 40);
    // The pending size went to the first shape begun, the group, and was used up there.
    EXPECT_EQ(group.children[0]->object->height, 0);
    EXPECT_EQ(group.children[0]->nameIndex, 2u);
    EXPECT_EQ(group.children[0]->place.objectNumber, 4u);
    EXPECT_EQ(shapes.CurrentShape(), nullptr);
}

TEST_F(ShapeBuilding, NodeBeyondTheDepthLimitIsDropped)
{
    for (std::uint32_t depth = 1; depth <= kMaxShapeDepth; ++depth)
        ASSERT_FALSE(shapes.BeginDrawingObject(ShapeFlag::kGroup).IsDropped());
    EXPECT_TRUE(shapes.BeginDrawingObject(ShapeFlag::kGroup).IsDropped());

    // A dropped node needs its End like any other. Afterwards the deepest accepted group is
    // current again, and it has no children.
    shapes.EndDrawingObject();

    EXPECT_TRUE(shapes.CurrentShape()->children.empty());
}

TEST_F(ShapeBuilding, TallHeaderObjectStaysOnlyAsAPageObject)
{
    state.kind = StoryKind::kHeaderFooter;
    settings.writtenByThisFilter = true;
    const auto add = [&](std::int32_t bottom, VerticalReference reference) {
        CFIShape& shape = shapes.BeginDrawingObject({});
        shape.box.bottom = bottom;
        shape.wrapType = WrapType::kSquare;
        shape.SetVerticalReference(reference);
        shapes.EndDrawingObject();
    };

    // A bottom of 5000 is just within half the page and leaves the shape as it is. At 5001 the
    // shape placed by paragraph is dropped, while the one placed by page stays but loses its
    // wrapping, so two of three remain.
    add(5000, VerticalReference::kParagraph);
    add(5001, VerticalReference::kParagraph);
    add(5001, VerticalReference::kPage);

    ASSERT_EQ(story.DrawingObjects().size(), 2u);
    EXPECT_EQ(story.DrawingObjects()[0]->wrapType, WrapType::kSquare);
    EXPECT_EQ(story.DrawingObjects()[1]->wrapType, WrapType::kNone);
}

} // namespace
} // namespace zk::test
