/*
 * Turns one story, whose paragraphs and runs are numbered through the whole text, into host blocks
 * that count from 1 again: a series of them, or a single truncated one. Each cut sets `base_` and
 * `cut_`; the taking methods then copy what lies between the two and convert its positions.
 * Cursors and lists of divided items carry over from block to block, so that whatever crosses a
 * cut is taken up again by the next one. Blocks must therefore be assembled in story order, and an
 * assembler serves for one build.
 */
#include "import/story/block_assembler.h"

#include "core/narrow.h"
#include "drawing/model/object_record_writer.h"
#include "import/state/imported_document.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>
#include <utility>

namespace zk {
namespace {

/// Copies the formats that a block uses out of the story's table. Those that are foreseen keep their order; the others
/// follow in the order in which they are asked for.
template <class Format>
class FormatSelection {
public:
    FormatSelection(const FormatTable<Format>& all, std::vector<Format>& selected) : all_(all), selected_(selected) {}

    // Only collects the indexes; nothing is copied before the first IndexOf. The set is sorted and
    // free of duplicates, so 7, 3, 7 puts story format 3 at 1 and 7 at 2.
    template <class Items, class GetIndex>
    void Foresee(const Items& items, GetIndex indexOf)
    {
        for (const auto& item : items)
            foreseen_.insert(std::invoke(indexOf, item));
    }

    // Gives a 1-based index into the block's table. Foreseen formats go in first, whichever one is
    // asked for, so Foresee has to precede the first call.
    std::uint16_t IndexOf(std::uint32_t storyIndex)
    {
        for (const std::uint32_t foreseen : foreseen_)
            Select(foreseen);
        foreseen_.clear();
        return Select(storyIndex);
    }

private:
    std::uint16_t Select(std::uint32_t storyIndex)
    {
        // A new map entry starts at 0, which is no valid index and so marks a format that is yet
        // to be copied.
        std::uint16_t& index = indexes_[storyIndex];
        if (index == 0) {
            selected_.push_back(all_.At(storyIndex));
            index = Narrow<std::uint16_t>(selected_.size());
        }
        return index;
    }

    const FormatTable<Format>& all_;
    std::vector<Format>& selected_;
    std::set<std::uint32_t> foreseen_;
    std::unordered_map<std::uint32_t, std::uint16_t> indexes_;
};

/// The entries from `next` on that begin in the block. `next` moves behind them.
template <class Item, class Predicate>
std::span<const Item> TakeWhile(const std::vector<Item>& items, std::size_t& next, Predicate beginsInBlock)
{
    // The items must be in order of their start, since the search stops at the first that begins
    // later. The span points into the vector, which must not grow while the span is in use.
    const std::size_t first = next;
    while (next < items.size() && beginsInBlock(items[next]))
        ++next;
    return std::span(items).subspan(first, next - first);
}

HostParagraph MakeParagraph(std::uint16_t format, std::uint16_t first, std::uint16_t last, std::uint16_t style)
{
    return {{.format = format, .first = first, .last = last}, {.style = style}};
}

/// The ids of a story with very many fields start over. They stay distinct within a block, whose runs are fewer.
std::uint16_t HostFieldId(FieldId id)
{
    constexpr FieldId kIdCount = 0xFFFF;
    // Ids 1 to 65535 stay as they are and 65536 becomes 1 again; the wrap never yields 0, which
    // means no field.
    return id == 0 ? 0 : static_cast<std::uint16_t>((id - 1) % kIdCount + 1);
}

HostRun MakeRun(const StoryRunFormat& format, std::uint16_t font)
{
    HostRun run;
    run.font = font;
    run.baselineOffset = format.baselineOffset;
    run.textColor = format.textColor;
    run.backgroundColor = format.backgroundColor;
    run.fieldId = HostFieldId(format.field.id);
    run.fieldSubKind = format.field.subKind;
    run.fieldKind = format.field.kind;
    run.style = format.style;
    run.flags.Set(HostRunFlag::kNoProofing, format.noProofing);
    run.language = format.language;
    return run;
}

/// What a block takes, here and when it is shown or exported. Its objects pay for themselves.
std::uint64_t CostOf(const HostBlock& block)
{
    constexpr std::uint64_t kBlockCost = 4096;
    constexpr std::uint64_t kParagraphCost = 512;
    constexpr std::uint64_t kRunCost = 128;
    constexpr std::uint64_t kTableCost = 512;
    constexpr std::uint64_t kCellCost = 256;

    std::uint64_t cost = kBlockCost + block.text.size() * sizeof(char16_t) + block.strings.SerializedSize();
    cost += block.paragraphs.size() * kParagraphCost + block.runs.size() * kRunCost;
    for (const HostField& field : block.fields)
        cost += field.data.size() * sizeof(char16_t);
    // By now the names are indexes into the block's own strings, so the cost can be taken only
    // once the block is filled.
    for (const EditableRange& range : block.permissionRanges)
        cost += sizeof(range) + block.strings.GetAt(range.name).size();
    for (const HostTableRecord& table : block.tables)
        cost += kTableCost + table.cells.size() * kCellCost;
    return cost;
}

} // namespace

BlockList BlockAssembler::BuildBlocks()
{
    BlockList blocks;
    for (const StoryCut cut : FindCuts(story_)) {
        std::shared_ptr<TBlock> block = AssembleTextBlock(cut, {});
        block->firstOffset = blocks.empty() ? 0 : blocks.back()->EndOffset();
        // The added mark is the block's last character. The ranges already carry the shifts of
        // earlier marks, so they are compared in the same numbering as this offset.
        if (cut.hard)
            MovePastAddedMark(block->EndOffset() - 1);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// With the mark at offset 100, a range from 40 to 100 stays, 100 to 120 becomes 101 to 121, and 90
// to 110 becomes 90 to 111.
void BlockAssembler::MovePastAddedMark(std::uint32_t mark)
{
    // The mark closes the block before the cut: a range that ends at the cut ends before it, one that starts there
    // starts after it, and only one that crosses the cut takes it in.
    for (EditableRange& range : story_.editableRanges) {
        const bool after = range.start >= mark;
        range.start = range.start + (after ? 1 : 0);
        // `after` also moves the end of an empty range at the mark; the test of the end alone
        // would leave it before its start.
        range.end = range.end + (after || range.end > mark ? 1 : 0);
    }
}

std::shared_ptr<TBlock> BlockAssembler::BuildTruncatedBlock()
{
    StoryCut cut = Truncate(story_);
    if (cut.end == 0) {
        // Not even the first paragraph fits: it stays as an empty one.
        HostParagraphFormat format = story_.paragraphFormats.At(story_.paragraphs.front().format);
        format.label = {};
        Story empty;
        empty.text = kStoryEndMark;
        empty.paragraphs = {{1, 1, empty.paragraphFormats.FindOrAdd(format), story_.paragraphs.front().style}};
        empty.runs = {{1, 0, story_.runs.front().format}};
        // The new story has no field records, so an id kept from the old run would index past them
        // in MoveFieldRecords.
        empty.runs.front().format.field = {};
        // The run's font is an index into this table. Whatever the new story needs has to be taken
        // before the old one is replaced.
        empty.fonts = std::move(story_.fonts);
        story_ = std::move(empty);
        cut.end = 1;
    }
    // A range that reaches past the cut is dropped whole, not shortened.
    std::erase_if(story_.editableRanges, [cut](const EditableRange& range) { return range.end > cut.end; });
    return AssembleTextBlock(cut, story_.editableRanges);
}

std::shared_ptr<TBlock> BlockAssembler::AssembleTextBlock(StoryCut cut, std::span<const EditableRange> ranges)
{
    // The previous cut's end becomes the base: after cuts at 100 and 250, the second block holds
    // characters 101 to 250.
    base_ = std::exchange(cut_, cut).end;
    auto block = std::make_shared<TBlock>();
    HostBlock& content = block->content;
    // The text has to come before the paragraphs, as TakeParagraphs places the closing paragraph
    // by its length.
    TakeText(content);
    TakeRuns(content);
    TakeSectionSpans(content);
    TakeTables(content);

    // The order of the rest is the order of the block's strings.
    TakeParagraphs(content);
    for (EditableRange range : ranges) {
        range.name = content.RemapStringIndex(story_.rangeNames, range.name);
        content.editableRanges.push_back(range);
    }
    SplitRangePermissions(content);
    TakeObjects(*block);
    document_.budget.Spend(CostOf(content));
    return block;
}

std::uint16_t BlockAssembler::FirstInBlock(std::uint32_t first) const
{
    // What began in an earlier block begins at 1 here: with a base of 100, 80 gives 1 and 130
    // gives 30.
    return Narrow<std::uint16_t>(std::max(first, base_ + 1) - base_);
}

std::uint16_t BlockAssembler::LastInBlock(std::uint32_t last) const
{
    // What reaches a hard cut also takes in the mark added there. With a base of 100 and a cut at
    // 250, a last position of 300 gives 151 if the cut is hard and 150 if not. One before the base
    // gives 0, which together with a first position of 1 makes an empty extent.
    const std::uint32_t addedMark = cut_.hard && last >= cut_.end ? 1 : 0;
    return Narrow<std::uint16_t>(std::clamp(last, base_, cut_.end) - base_ + addedMark);
}

void BlockAssembler::TakeText(HostBlock& block) const
{
    // The last block's text leaves out the story's end mark, though positions still count it:
    // characters 251 to 300 give a text of 49, and the last paragraph ends at 50.
    block.text.assign(story_.text, base_, cut_.end - base_ - (IsLast() ? 1 : 0));
    if (cut_.hard)
        block.text += kParagraphMark;
}

void BlockAssembler::TakeParagraphs(HostBlock& block)
{
    const auto paragraphs = TakeWhile(story_.paragraphs, nextParagraph_,
                                      [this](const StoryParagraph& paragraph) { return paragraph.first <= cut_.end; });
    const StoryParagraph& last = paragraphs.back();
    // Only the last paragraph taken can cross the cut. Stepping back lets the next block take it
    // again for its remainder.
    if (last.last > cut_.end)
        --nextParagraph_;

    FormatSelection formats(story_.paragraphFormats, block.paragraphFormats);
    // Earlier blocks number their formats by first use instead of in the order of the story's
    // table.
    if (IsLast())
        formats.Foresee(paragraphs, &StoryParagraph::format);
    block.paragraphs.reserve(paragraphs.size() + 1);
    for (const StoryParagraph& paragraph : paragraphs) {
        block.paragraphs.push_back(MakeParagraph(formats.IndexOf(paragraph.format), FirstInBlock(paragraph.first),
                                                 LastInBlock(paragraph.last), paragraph.style));
    }
    if (!IsLast()) {
        FormatTable<HostParagraphFormat>& all = story_.paragraphFormats;
        const std::uint16_t format = formats.IndexOf(all.FindOrAdd(ClosingFormat(all.At(last.format))));
        // The closing paragraph is empty and stands just behind the text: after 150 characters it
        // is at 151.
        const auto position = Narrow<std::uint16_t>(block.text.size() + 1);
        block.paragraphs.push_back(MakeParagraph(format, position, position, last.style));
    }

    // This waits until the closing format has joined and handles each format once; a second
    // remapping would take the block's own indexes for those of the document's names.
    for (HostParagraphFormat& format : block.paragraphFormats) {
        for (const auto id : kListLabelStringIds)
            format.label.*id = block.RemapStringIndex(document_.names, format.label.*id);
    }
}

void BlockAssembler::TakeRuns(HostBlock& block)
{
    // A marker at the cut stays with the text that it stands before.
    const auto runs = TakeWhile(story_.runs, nextRun_, [this](const StoryRun& run) { return run.start <= cut_.end; });
    Require(!runs.empty(), ErrInternal);
    if (runs.back().End() > cut_.end)
        --nextRun_;

    FormatSelection fonts(story_.fonts, block.fonts);
    if (IsLast())
        fonts.Foresee(runs, [](const StoryRun& run) { return run.format.font; });
    block.runs.reserve(runs.size());
    for (const StoryRun& run : runs) {
        HostRun& hostRun = block.runs.emplace_back(MakeRun(run.format, fonts.IndexOf(run.format.font)));
        hostRun.first = FirstInBlock(run.start);
        // With a base of 100 and a hard cut at 250, a run from 240 to 260 starts at 140 and ends
        // at 151, a length of 12 that includes the added mark. An empty run keeps length 0.
        hostRun.length = Narrow<std::uint16_t>(LastInBlock(run.End()) + 1 - hostRun.first);
    }
    MoveFieldRecords(block, runs);
}

// Copies the records, as a field that goes on in the next block needs its record there too;
// `previous` starts at 0 for each block for the same reason.
void BlockAssembler::MoveFieldRecords(HostBlock& block, std::span<const StoryRun> runs) const
{
    FieldId previous = 0;
    for (const StoryRun& run : runs) {
        const FieldId id = run.format.field.id;
        // The exchange comes first so that a run outside any field also ends a stretch: ids 3, 3,
        // 0, 3 give two records for field 3.
        if (std::exchange(previous, id) == id || id == 0)
            continue;
        if (const FieldRecord& record = story_.fields[id - 1]; record.kind != FieldKind::kNone)
            block.fields.push_back({HostFieldId(id), record.kind, record.value, record.data});
    }
}

void BlockAssembler::TakeSectionSpans(HostBlock& block)
{
    const std::vector<StorySection>& sections = story_.sections;
    for (; nextSection_ < sections.size() && (IsLast() || sections[nextSection_].first <= cut_.end); ++nextSection_) {
        const StorySection& section = sections[nextSection_];
        const bool isFinal = nextSection_ + 1 == sections.size();
        const std::uint32_t last = isFinal ? story_.paragraphs.back().last : sections[nextSection_ + 1].first - 1;
        // The final section has a span even without a paragraph, or its page and headers would be lost.
        if (last >= section.first || isFinal) {
            block.sectionSpans.push_back({.section = Narrow<std::uint16_t>(section.number),
                                          .first = FirstInBlock(section.first),
                                          .last = LastInBlock(last)});
        }
        // Leaving before the increment keeps the cursor on this section, so the next block gives
        // it another span.
        if (last > cut_.end)
            break;
    }
}

void BlockAssembler::TakeTables(HostBlock& block)
{
    // Emptied before it is filled again below. The tables carried over come first, as they began
    // before those that start in this block.
    std::vector<TableRest> rests = std::exchange(dividedTables_, {});
    const auto beginsInBlock = [this](const StoryTable& table) { return table.First() <= cut_.end; };
    for (const StoryTable& table : TakeWhile(story_.tables, nextTable_, beginsInBlock))
        rests.push_back({&table, 0});

    FormatSelection formats(story_.cellFormats, block.cellFormats);
    if (IsLast()) {
        for (const TableRest rest : rests)
            formats.Foresee(rest.Cells(), &StoryCell::format);
    }
    for (const TableRest rest : rests) {
        const std::size_t cellsPerRow = rest.table->cellsPerRow;
        const std::span<const StoryCell> cells = rest.Cells();
        std::size_t taken = 0;
        // Only whole rows are taken, judged by where the last cell of each row ends.
        while (taken < cells.size() && cells[taken + cellsPerRow - 1].last <= cut_.end)
            taken += cellsPerRow;
        if (taken < cells.size()) {
            // A cut may divide a table only between rows, and behind at least one row of what was
            // left of it.
            Require(taken != 0 && cells[taken].first > cut_.end, ErrInternal);
            // The new start counts from the table's first cell: with 3 cells to a row and two rows
            // taken from the top, the rest begins at cell 6.
            dividedTables_.push_back({rest.table, rest.firstCell + taken});
        }

        HostTableRecord& table = block.tables.emplace_back();
        table.rowCount = Narrow<std::uint16_t>(taken / cellsPerRow);
        table.cellsPerRow = Narrow<std::uint16_t>(cellsPerRow);
        table.cells.reserve(taken);
        for (const StoryCell& cell : cells.first(taken)) {
            table.cells.push_back({FirstInBlock(cell.first), LastInBlock(cell.last), cell.x, cell.width,
                                   formats.IndexOf(cell.format), cell.merge, 0});
        }
    }
}

void BlockAssembler::SplitRangePermissions(HostBlock& block)
{
    std::vector<PermissionRange> ranges = std::exchange(dividedPermissions_, {});
    // Permissions use offsets from 0 with an exclusive end, hence `<` here where paragraphs have
    // `<=`: one that starts at the cut belongs to the next block.
    const auto begun = TakeWhile(story_.permissions, nextPermission_,
                                 [this](const PermissionRange& range) { return range.start < cut_.end; });
    ranges.insert(ranges.end(), begun.begin(), begun.end());
    // Every later block may repeat them, so their count is not left for the writer to refuse.
    block.permissionRanges.reserve(Narrow<std::uint16_t>(ranges.size()));

    for (const PermissionRange& range : ranges) {
        // A range that goes on in the next block takes in the mark of a hard cut, so that it reaches the block's end
        // and is joined again on export.
        const bool goesOn = range.end > cut_.end;
        // With a base of 100 and a hard cut at 250, a range from 80 to 300 becomes 0 to 151; one
        // that ends at 250 stops at 150, before the mark.
        const std::uint32_t end = goesOn ? cut_.end + (cut_.hard ? 1 : 0) : range.end;
        block.permissionRanges.push_back(MakeRange(RangeKind::kPermission, std::max(range.start, base_) - base_,
                                                   end - base_,
                                                   block.RemapStringIndex(document_.editors, range.editor)));
        // The range is kept with its story offsets, from which the next block works out its own
        // part.
        if (goesOn)
            dividedPermissions_.push_back(range);
    }
}

void BlockAssembler::TakeObjects(TBlock& block)
{
    const auto objects = TakeWhile(story_.inlineObjects, nextInlineObject_,
                                   [this](const auto& object) { return object->storyPosition <= cut_.end; });
    block.content.objects = objects_.WriteObjectRecords({objects.begin(), objects.end()}, document_.names,
                                                        block.content.strings, &block.drawingsWithText);

    const auto shapes = TakeWhile(story_.drawingObjects, nextDrawingObject_,
                                  [this](const auto& shape) { return shape->place.objectNumber <= cut_.end; });
    block.drawingObjects.assign(shapes.begin(), shapes.end());
    if (base_ != 0) {
        // This changes the shape itself, which the story shares. The cursor has passed it, so its
        // new number is not compared with a later cut.
        for (const std::shared_ptr<CFIShape>& shape : shapes)
            shape->SetObjectNumber(FirstInBlock(shape->place.objectNumber));
    }
}

} // namespace zk
