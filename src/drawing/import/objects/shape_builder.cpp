/*
 * Grows one tree of nodes at a time, with root_ owning it and current_ pointing at the node being
 * filled. Each begun node becomes current; ending it runs the last checks, removes or keeps it,
 * and steps back to its parent. A kept root is shared with the story, after which ReleaseRootShape
 * can let go of the builder's hold.
 */
#include "drawing/import/objects/shape_builder.h"

#include "core/names/reserved_names.h"
#include "core/stream/string_list.h"
#include "import/state/document_settings.h"
#include "import/state/story_state.h"
#include "import/story/story_builder.h"

#include <utility>

namespace zk {
namespace {

bool SitsLikeCharacter(const CFIShape& shape)
{
    if (shape.flags.Has(ShapeFlag::kChild) || shape.box.left != 0 || shape.box.top != 0)
        return false;
    const bool atCharacter = shape.horizontal.reference == HorizontalReference::kCharacter &&
                             shape.vertical.reference == VerticalReference::kLine;
    // A content root that was given no wrapping also counts as a character, whatever its
    // references are.
    return atCharacter || (shape.flags.Has(ShapeFlag::kContentRoot) && !shape.flags.Has(ShapeFlag::kWrapGiven));
}

} // namespace

CFIShape& ShapeBuilder::BeginDrawingObject(ShapeFlags kind)
{
    budget_.Spend(sizeof(CFIShape) + sizeof(CFObj));
    auto shape = std::make_shared<CFIShape>();
    shape->flags.Set(kind);
    shape->object = std::make_shared<CFObj>();
    // The exchange clears the pending size even when it is unusable, so it cannot reach a later
    // object.
    if (const ShapePoint size = std::exchange(pendingSize_, {}); size.x != 0 && size.y != 0) {
        shape->object->width = size.x;
        shape->object->height = size.y;
    }

    if (current_) {
        Require(current_->depth <= kMaxShapeDepth, ErrInternal);
        shape->flags.Clear(ShapeFlag::kInline);
        // A child of a node at the greatest depth is still created, so the caller gets a valid
        // reference, but it starts out dropped.
        shape->flags.Set(ShapeFlag::kDropped, current_->depth == kMaxShapeDepth);
        current_->AddChild(shape);
    } else {
        shape->depth = 1;
        // The position is the one that the next character appended to the story will have.
        shape->SetPlacement({state_.kind, state_.slot, sections_.CurrentIndex(), story_.Length() + 1});
        if (!kind.Has(ShapeFlag::kInline)) {
            shape->flags.Set(ShapeFlag::kFloating);
            shape->flags.Set(ShapeFlag::kInTable, state_.InTable());
        }
        root_ = shape;
    }
    current_ = shape.get();
    return *current_;
}

void ShapeBuilder::FinishDrawingObject(CFIShape& shape) const
{
    DropIgnoredShape(shape);
    if (SitsLikeCharacter(shape))
        shape.flags.Set(ShapeFlag::kAsCharacter);
    if (shape.place.story == StoryKind::kHeaderFooter && !settings_.writtenByThisFilter)
        shape.wrapType = WrapType::kNone;
    if (shape.fillColor && !(shape.flags.Has(ShapeFlag::kHasFill) && IsRgbColor(*shape.fillColor)))
        shape.fillColor.reset();
}

void ShapeBuilder::EndDrawingObject()
{
    if (!current_)
        return;
    CFIShape& shape = *current_;
    // The parent becomes current before the checks, because removal may destroy the node and would
    // leave current_ dangling.
    current_ = shape.parent;
    FinishDrawingObject(shape);
    if (!KeepDrawingObject(shape))
        RemoveDrawingObject(shape);
    else if (&shape == root_.get())
        PlaceRootShape();
}

void ShapeBuilder::DropIgnoredShape(CFIShape& shape) const
{
    if (shape.nameIndex == 0 || shape.flags.Has(ShapeFlag::kIgnorePrefixChecked))
        return;
    // The mark limits the name lookup to once per node, however often this is called.
    shape.flags.Set(ShapeFlag::kIgnorePrefixChecked);
    if (HasIgnorePrefix(names_.GetAt(shape.nameIndex)))
        shape.flags.Set(ShapeFlag::kDropped);
}

bool ShapeBuilder::KeepDrawingObject(CFIShape& shape) const
{
    // Outside headers and footers the drop flag alone decides.
    if (shape.IsDropped() || shape.place.story != StoryKind::kHeaderFooter)
        return !shape.IsDropped();
    if (shape.flags.Has(ShapeFlag::kPageObject)) {
        shape.wrapType = WrapType::kNone;
    } else if (shape.depth == 1) {
        const std::int32_t halfPage = sections_[shape.place.sectionIndex].pageHeight / 2;
        // Both tests are needed: with a page height of 16000, a box from -500 to 7800 ends above
        // the middle at 8000 but is 8300 high, so it is dropped.
        shape.flags.Set(ShapeFlag::kDropped, shape.box.bottom > halfPage || shape.box.Height() > halfPage);
    }
    return !shape.IsDropped();
}

void ShapeBuilder::RemoveDrawingObject(CFIShape& shape)
{
    // This must come first, as the node's parent cannot be read once the node is gone.
    if (current_ == &shape)
        current_ = shape.parent;
    if (shape.parent)
        shape.parent->RemoveChild(shape);
    else if (&shape == root_.get())
        root_.reset();
}

void ShapeBuilder::PlaceRootShape()
{
    if (root_ && !root_->IsDropped())
        story_.DrawingObjects().push_back(root_);
}

void ShapeBuilder::ReleaseRootShape()
{
    // The plain pointer is cleared along with the tree, which the reset may destroy.
    current_ = nullptr;
    root_.reset();
}

} // namespace zk
