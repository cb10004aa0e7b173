// Counts the items of lists and gives their paragraphs the host's labels.
#pragma once

#include "import/state/seams.h"

namespace zk {

class FontSelector;
class HostFormatMaker;
class SectionList;
struct StoryState;

class ListLabels final : public ListLabeler {
public:
    ListLabels(StoryState& story, const SectionList& sections, FontSelector& fonts, HostFormatMaker& maker)
        : story_(story), sections_(sections), fonts_(fonts), maker_(maker)
    {
    }

    void MakeListLabel() override;
    void ComputeListLabel() override {} // TODO(lists)

    /// Before each header and footer, which count on their own.
    void ResetNumberingCounters() {} // TODO(lists)

private:
    bool IsBareSectionBreak() const;

    StoryState& story_;
    const SectionList& sections_;
    FontSelector& fonts_;
    HostFormatMaker& maker_;
};

} // namespace zk
