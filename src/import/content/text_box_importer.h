// Reads the stories of text boxes, which were put aside as XML while the story around them was read.
#pragma once

#include "drawing/model/shape.h"

#include <memory>
#include <span>

namespace zk {

class SectionList;
class StoryPasses;
struct ImportedDocument;
struct StoryState;

class TextBoxImporter {
public:
    TextBoxImporter(StoryState& story, SectionList& sections, ImportedDocument& document, StoryPasses& passes)
        : story_(story), sections_(sections), document_(document), passes_(passes)
    {
    }

    /// Those of the blocks' objects, as stories of the given kind. The blocks' part must still be the current one.
    void ImportTextBoxes(StoryKind kind, std::span<const std::shared_ptr<TBlock>> blocks);

private:
    void Visit(const ShapeList& shapes);

    /// Those of the shapes in a drawing's XML.
    void ImportShapeTexts(const CFObj& drawing);
    void ImportTextBox(CFIShape& shape, const XmlDocument& document);

    StoryState& story_;
    SectionList& sections_;
    ImportedDocument& document_;
    StoryPasses& passes_;
};

} // namespace zk
