// The bookmarks of the story being read, which wait for its end to be settled.
#pragma once

#include "import/story/mark_log.h"
#include "import/story/story_runs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zk {

struct PendingBookmark {
    std::u16string name;
    std::int32_t id = 0;
    std::uint32_t start = 0;          ///< The length of the text when it began.
    std::optional<std::uint32_t> end; ///< Likewise; nothing while it is open.
    FieldId field = 0;                ///< The host field that marks its start, if any.
};

class PendingBookmarks {
public:
    bool Contains(std::int32_t id) const { return indexes_.contains(id); }

    /// It starts at the present end of the text, and its id is new.
    void Add(PendingBookmark bookmark);

    /// Ends the bookmark, or moves its end. An unknown id is ignored.
    void End(std::int32_t id, std::uint32_t textLength);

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
