#include "core/stream/host_block.h"

#include "core/narrow.h"
#include "core/stream/insertions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zk {
namespace {

template <class Format>
const Format& AtIndex(const std::vector<Format>& formats, std::uint16_t index)
{
    Require(index >= 1 && index <= formats.size(), ErrBadInput);
    return formats[index - 1];
}

void Advance(U16& position, std::uint32_t count)
{
    position = Narrow<std::uint16_t>(position + count);
}

/// Of stretches that follow each other, the first that reaches an insertion grows by it and the later ones move.
/// `passed` insertions lie before them all. Returns how many no stretch reaches.
template <class Stretch>
std::uint32_t GrowStretches(std::vector<Stretch>& stretches, const Insertions& insertions, std::uint32_t passed = 0)
{
    for (Stretch& stretch : stretches) {
        Advance(stretch.first, passed);
        passed = std::max(passed, insertions.CountUpTo(stretch.last));
        Advance(stretch.last, passed);
    }
    return insertions.Count() - passed;
}

void GrowRuns(std::vector<HostRun>& runs, const Insertions& insertions)
{
    std::uint32_t passed = 0;
    for (HostRun& run : runs) {
        const std::uint32_t reached =
            run.length == 0 ? 0 : insertions.CountBefore(std::uint32_t{run.first} + run.length);
        Advance(run.first, passed);
        if (reached > passed) {
            Advance(run.length, reached - passed);
            passed = reached;
        }
    }
    if (passed == insertions.Count())
        return;

    if (runs.back().fieldId != 0) {
        HostRun outsideField = runs.back();
        outsideField.first = Narrow<std::uint16_t>(insertions.positions[passed] + passed);
        outsideField.length = 0;
        outsideField.fieldId = 0;
        outsideField.fieldSubKind = 0;
        outsideField.fieldKind = FieldKind::kNone;
        runs.push_back(outsideField);
    }
    Advance(runs.back().length, insertions.Count() - passed);
}

void MovePositions(HostBlock& block, const Insertions& insertions)
{
    GrowRuns(block.runs, insertions);
    const std::uint32_t behindParagraphs = GrowStretches(block.paragraphs, insertions);
    Advance(block.paragraphs.back().last, behindParagraphs);
    GrowStretches(block.sectionSpans, insertions);
    for (std::vector<HostTableRecord>* list : {&block.firstTables, &block.secondTables, &block.tables}) {
        for (HostTableRecord& table : *list) {
            if (!table.cells.empty())
                GrowStretches(table.cells, insertions, insertions.CountBefore(table.cells.front().first));
        }
    }
    for (std::vector<EditableRange>* list : {&block.editableRanges, &block.permissionRanges}) {
        for (EditableRange& range : *list)
            insertions.Shift(range);
    }
    for (AnchoredObject& anchored : block.anchoredObjects)
        Advance(anchored.head.anchorPosition, insertions.CountBefore(anchored.head.anchorPosition));
}

/// Keeps the objects in the order of their characters.
void MergeObjects(HostBlock& block, std::vector<ObjectInsertion>& additions)
{
    const std::u16string oldText = std::exchange(block.text, {});
    std::vector<InlineObject> oldObjects = std::exchange(block.objects, {});
    auto nextObject = oldObjects.begin();
    std::size_t copied = 0;
    for (ObjectInsertion& addition : additions) {
        for (; copied + 1 < addition.position; ++copied) {
            block.text += oldText[copied];
            if (oldText[copied] == kObjectCharacter && nextObject != oldObjects.end())
                block.objects.push_back(std::move(*nextObject++));
        }
        block.text += kObjectCharacter;
        block.objects.push_back(std::move(addition.object));
    }
    block.text.append(oldText, copied);
    std::move(nextObject, oldObjects.end(), std::back_inserter(block.objects));
}

} // namespace

const HostFont& HostBlock::FontOf(const HostRun& run) const
{
    return AtIndex(fonts, run.font);
}

const HostParagraphFormat& HostBlock::FormatOf(const HostParagraph& paragraph) const
{
    return AtIndex(paragraphFormats, paragraph.format);
}

const HostCellFormat& HostBlock::FormatOf(const HostTableCell& cell) const
{
    return AtIndex(cellFormats, cell.format);
}

void HostBlock::InsertObjectCharacters(std::vector<ObjectInsertion> additions)
{
    Require(text.size() + additions.size() < kMaxBlockPosition && !runs.empty() && !paragraphs.empty(), ErrInternal);
    std::ranges::stable_sort(additions, {}, &ObjectInsertion::position);
    Insertions insertions;
    for (ObjectInsertion& addition : additions) {
        addition.position = std::clamp(addition.position, 1u, static_cast<std::uint32_t>(text.size() + 1));
        insertions.positions.push_back(addition.position);
    }
    MovePositions(*this, insertions);
    MergeObjects(*this, additions);
    tails.Set(BlockPart::kObjectEntries);
}

std::uint16_t HostBlock::RemapStringIndex(const StringList& source, std::uint32_t id)
{
    return Narrow<std::uint16_t>(strings.FindOrAddFrom(source, id));
}

} // namespace zk
