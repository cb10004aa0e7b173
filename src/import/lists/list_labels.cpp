#include "import/lists/list_labels.h"

#include "import/formats/font_selector.h"
#include "import/formats/host_format_maker.h"
#include "import/state/story_state.h"

#include <utility>

namespace zk {

void ListLabels::MakeListLabel()
{
    if (std::exchange(story_.paragraph.listLabelSettled, true) || IsBareSectionBreak())
        return;
    fonts_.RecomputeFontSlot();
    maker_.MapParagraphFormat();
    ComputeListLabel();
}

/// A paragraph that holds nothing but a section break is no item of its list.
bool ListLabels::IsBareSectionBreak() const
{
    if (!story_.InMainText() || sections_.CurrentIsLast())
        return false;
    const SectionRecord& section = sections_.Current();
    return section.endingParagraph == story_.paragraph.ordinal && !section.endingParagraphHasContent;
}

} // namespace zk
