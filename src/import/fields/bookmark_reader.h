// Reads bookmarks, which become host fields or editable ranges.
#pragma once

#include "import/story/story_runs.h"

#include <set>
#include <string_view>

namespace zk {

class HostFields;
class SaxCore;
class StoryBuilder;
struct ImportOptions;
struct PendingBookmark;
struct StoryState;

class BookmarkReader {
public:
    BookmarkReader(const SaxCore& sax, const ImportOptions& options, StoryState& story, StoryBuilder& builder,
                   HostFields& hostFields)
        : sax_(sax), options_(options), story_(story), builder_(builder), hostFields_(hostFields)
    {
    }

    // Start handlers.
    void OnBookmarkStart();
    void OnBookmarkEnd();

    /// Removes the markers that the story ends with, so that another can stand there. Their bookmarks become ranges,
    /// even empty ones, for a host that takes ranges.
    void GiveUpPlace();

    /// At the end of a story, before its final paragraph unless that is written already.
    void FlushBookmarks();

private:
    bool BecomesRange(const PendingBookmark& bookmark) const;
    /// As a marker or as a range.
    bool ReachesHost() const;
    bool WantsRanges() const;
    /// The field that the story ends with, closed; 0 for none.
    FieldId LastClosedField() const;
    bool IsColumnBookmark() const;

    /// 0 when the bookmark gets none.
    FieldId AddMarker(std::u16string_view name);

    const SaxCore& sax_;
    const ImportOptions& options_;
    StoryState& story_;
    StoryBuilder& builder_;
    HostFields& hostFields_;
    std::set<FieldId> displaced_; ///< The markers that gave up their place.
};

} // namespace zk
