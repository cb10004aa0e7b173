// The starts and ends of a story's ranges, in the order in which they are written.
#pragma once

#include "core/budget.h"
#include "export/text/story_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zk::exp {

/// A bookmark or a range permission. Its ends are story positions.
struct MarkedRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint32_t id = 0;
    std::u16string name; ///< Of the bookmark or the editor.
    int tableDepth = 0;  ///< At which a bookmark's start was written.
    bool withdrawn = false;
};

/// Without an id. Ends beyond `limit` are moved there. A name that is not among `names` is none, which makes a
/// bookmark without a name and a permission for everyone. Nothing for a record that ends before it starts: a host
/// may hold one after an edit, and the rest of the document is still to be saved.
std::optional<MarkedRange> ReadRange(const EditableRange& record, const StringList& names, std::uint32_t limit,
                                     Budget& budget);

class MarkList {
public:
    /// At one position ranges end before others start, and they nest wherever they do not cross.
    void Build(std::vector<MarkedRange> ranges);

    /// Of the current mark; kNoPosition when none is left.
    std::uint32_t Position() const { return cursor_ < marks_.size() ? marks_[cursor_].position : kNoPosition; }

    // These need a current mark.
    bool IsEnd() const { return marks_[cursor_].isEnd; }
    bool IsOfEmptyRange() const { return ranges_[marks_[cursor_].range].start == ranges_[marks_[cursor_].range].end; }
    MarkedRange& Range() { return ranges_[marks_[cursor_].range]; }
    void Next();

    /// Offers each range that is still to start before `limit`; one that `take` takes loses its marks.
    template <class Take>
    void Withdraw(std::uint32_t limit, Take take)
    {
        for (std::size_t index = cursor_; index < marks_.size() && marks_[index].position < limit; ++index) {
            MarkedRange& range = ranges_[marks_[index].range];
            if (!marks_[index].isEnd && !range.withdrawn)
                range.withdrawn = take(range);
        }
        SkipWithdrawn();
    }

private:
    struct Mark {
        std::uint32_t position = 0;
        std::uint32_t range = 0;
        bool isEnd = false;
    };

    void SkipWithdrawn();

    std::vector<MarkedRange> ranges_;
    std::vector<Mark> marks_;
    std::size_t cursor_ = 0;
};

} // namespace zk::exp
