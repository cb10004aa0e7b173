// Counts the items of one list, level by level, as its paragraphs go by.
#pragma once

#include "import/lists/list_definitions.h"

namespace zk {

/// For each paragraph: Enter, perhaps StartAt, then Resume, perhaps Count, and Leave.
class ListCounter {
public:
    explicit ListCounter(const std::array<std::int32_t, kListLevelCount>& starts);

    /// Levels that the paragraph skips count as used once. `list` says which of them restart.
    void Enter(std::size_t index, const AbstractNumRecord& list);

    /// The level's next item gets this number.
    void StartAt(std::size_t index, std::int32_t start);

    /// Whether the level starts again, at `start`, because of the higher items since its last one.
    bool Resume(std::size_t index, bool numbered, std::int32_t restartAfter, std::int32_t start);

    /// The item's number. An item that shows none does not begin the count.
    std::int64_t Count(std::size_t index, bool showsNumber);

    /// Tells the deeper levels that a higher item has come.
    void Leave(std::size_t index);

    /// The level with which a num last replaced this one, unless a higher item has come since.
    const ListLevel*& OverrideInUse(std::size_t index) { return levels_[index].overrideInUse; }

private:
    struct Level {
        std::int64_t counter = 1;
        bool started = false;
        bool usedImplicitly = false;
        std::int32_t highestSince = 0; ///< The highest level, from 1, that had an item since this one; 0 for none.
        const ListLevel* overrideInUse = nullptr;
    };

    std::array<Level, kListLevelCount> levels_;
    std::optional<std::size_t> lastLevel_;
    std::size_t deepestNumbered_ = 0;
};

/// The host numbers a run of consecutive items by itself, from the number that each of them carries.
class ListContinuation {
public:
    /// Gives a numbered label its run's first number and says whether it continues or restarts.
    void Continue(HostListAttributes& label, std::size_t index, std::int32_t abstractId);

private:
    struct Run {
        std::optional<std::int32_t> abstractId;
        std::uint16_t first = 0;
        std::uint16_t last = 0; ///< 0 once a higher item has ended the run.
    };

    std::array<PerListKind<Run>, kListLevelCount> runs_;
};

} // namespace zk
