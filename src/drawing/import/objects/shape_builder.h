// Builds the tree of drawing objects for the readers of DrawingML and VML, and knows which node they are filling.
#pragma once

#include "core/budget.h"
#include "drawing/model/shape.h"

namespace zk {

class SectionList;
class StoryBuilder;
class StringList;
struct DocumentSettings;
struct StoryState;

class ShapeBuilder {
public:
    ShapeBuilder(const StoryState& state, const SectionList& sections, const DocumentSettings& settings,
                 const StringList& names, StoryBuilder& story, Budget& budget)
        : state_(state), sections_(sections), settings_(settings), names_(names), story_(story), budget_(budget)
    {
    }

    /// The node being read; null outside a drawing.
    CFIShape* CurrentShape() const { return current_; }
    void SetCurrentShape(CFIShape* shape) { current_ = shape; }

    /// The natural size, in twips, that the next object is to have.
    void SetPendingSize(std::int32_t width, std::int32_t height) { pendingSize_ = {width, height}; }

    /// Starts a node with an empty record and makes it current: a member of the current node, or without one the root
    /// of a new tree. A node that lies too deep comes back dropped. Nothing may begin inside a dropped node.
    CFIShape& BeginDrawingObject(ShapeFlags kind);

    /// The last checks of a VML node.
    void FinishDrawingObject(CFIShape& shape) const;

    /// Ends the current VML node: it is kept or removed, and its parent becomes current.
    void EndDrawingObject();

    /// Drops the node when its name says that it is to be ignored.
    void DropIgnoredShape(CFIShape& shape) const;

    /// Whether the node stays. An object that flows with the text of a header or footer is dropped when it would take
    /// more than half the page.
    bool KeepDrawingObject(CFIShape& shape) const;

    /// Takes the node out of its tree, which may destroy it. When it is current, its parent becomes current.
    void RemoveDrawingObject(CFIShape& shape);

    /// Appends the root of the tree being read to the story's drawing objects, unless it is dropped.
    void PlaceRootShape();

    /// Lets go of the tree being read; it lives on only if it was placed.
    void ReleaseRootShape();

private:
    const StoryState& state_;
    const SectionList& sections_;
    const DocumentSettings& settings_;
    const StringList& names_;
    StoryBuilder& story_;
    Budget& budget_;

    std::shared_ptr<CFIShape> root_;
    CFIShape* current_ = nullptr;
    ShapePoint pendingSize_;
};

} // namespace zk
