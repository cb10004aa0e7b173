/*
 * Matches the one range that the output has prepared against the story's position and table depth,
 * and moves the story's parent node into or out of its `w:sdtContent`. Opening and closing by kind
 * also compare the depth, so a cell's end inside a table leaves a block control around that table
 * open. Ending a control prepares the next, so calls must follow the text's order.
 */
#include "export/text/content_controls.h"

namespace zk::exp {

void ControlPlacer::BeginBlock()
{
    if (!output_.ExportContentControlAt())
        Leave();
}

void ControlPlacer::OpenHere(ControlKind kind)
{
    // A reference: once a control that was passed by is ended, the last test sees the one prepared
    // after it.
    const ControlRange& range = output_.Range();
    // A control whose start has gone by must not hold back the next one.
    if (range.start != 0 && range.start < state_.blockPosition)
        output_.EndContentControlOutput();
    if (range.kind == kind && range.start == state_.blockPosition && range.tableDepth == state_.tableDepth)
        state_.parent = output_.BeginContentControlOutput(state_.parent);
}

void ControlPlacer::Close(ControlKind kind)
{
    const ControlRange& range = output_.Range();
    if (range.open && range.kind == kind && range.tableDepth == state_.tableDepth)
        Leave();
}

void ControlPlacer::CloseBlockIfEnded()
{
    if (output_.Range().end <= state_.paragraph.last)
        Close(ControlKind::kBlock);
}

void ControlPlacer::CloseAroundTableIfEnded()
{
    const ControlRange& range = output_.Range();
    // The finished table still counts in the depth: at an outermost one it is 1, and a control
    // around it has 0.
    const bool isAround = range.open && range.kind == ControlKind::kBlock && range.tableDepth == state_.tableDepth - 1;
    if (isAround && range.end <= state_.paragraph.last)
        Leave();
}

bool ControlPlacer::StandsBetweenTables(std::uint32_t nextFirst) const
{
    const ControlRange& range = output_.Range();
    const int around = state_.tableDepth - 1;
    if (range.open)
        return range.kind == ControlKind::kBlock && range.tableDepth == around && range.end <= state_.paragraph.last;
    return range.start == nextFirst && range.kind == ControlKind::kBlock && range.tableDepth == around;
}

bool ControlPlacer::HoldsTables() const
{
    const ControlRange& range = output_.Range();
    return range.open && range.kind == ControlKind::kBlock && range.tableDepth == state_.tableDepth - 1;
}

void ControlPlacer::Leave()
{
    // Two levels up, past the `w:sdt`, to the element that holds it.
    if (state_.parent.Name() == w::sdtContent)
        state_.parent = state_.parent.Parent().Parent();
    output_.EndContentControlOutput();
}

} // namespace zk::exp
