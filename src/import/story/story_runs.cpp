/*
 * Keeps the formatted runs of a story in one list, each starting where the one before it ended.
 * Adding and removing work on the end of the list; changes further in mark entries as pending, and
 * SettleFrom joins or erases them in a single pass. Each entry holds one use of its font in
 * fontUses_, so whatever adds, splits, joins or removes an entry must adjust that count.
 */
#include "import/story/story_runs.h"

#include "core/values/color.h"
#include "import/story/text_deletion.h"

#include <algorithm>
#include <utility>

namespace zk {

bool StoryRuns::Add(const StoryRunFormat& format, std::uint32_t end)
{
    // A marker ends one before its start, so the run after it starts at the same place: after text
    // from 1 to 5, a marker with end 5 gets start 6 and length 0, and text up to 8 then gets start
    // 6 and length 3.
    const std::uint32_t start = entries_.empty() ? 1 : entries_.back().run.End() + 1;
    const std::uint32_t length = end + 1 - start;
    if (!entries_.empty() && entries_.back().run.format == format) {
        entries_.back().run.length += length;
        return false;
    }
    if (entries_.empty())
        openingFormat_ = format;
    entries_.push_back({{start, length, format}, nextSerial_++});
    fontUses_.Retain(format.font);
    NoteField(entries_.back());
    return true;
}

void StoryRuns::RemoveLast()
{
    if (entries_.empty())
        return;
    fontUses_.Release(entries_.back().run.format.font);
    entries_.pop_back();
}

void StoryRuns::SetLastField(FieldMark field)
{
    if (entries_.empty())
        return;
    entries_.back().run.format.field = field;
    entries_.back().pending = Pending::kNothing;
    NoteField(entries_.back());
}

void StoryRuns::DropTrailingEmptyRuns()
{
    while (!entries_.empty() && entries_.back().run.length == 0 && !entries_.back().run.format.field)
        RemoveLast();
}

void StoryRuns::MergeLastRuns()
{
    if (entries_.size() < 2)
        return;
    StoryRun& later = entries_.back().run;
    StoryRun& earlier = entries_[entries_.size() - 2].run;
    if (!later.format.field || later.format.field.id != earlier.format.field.id)
        return;
    earlier.length += later.length;
    // The swap puts the earlier format into the entry that goes, so RemoveLast releases the font
    // that is really given up.
    std::swap(earlier.format, later.format);
    RemoveLast();
}

void StoryRuns::RemoveField(FieldId id, bool dropEmpty)
{
    const auto serials = fieldSerials_.extract(id);
    if (!serials)
        return;

    std::vector<std::size_t> carriers;
    // Serials never fall along the list, so a binary search finds the first candidate. Runs of
    // other fields may lie between the first and last serial, hence the check of the id.
    auto entry = std::ranges::lower_bound(entries_, serials.mapped().first, {}, &Entry::serial);
    for (; entry != entries_.end() && entry->serial <= serials.mapped().last; ++entry) {
        if (entry->run.format.field.id == id)
            carriers.push_back(entry - entries_.begin());
    }
    if (carriers.empty())
        return;

    const bool reachesEnd = carriers.back() + 1 == entries_.size();
    const bool isBookmark = entries_[carriers.front()].run.format.field.kind == FieldKind::kBookmark;
    // Erasing takes effect only on a run of length 0; a run with text loses its field and stays.
    const bool erase = carriers.size() == 1 && (dropEmpty || (reachesEnd && isBookmark));
    for (const std::size_t index : carriers) {
        entries_[index].run.format.field = {};
        entries_[index].pending = erase ? Pending::kErase : Pending::kJoin;
    }
    // The readers look at the last run, so it may not wait.
    if (reachesEnd)
        SettleFrom(carriers.front());
}

void StoryRuns::SetWhiteTextInRange(TextRange range)
{
    if (range.last < range.first)
        return;
    for (std::size_t index = FirstEndingFrom(range.first); index < entries_.size(); ++index) {
        // This is a copy, as SplitBefore inserts into entries_ and could leave a reference
        // dangling.
        const StoryRun run = entries_[index].run;
        if (run.start > range.last)
            break;
        if (run.format.textColor != kHostAutoColor || run.format.backgroundColor != kHostNoColor)
            continue;
        // White from 4 to 6 in a run from 1 to 10 splits it into 1 to 3, 4 to 6 and 7 to 10; index
        // moves on to the middle part, which alone turns white.
        if (run.start < range.first)
            SplitBefore(index++, range.first);
        if (run.End() > range.last)
            SplitBefore(index, range.last + 1);
        entries_[index].run.format.textColor = kWhite;
        entries_[index].pending = std::max(entries_[index].pending, Pending::kJoin);
    }
}

void StoryRuns::OnTextDeleted(const TextDeletion& deletion)
{
    // A marker at the first deleted position ends before it.
    const std::size_t first = FirstEndingFrom(deletion.First() - 1);
    for (std::size_t index = first; index < entries_.size(); ++index) {
        StoryRun& run = entries_[index].run;
        // With 4 to 6 deleted, a run from 5 to 8 gets start 4 and length 2. A marker has no text
        // to lose, so it goes only when the character it stands before goes.
        const std::uint32_t start = deletion.MapStart(run.start);
        const std::uint32_t length = deletion.MapEnd(run.End()) + 1 - start;
        if (run.length == 0 ? deletion.Find(run.start) != nullptr : length == 0)
            entries_[index].pending = Pending::kErase;
        run.start = start;
        run.length = length;
    }
    SettleFrom(first);
}

std::vector<StoryRun> StoryRuns::Finish()
{
    SettleFrom(0);
    std::vector<StoryRun> runs = RemoveEmptyRuns(entries_);
    // The only run of an empty story may have been a marker that was given up after the story was closed.
    if (runs.empty() && openingFormat_)
        runs.emplace_back(StoryRun{.format = *openingFormat_}).format.field = {};
    *this = {};
    return runs;
}

std::vector<StoryRun> StoryRuns::RemoveEmptyRuns(std::span<const Entry> entries)
{
    std::vector<StoryRun> runs;
    runs.reserve(entries.size());
    for (const Entry& entry : entries) {
        // The host takes one marker at a place.
        const bool followsMarker = !runs.empty() && runs.back().length == 0;
        if (entry.run.length != 0 || (entry.run.format.field && !followsMarker))
            runs.push_back(entry.run);
    }
    // Entries that are all empty and unmarked still give one run, so that the story keeps a
    // format.
    if (runs.empty() && !entries.empty())
        runs.push_back(entries.back().run);
    return runs;
}

void StoryRuns::NoteField(const Entry& entry)
{
    if (const FieldMark field = entry.run.format.field)
        fieldSerials_.try_emplace(field.id, SerialRange{entry.serial, entry.serial}).first->second.last = entry.serial;
}

std::size_t StoryRuns::FirstEndingFrom(std::uint32_t position) const
{
    const auto endsBefore = [position](const Entry& entry) { return entry.run.End() < position; };
    return std::ranges::partition_point(entries_, endsBefore) - entries_.begin();
}

// The position must lie inside the run, past its start. Both halves keep the serial, so the
// field's serial range still covers them.
void StoryRuns::SplitBefore(std::size_t index, std::uint32_t position)
{
    Entry rest = entries_[index];
    const std::uint32_t kept = position - rest.run.start;
    rest.run.start = position;
    rest.run.length -= kept;
    entries_.insert(entries_.begin() + index + 1, rest);
    entries_[index].run.length = kept;
    fontUses_.Retain(rest.run.format.font);
}

// Compacts the list in place: settled is the next slot to fill and never passes index. An
// unchanged run may join only right after a changed one. With equal formats, text of length 5, an
// erased marker and text of length 3 become one run of 8.
void StoryRuns::SettleFrom(std::size_t index)
{
    std::size_t settled = index;
    bool followsChange = false;
    for (; index < entries_.size(); ++index) {
        const Entry entry = entries_[index];
        const bool changed = entry.pending != Pending::kNothing;
        const bool mayJoin = changed || followsChange;
        followsChange = changed;
        if (entry.pending == Pending::kErase && entry.run.length == 0) {
            fontUses_.Release(entry.run.format.font);
        } else if (mayJoin && settled > 0 && entries_[settled - 1].run.format == entry.run.format) {
            entries_[settled - 1].run.length += entry.run.length;
            fontUses_.Release(entry.run.format.font);
        } else {
            entries_[settled++] = {entry.run, entry.serial};
        }
    }
    entries_.resize(settled);
}

} // namespace zk
