// Decides what the host receives for a picture, shape, group or canvas that has been read, and puts that in the story.
// The host knows no groups, so their members become objects of their own.
#pragma once

#include "drawing/model/shape.h"

namespace zk {

class IdentityReader;
class ImageParts;
class InlinePlacer;
class OleObjects;
class ShapeBuilder;
class StoryBuilder;
class Theme;

class GraphicFinisher {
public:
    GraphicFinisher(const Theme& theme, StoryBuilder& story, ShapeBuilder& shapes, IdentityReader& identities,
                    ImageParts& images, OleObjects& oleObjects, InlinePlacer& inlinePlacer)
        : theme_(theme), story_(story), shapes_(shapes), identities_(identities), images_(images),
          oleObjects_(oleObjects), inlinePlacer_(inlinePlacer)
    {
    }

    /// The end of the node's element. The node may be gone afterwards; its parent is current.
    void EndGraphic(CFIShape& shape);

private:
    /// False when the node is dropped.
    bool Identify(CFIShape& shape);

    // Each is false when the node is to leave its tree.
    bool EndPicture(CFIShape& shape);
    bool EndShape(CFIShape& shape);
    bool EndGroup(CFIShape& shape);
    bool EndCanvas(CFIShape& shape);

    void FinishPicture(CFIShape& shape);
    void FinishShape(CFIShape& shape) const;

    /// False for a floating object that there is no room for.
    bool Keep(CFIShape& shape) const;

    /// Places a top-level node, and behind it the members that have left it.
    void PlaceRoot(CFIShape& shape, const ShapeList& members = {});
    void PlaceInlineMembers(const CFIShape& owner, const ShapeList& members);
    void PlaceFloatingMembers(const CFIShape& canvas, const ShapeList& members);

    const Theme& theme_;
    StoryBuilder& story_;
    ShapeBuilder& shapes_;
    IdentityReader& identities_;
    ImageParts& images_;
    OleObjects& oleObjects_;
    InlinePlacer& inlinePlacer_;
};

} // namespace zk
