// The bookmarks of the story being read, which wait for its end to be settled.
#pragma once

#include "import/story/mark_log.h"
#include "import/story/story_runs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk {

struct PendingBookmark {
    std::u16string name;
    std::int32_t id = 0;
    std::uint32_t start = 0;          ///< The length of the text when it began.
    std::optional<std::uint32_t> end; ///< Likewise; nothing while it is open.
    FieldId field = 0;                ///< The host field that marks its start, if any.
    FieldId openField = 0;            ///< The host field inside which it began, if any.
    /// The form field of its name that begins where it does, which took its marker.
    FieldId formField = 0;
    bool repeatsFormField = false; ///< It ends where that field ends, so it only repeats the field's name.
};

class PendingBookmarks {
public:
    bool Contains(std::int32_t id) const { return indexes_.contains(id); }

    /// Null for an unknown id.
    const PendingBookmark* Find(std::int32_t id) const;

    /// It starts at the present end of the text, and its id is new.
    void Add(PendingBookmark bookmark);

    /// Ends the bookmark, or moves its end. An unknown id is ignored. `lastField` is the field that the text ends with,
    /// closed; 0 for none.
    void End(std::int32_t id, std::uint32_t textLength, FieldId lastField);

    /// Tells the open bookmarks that begin here and bear the name of the form field that begins here, and takes their
    /// markers, which it gives: 0 for one that has none. ASCII letter case is ignored.
    std::vector<FieldId> NameFormField(std::u16string_view name, FieldId field, std::uint32_t textLength);

    /// A bookmark goes when it starts inside the deleted text or loses all of its own.
    void OnTextDeleted(const TextDeletion& deletion);

    /// Gives them up, in the order of their starts.
    std::vector<PendingBookmark> Take();

private:
    std::vector<std::optional<PendingBookmark>> bookmarks_; ///< A deleted one leaves its place empty.
    std::unordered_map<std::int32_t, std::size_t> indexes_;
    MarkLog log_;
};

} // namespace zk
