#include "export/marks/mark_list.h"

#include <algorithm>
#include <tuple>

namespace zk::exp {

std::optional<MarkedRange> ReadRange(const EditableRange& record, const StringList& names, std::uint32_t limit,
                                     Budget& budget)
{
    constexpr std::uint64_t kNameCharacterCost = 4;
    if (record.start > record.end)
        return std::nullopt;
    budget.Spend(names.GetAt(record.name).size() * kNameCharacterCost);
    return MarkedRange{.start = std::min(record.start.Get(), limit),
                       .end = std::min(record.end.Get(), limit),
                       .name = std::u16string(names.GetAt(record.name))};
}

void MarkList::Build(std::vector<MarkedRange> ranges)
{
    ranges_ = std::move(ranges);
    std::ranges::sort(ranges_, [](const MarkedRange& a, const MarkedRange& b) {
        return std::tie(a.start, b.end, a.id) < std::tie(b.start, a.end, b.id);
    });

    marks_.clear();
    cursor_ = 0;
    for (std::uint32_t index = 0; index < ranges_.size(); ++index) {
        marks_.push_back({ranges_[index].start, index, false});
        marks_.push_back({ranges_[index].end, index, true});
    }
    // At one position ranges close in the reverse order of their starts, then others start. Those that are empty
    // there end last, and nest, as they can only hold a field that takes no characters.
    std::ranges::sort(marks_, {}, [this](const Mark& mark) {
        enum Group { kCloses, kStarts, kEmptyEnds };
        const Group group = !mark.isEnd ? kStarts : mark.position == ranges_[mark.range].start ? kEmptyEnds : kCloses;
        const std::int64_t rank = mark.range;
        return std::tuple(mark.position, group, group == kStarts ? rank : -rank);
    });
}

void MarkList::Next()
{
    ++cursor_;
    SkipWithdrawn();
}

void MarkList::SkipWithdrawn()
{
    while (cursor_ < marks_.size() && Range().withdrawn)
        ++cursor_;
}

} // namespace zk::exp
