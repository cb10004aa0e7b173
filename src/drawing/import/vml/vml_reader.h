// Reads `w:pict`, and the VML in `w:object`, and hands the objects found there to the story.
#pragma once

#include "package/xml/handler.h"

#include <cstddef>

namespace zk {

class InlinePlacer;
class OleObjects;
class SaxCore;
class ShapeBuilder;
class StoryBuilder;
class VmlPictureReader;
class VmlShapeReader;
struct CFIShape;
struct ImportedDocument;
struct StoryState;

class VmlReader {
public:
    VmlReader(SaxCore& sax, StoryState& state, StoryBuilder& story, ImportedDocument& document, ShapeBuilder& shapes,
              OleObjects& oleObjects, InlinePlacer& inlinePlacer, VmlShapeReader& elements, VmlPictureReader& pictures)
        : sax_(sax), state_(state), story_(story), document_(document), shapes_(shapes), oleObjects_(oleObjects),
          inlinePlacer_(inlinePlacer), elements_(elements), pictures_(pictures)
    {
    }

    /// The start handler of `w:pict`.
    void BeginVmlPicture();

    /// Accepts the current element, a `w:pict` or `w:object`, whose children go to `onChild`.
    void BeginContainer(Handler onChild);

    /// Accepts the children that both of them may have.
    void ReadContainerChild();

private:
    void ReadPictChild();

    /// `mark` is how many drawing objects the story had at the start of the element.
    void EndVmlPicture(std::size_t mark);
    void PlaceAsCharacter(CFIShape& picture);

    SaxCore& sax_;
    StoryState& state_;
    StoryBuilder& story_;
    ImportedDocument& document_;
    ShapeBuilder& shapes_;
    OleObjects& oleObjects_;
    InlinePlacer& inlinePlacer_;
    VmlShapeReader& elements_;
    VmlPictureReader& pictures_;
};

} // namespace zk
