#include "core/stream/host_block.h"

#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

template <class Format>
const Format& AtIndex(const std::vector<Format>& formats, std::uint16_t index)
{
    Require(index >= 1 && index <= formats.size(), ErrBadInput);
    return formats[index - 1];
}

void Increment(U16& position)
{
    position = Narrow<std::uint16_t>(position + 1);
}

/// Of stretches that follow each other, the first that reaches `position` grows by one and the later ones move.
/// False when none reaches it.
template <class Stretch>
bool GrowStretchAt(std::vector<Stretch>& stretches, std::uint32_t position)
{
    bool found = false;
    for (Stretch& stretch : stretches) {
        if (found)
            Increment(stretch.first);
        found = found || stretch.last >= position;
        if (found)
            Increment(stretch.last);
    }
    return found;
}

void GrowTableAt(HostTable& table, std::uint32_t position)
{
    if (table.cells.empty())
        return;
    const bool liesBehind = position < table.cells.front().first;
    GrowStretchAt(table.cells, liesBehind ? 0 : position);
    if (liesBehind)
        Increment(table.cells.front().first);
}

void GrowRunAt(std::vector<HostRun>& runs, std::uint32_t position)
{
    auto run = std::ranges::find_if(runs, [position](const HostRun& candidate) {
        return candidate.length != 0 && std::uint32_t{candidate.first} + candidate.length > position;
    });
    if (run != runs.end()) {
        Increment(run->length);
        while (++run != runs.end())
            Increment(run->first);
    } else if (runs.back().fieldId == 0) {
        Increment(runs.back().length);
    } else {
        HostRun outsideField = runs.back();
        outsideField.first = Narrow<std::uint16_t>(position);
        outsideField.length = 1;
        outsideField.fieldId = 0;
        outsideField.fieldSubKind = 0;
        outsideField.fieldKind = FieldKind::kNone;
        runs.push_back(outsideField);
    }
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

const HostCellFormat& HostBlock::FormatOf(const HostCell& cell) const
{
    return AtIndex(cellFormats, cell.format);
}

void HostBlock::InsertObjectCharacter(std::uint32_t position, InlineObject object)
{
    Require(text.size() + 1 < kMaxBlockPosition && !runs.empty() && !paragraphs.empty(), ErrInternal);
    position = std::clamp(position, 1u, static_cast<std::uint32_t>(text.size() + 1));

    GrowRunAt(runs, position);
    if (!GrowStretchAt(paragraphs, position))
        Increment(paragraphs.back().last);
    GrowStretchAt(sectionSpans, position);
    for (std::vector<HostTable>* list : {&firstTables, &secondTables, &tables}) {
        for (HostTable& table : *list)
            GrowTableAt(table, position);
    }
    for (std::vector<EditableRange>* list : {&editableRanges, &permissionRanges}) {
        for (EditableRange& range : *list)
            ShiftForInsertion(range, position);
    }
    for (AnchoredObject& anchored : anchoredObjects) {
        if (anchored.head.anchorPosition > position)
            Increment(anchored.head.anchorPosition);
    }

    const auto character = text.insert(text.begin() + (position - 1), kObjectCharacter);
    const auto objectsBefore = std::min(std::count(text.begin(), character, kObjectCharacter), std::ssize(objects));
    objects.insert(objects.begin() + objectsBefore, std::move(object));
    tails.Set(BlockPart::kObjectEntries);
}

std::uint16_t HostBlock::RemapStringIndex(const StringList& source, std::uint32_t id)
{
    return Narrow<std::uint16_t>(strings.FindOrAddFrom(source, id));
}

} // namespace zk
