// The first pass over a story. It records what the content pass must know beforehand: the sections, the shape of each
// table, and which paragraph is the last.
#pragma once

#include "import/state/table_outline.h"
#include "package/xml/handler.h"

#include <cstdint>

namespace zk {

class SaxCore;
class SectionList;
class SectionReader;
struct PageRecord;

class StructureReader {
public:
    StructureReader(SaxCore& sax, StoryState& story, SectionList& sections, SectionReader& sectionReader,
                    TableOutlines& outlines, PageRecord& page)
        : sax_(sax), story_(story), sections_(sections), sectionReader_(sectionReader), outlines_(outlines), page_(page)
    {
    }

    /// Accepts the current element as the root of a story.
    void BeginStory();

private:
    enum class Level { kBlocks, kRows, kCells };

    /// Among what an element stands.
    struct Place {
        Level level = Level::kBlocks;
        TableOutline* table = nullptr; ///< Of the rows or cells.
    };

    void OnStructureBodyChild();
    void EndStructureBody();

    /// Descends into exactly the containers that the content pass does, so that both count alike.
    void DispatchBodyContent(Place place);
    void ReadChildren(Place place, Handler onEnd = {});
    void OnControlChild(Place place);

    void BeginTable();
    void BeginRow(TableOutline& table);
    void BeginCell(TableOutline& table);

    void BeginParagraph();
    void OnParagraphChild();
    void OnParagraphProperty();
    void OnRunChild();
    void BeginSection();

    SaxCore& sax_;
    StoryState& story_;
    SectionList& sections_;
    SectionReader& sectionReader_;
    TableOutlines& outlines_;
    PageRecord& page_;
    std::uint32_t tableDepth_ = 0;
    ElementOrdinal paragraph_ = 0; ///< The last one that began.
};

} // namespace zk
