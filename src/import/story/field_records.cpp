/*
 * Keeps field records by id beside an index of bookmark names, and finally hands them over in the
 * order of the story's runs. A bookmark's entry remembers its place in the name index, so removing
 * it leaves others of the same name alone.
 */
#include "import/story/field_records.h"

#include "core/text/ascii.h"

#include <utility>

namespace zk {

FieldRecord FieldRecord::WithText(FieldKind kind, std::u16string_view text)
{
    return {kind, 0, std::u16string(text) + u'\0'};
}

void FieldRecordList::FindOrAppend(FieldId id, FieldRecord record)
{
    if (entries_.contains(id))
        return;
    BookmarkIndex::iterator bookmark;
    // The key stops before the terminator in the data, because FindBookmark looks for a bare name.
    if (record.kind == FieldKind::kBookmark)
        bookmark = bookmarks_.emplace(ToLowerAscii(record.data.c_str()), id);
    entries_.emplace(id, Entry{std::move(record), bookmark});
}

void FieldRecordList::RemoveId(FieldId id)
{
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return;
    if (found->second.record.kind == FieldKind::kBookmark)
        bookmarks_.erase(found->second.bookmark);
    entries_.erase(found);
}

FieldId FieldRecordList::FindBookmark(std::u16string_view name) const
{
    const std::u16string key = ToLowerAscii(name);
    const auto first = bookmarks_.lower_bound(key);
    return !key.empty() && first != bookmarks_.end() && first->first == key ? first->second : 0;
}

std::vector<FieldRecord> FieldRecordList::RenumberFields(std::span<StoryRun> runs)
{
    bookmarks_.clear();
    auto entries = std::exchange(entries_, {});

    std::vector<FieldRecord> records;
    FieldId previous = 0;
    // Runs with the ids 7, 7, 0, 4, 7 get 1, 1, 0, 2, 3. The third record is empty, since the
    // first 7 has already taken its entry out.
    for (StoryRun& run : runs) {
        FieldId& id = run.format.field.id;
        if (id != 0 && id != previous) {
            auto entry = entries.extract(id);
            records.push_back(entry ? std::move(entry.mapped().record) : FieldRecord());
        }
        previous = id;
        if (id != 0)
            id = static_cast<FieldId>(records.size());
    }
    return records;
}

} // namespace zk
