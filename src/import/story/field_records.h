// The records of a story's host fields: everything about a field but the text that it covers.
#pragma once

#include "import/story/story_runs.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk {

struct FieldRecord {
    FieldKind kind = FieldKind::kNone;
    std::uint32_t value = 0;
    std::u16string data; ///< As it is stored, so with its terminators.

    /// A record whose data is one terminated text: a link's target or a bookmark's name.
    static FieldRecord WithText(FieldKind kind, std::u16string_view text);
};

class FieldRecordList {
public:
    /// When the id has a record already, that one stays.
    void FindOrAppend(FieldId id, FieldRecord record);

    void RemoveId(FieldId id);

    /// The first bookmark with this name, whatever the case of A to Z; 0 when there is none.
    FieldId FindBookmark(std::u16string_view name) const;

    /// Gives the fields the ids 1, 2, 3... in the order of their runs, and gives up their records in that order.
    /// A field that comes again after a gap counts as another one, whose record is of kind kNone.
    std::vector<FieldRecord> RenumberFields(std::span<StoryRun> runs);

private:
    using BookmarkIndex = std::multimap<std::u16string, FieldId>;

    struct Entry {
        FieldRecord record;
        BookmarkIndex::iterator bookmark; ///< Valid for a bookmark only.
    };

    std::unordered_map<FieldId, Entry> entries_;
    BookmarkIndex bookmarks_; ///< By lower-case name.
};

} // namespace zk
