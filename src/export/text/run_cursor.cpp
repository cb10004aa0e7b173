/*
 * Turns the block's run list into positions at which the story's run format changes. `nextRun_`
 * stands one past the current run, so `FieldCoversText` needs a `SelectRun` in this block first.
 * Fonts are entered once per block and then looked up by the run's number.
 */
#include "export/text/run_cursor.h"

#include "export/formats/style_sheet.h"

namespace zk::exp {

void RunCursor::BeginBlock()
{
    AddBlockFonts();
    nextRun_ = 0;
    // Block positions start at 1, so the first run is due before any text is read.
    runEnd_ = 1;
}

void RunCursor::AddBlockFonts()
{
    blockFonts_.clear();
    for (const HostFont& font : state_.Block().fonts)
        blockFonts_.push_back(fonts_.AddFont(font));
}

const HostRun* RunCursor::SelectRun()
{
    const HostBlock& block = state_.Block();
    if (nextRun_ == block.runs.size()) {
        runEnd_ = kNoPosition;
        return nullptr;
    }
    const HostRun& run = block.runs[nextRun_++];
    // A run at 5 with length 3 ends at 8; one with length 0 ends where it starts, so the next is
    // due at once.
    runEnd_ = std::uint32_t{run.first} + run.length;

    const StyleEntry* style = styles_.Find(run.style);
    state_.run = {
        MakeRunFormat(block.FontOf(run), FontIndexOf(run), run.baselineOffset, run.textColor, run.backgroundColor),
        style && !style->IsParagraphStyle() ? style : nullptr, run.flags.Has(HostRunFlag::kNoProofing), run.language};
    return &run;
}

bool RunCursor::FieldCoversText() const
{
    const auto& runs = state_.Block().runs;
    const std::uint16_t field = runs[nextRun_ - 1].fieldId;
    std::size_t index = nextRun_ - 1;
    for (; index < runs.size() && runs[index].fieldId == field; ++index) {
        if (runs[index].length != 0)
            return true;
    }
    // The next block matters only if the field's runs, all empty, reach this block's end.
    return index == runs.size() && state_.NextBlockContinuesField(field);
}

const HostRun& RunCursor::LabelRun() const
{
    const auto& runs = state_.Block().runs;
    if (nextRun_ == runs.size() || state_.blockPosition < runEnd_)
        return runs[nextRun_ - 1];
    // An empty run is passed over for the one after it, unless it is the block's last.
    const bool onlyMarksField = runs[nextRun_].length == 0 && nextRun_ + 1 < runs.size();
    return runs[onlyMarksField ? nextRun_ + 1 : nextRun_];
}

FontIndex RunCursor::FontIndexOf(const HostRun& run) const
{
    Require(run.font >= 1 && run.font <= blockFonts_.size(), ErrBadInput);
    return blockFonts_[run.font - 1];
}

} // namespace zk::exp
