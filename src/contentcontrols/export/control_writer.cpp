/*
 * Works through a story block by block and decides which stored control is written next, and
 * around which positions. At each block the kept fields are indexed by id; then a control left
 * open by the block before is resumed, or the runs are searched for the next one that can be
 * placed and whose XML can be read. The outcome lies in the inherited range_ and in properties_,
 * which must belong to the same control when its output begins. Ending a control continues the
 * search behind its runs.
 */
#include "contentcontrols/export/control_writer.h"

#include "contentcontrols/properties/sdt_copiers.h"
#include "export/tables/table_model.h"

#include <algorithm>

namespace zk::exp {
namespace {

ControlKind KindOf(FieldType type)
{
    switch (type) {
    case FieldType::kSdtCell: return ControlKind::kCell;
    case FieldType::kSdtBlock: return ControlKind::kBlock;
    case FieldType::kSdtRow: return ControlKind::kRow;
    default: return ControlKind::kRun;
    }
}

bool IsOutermostBlock(const ControlRange& range)
{
    return range.kind == ControlKind::kBlock && range.tableDepth == 0;
}

} // namespace

// Must run once per block before anything else here, since the index and nextRun_ hold for one
// block only. The result is false when a control is still open although its end was already fixed,
// or when it cannot go on in this block.
bool ControlWriter::ExportContentControlAt()
{
    IndexBlockControls();
    if (range_.open)
        return range_.end == kNoPosition && ResumeControl();
    PrepareNextControl();
    return true;
}

CQevDomNode ControlWriter::BeginContentControlOutput(CQevDomNode parent)
{
    range_.start = 0;
    range_.open = true;
    return properties_.ReplayTokenList(parent).AddChild(w::sdtContent);
}

void ControlWriter::EndContentControlOutput()
{
    PrepareNextControl();
}

void ControlWriter::IndexBlockControls()
{
    nextRun_ = 0;
    waiting_.clear();
    for (const HostField& field : state_.Block().fields) {
        // Id 0 never enters the index, so runs with field id 0 can open no control. Of two fields
        // with the same id the first one counts.
        if (field.kind != FieldKind::kKept || field.id == 0)
            continue;
        if (const std::optional<StoredControl> control = ParseControlData(field.data))
            waiting_.try_emplace(field.id, *control);
    }
}

/// The control that is open from the previous block has this block's first run.
bool ControlWriter::ResumeControl()
{
    const std::uint16_t fieldId = state_.Block().runs.front().fieldId;
    // Taken out of the index, or a later run with this id would start the control a second time.
    waiting_.erase(fieldId);
    const CoveredText text = TakeFieldRuns();
    const std::optional<ControlRange> range = PlaceControl(ControlKind::kBlock, text, state_.Block(), tables_.Root());
    if (!range || !IsOutermostBlock(*range))
        return false;
    // The control is already being written, so its stored XML is not parsed again.
    Prepare({.kind = ControlKind::kBlock, .end = range->end, .open = true}, text, fieldId);
    return true;
}

/// A control that cannot be placed or read leaves its content as it is.
void ControlWriter::PrepareNextControl()
{
    range_ = {};
    const HostBlock& block = state_.Block();
    while (!waiting_.empty() && nextRun_ < block.runs.size()) {
        // The id must be read before TakeFieldRuns moves nextRun_ on. Extracting makes each field
        // open at most one control, even if its runs are interrupted by others.
        const auto control = waiting_.extract(block.runs[nextRun_].fieldId);
        const CoveredText text = TakeFieldRuns();
        if (!control || (text.isEmpty && IsControlAroundParagraphsNext()))
            continue;
        const std::optional<ControlRange> range =
            PlaceControl(KindOf(control.mapped().type), text, block, tables_.Root());
        // Parsing comes last because it overwrites properties_, which then match the range that is
        // prepared.
        if (range && range->start >= state_.blockPosition && ParseStoredSdtXml(control.mapped().xml))
            return Prepare(*range, text, control.key());
    }
}

/// Passes the next run and those behind it that carry the same field.
CoveredText ControlWriter::TakeFieldRuns()
{
    const std::vector<HostRun>& runs = state_.Block().runs;
    const HostRun& first = runs[nextRun_];
    // The first run always matches itself, so at least one run is passed and the loops of the
    // callers make progress.
    while (nextRun_ < runs.size() && runs[nextRun_].fieldId == first.fieldId)
        ++nextRun_;
    const HostRun& last = runs[nextRun_ - 1];
    // Positions are inclusive: a last run at 10 with length 3 ends at 12. One of length 0 counts
    // as 1 here and ends at 10, not at 9.
    return {.first = first.first,
            .last = last.first + std::max<std::uint32_t>(last.length, 1) - 1,
            .isEmpty = last.length == 0 && last.first == first.first,
            .reachesBlockEnd = nextRun_ == runs.size()};
}

/// A block, row or cell control opens ahead of its first paragraph, and would be lost to an empty control in there.
bool ControlWriter::IsControlAroundParagraphsNext() const
{
    const std::vector<HostRun>& runs = state_.Block().runs;
    const auto next = nextRun_ < runs.size() ? waiting_.find(runs[nextRun_].fieldId) : waiting_.end();
    return next != waiting_.end() && KindOf(next->second.type) != ControlKind::kRun;
}

void ControlWriter::Prepare(const ControlRange& range, const CoveredText& text, std::uint16_t fieldId)
{
    range_ = range;
    range_.fieldId = fieldId;
    // An end of kNoPosition tells the next ExportContentControlAt to resume. ResumeControl comes
    // through here too, so a control can span any number of blocks.
    if (text.reachesBlockEnd && IsOutermostBlock(range) && state_.NextBlockContinuesField(fieldId))
        range_.end = kNoPosition;
}

bool ControlWriter::ParseStoredSdtXml(std::u16string_view xml)
{
    properties_.Truncate(0);
    try {
        return CopySdtProperties(parser_.Parse(xml).Root(), properties_);
    } catch (const exception& failure) {
        // Ill-formed stored XML costs only this control. Other failures end the export of the
        // block. Tokens copied before a failure are dropped by the next Truncate.
        if (failure.Code() != ErrBadDocument)
            throw;
        return false;
    }
}

} // namespace zk::exp
