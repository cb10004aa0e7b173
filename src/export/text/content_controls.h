// How a story meets its content controls: someone else finds and writes them, the story says when they open and close.
#pragma once

#include "export/text/story_state.h"

#include <cstdint>

namespace zk::exp {

/// What a `w:sdt` stands around.
enum class ControlKind { kNone, kCell, kRun, kBlock, kRow };

/// The one content control that is open, or that opens next. Positions are those of the current block.
struct ControlRange {
    ControlKind kind = ControlKind::kNone;
    int tableDepth = 0;      ///< Of the open tables at its `w:sdt`; not compared for a run control.
    std::uint32_t start = 0; ///< 0 when there is nothing to open, and so once it is open.
    std::uint32_t end = 0;   ///< The last position that it covers; kNoPosition when it goes on in the next block.
    bool open = false;
    std::uint16_t fieldId = 0; ///< Of the host field that stands for it.
};

/// The content controls of one story.
class ContentControlOutput {
public:
    virtual ~ContentControlOutput() = default;

    const ControlRange& Range() const { return range_; }

    /// Prepares the first control of a block, whose table model is built. False when the control that is still open
    /// from the previous block cannot go on; it is then ended.
    virtual bool ExportContentControlAt() = 0;

    /// Appends the prepared control's `w:sdt` and returns its `w:sdtContent`.
    virtual CQevDomNode BeginContentControlOutput(CQevDomNode parent) = 0;

    /// The open control is complete; prepares the block's next one.
    virtual void EndContentControlOutput() = 0;

protected:
    ControlRange range_;
};

/// Opens and closes the controls around blocks, rows and cells, and moves the story's parent node with them.
class ControlPlacer {
public:
    ControlPlacer(StoryState& state, ContentControlOutput& output) : state_(state), output_(output) {}

    void BeginBlock();

    /// Opens a control of this kind that starts at the story's position and table depth.
    void OpenHere(ControlKind kind);

    /// Closes a control of this kind that is open at the story's table depth.
    void Close(ControlKind kind);

    /// Closes a block control at the story's table depth that ends with the current paragraph.
    void CloseBlockIfEnded();

    /// The same for a control around the table that is complete, while the story is still at that table's depth.
    void CloseAroundTableIfEnded();

    // While the story is between two tables of its table depth, which touch: a block control that would close after
    // the first or open before the second keeps them apart. A row control stands inside the table, around its row.
    bool StandsBetweenTables(std::uint32_t nextFirst) const;
    /// Whether a block control is open around the tables of the story's depth.
    bool HoldsTables() const;

private:
    void Leave();

    StoryState& state_;
    ContentControlOutput& output_;
};

} // namespace zk::exp
