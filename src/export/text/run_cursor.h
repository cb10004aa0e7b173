// Steps through the runs of a block as its text is read, and keeps the story's run state at the current one.
#pragma once

#include "export/text/story_state.h"

#include <vector>

namespace zk::exp {

class StyleSheet;

class RunCursor {
public:
    RunCursor(StoryState& state, FontList& fonts, const StyleSheet& styles)
        : state_(state), fonts_(fonts), styles_(styles)
    {
    }

    /// Enters the fonts of the block that the story has just reached, and stands before its first run.
    void BeginBlock();

    /// The block position at which the next run is due; kNoPosition once they are used up.
    std::uint32_t RunEnd() const { return runEnd_; }

    /// Makes the next run current and returns it. Null when there is none; the format then stays.
    const HostRun* SelectRun();

    /// Whether the field of the current run covers text: in its runs from this one on, or in the next block.
    bool FieldCoversText() const;

    /// The run that gives its look to the label of a paragraph that starts here.
    const HostRun& LabelRun() const;

    FontIndex FontIndexOf(const HostRun& run) const;

private:
    void AddBlockFonts();

    StoryState& state_;
    FontList& fonts_;
    const StyleSheet& styles_;
    std::vector<FontIndex> blockFonts_;
    std::size_t nextRun_ = 0;
    std::uint32_t runEnd_ = 1;
};

} // namespace zk::exp
