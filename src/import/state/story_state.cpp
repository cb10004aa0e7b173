/*
 * Caches the line width for the present story, so it must run again whenever the story or current
 * section changes.
 */
#include "import/state/story_state.h"

#include <algorithm>

namespace zk {

void StoryState::UpdateAvailableWidth(const SectionList& sections)
{
    if (sections.Empty())
        availableWidth = 0;
    else if (InTextBox())
        availableWidth = std::max(textBoxWidth, 0);
    else
        availableWidth = InMainText() ? sections.Current().ColumnWidth() : sections.Current().TextWidth();
}

} // namespace zk
