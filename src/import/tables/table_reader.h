// Reads tables in the content pass.
#pragma once

#include "import/state/seams.h"
#include "import/state/story_state.h"
#include "package/xml/sax_core.h"

namespace zk {

// TODO(tables): all bodies, and StoryState::tableDepth. Until then a table leaves the paragraphs of its cells.
class TableReader {
public:
    TableReader(SaxCore& sax, ContentDispatch& content) : sax_(sax), content_(content) {}

    // Start handlers.
    void OnTableStart() { sax_.PushChildHandler({&content_, &ContentDispatch::DispatchTableContent}); }
    void OnRowStart() { sax_.PushChildHandler({&content_, &ContentDispatch::DispatchRowContent}); }
    void OnCellStart() { sax_.PushChildHandler({&content_, &ContentDispatch::DispatchBlockContent}); }

    // For the paragraphs in a table.

    /// Makes the formats that the current cell began with the current ones; false when its table has no style.
    bool RestoreCellFormats() { return false; }

    ElementOrdinal LastParagraphOrdinalOfCell() const { return 0; }

private:
    SaxCore& sax_;
    ContentDispatch& content_;
};

} // namespace zk
