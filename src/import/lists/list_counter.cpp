/*
 * Counts the paragraphs of a list level by level, and tells the host where a run of labels goes on
 * or starts anew. ListCounter remembers for each level whether it has shown a number, whether it
 * was only passed over, and the highest level left since its last use; Enter and Leave record
 * this, Resume and Count act on it. ListContinuation compares each label with the last one of the
 * same level and kind.
 */
#include "import/lists/list_counter.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zk {

ListCounter::ListCounter(const std::array<std::int32_t, kListLevelCount>& starts)
{
    for (std::size_t index = 0; index < kListLevelCount; ++index)
        levels_[index].counter = starts[index];
}

void ListCounter::Enter(std::size_t index, const AbstractNumRecord& list)
{
    // Visits only the levels jumped over: from level 0 to 3 these are 1 and 2. Going up or staying
    // visits none.
    for (std::size_t skipped = lastLevel_ ? *lastLevel_ + 1 : 0; skipped < index; ++skipped) {
        Level& level = levels_[skipped];
        const ListLevel& definition = list.levels[skipped];
        if (!lastLevel_) {
            level.usedImplicitly = true;
        } else if (definition.restartAfter != 0 && level.highestSince <= definition.restartAfter) {
            level.counter = definition.start;
            // Exceeds any restartAfter, so passing over the level again does not reset it until
            // Leave lowers the value.
            level.highestSince = std::numeric_limits<std::int32_t>::max();
            level.usedImplicitly = true;
        }
    }
    for (std::size_t from = index; from < kListLevelCount; ++from)
        levels_[from].overrideInUse = nullptr;
    lastLevel_ = index;
}

void ListCounter::StartAt(std::size_t index, std::int32_t start)
{
    Level& level = levels_[index];
    level.counter = start;
    level.started = false;
    level.usedImplicitly = false;
}

bool ListCounter::Resume(std::size_t index, bool numbered, std::int32_t restartAfter, std::int32_t start)
{
    Level& level = levels_[index];
    if (level.usedImplicitly) {
        if (numbered) {
            // The implied number counts as used: if the level was passed over at 1, the next Count
            // gives 2. Clearing highestSince prevents a restart that would undo this.
            level.started = true;
            level.highestSince = 0;
        }
        for (std::size_t from = index; from < kListLevelCount; ++from)
            levels_[from].usedImplicitly = false;
    }
    const std::int32_t highest = std::exchange(level.highestSince, 0);
    // Levels count from 1 here, and 0 means that no higher one was left. With restartAfter 1,
    // leaving the first level restarts this one, but leaving the second (2 > 1) does not; with 0
    // nothing does.
    if (highest == 0 || highest > restartAfter)
        return false;
    StartAt(index, start);
    return true;
}

std::int64_t ListCounter::Count(std::size_t index, bool showsNumber)
{
    Level& level = levels_[index];
    // The first number shown is the start value itself. Once started, the level advances even for
    // a paragraph that shows no number.
    if (level.started)
        ++level.counter;
    if (showsNumber) {
        level.started = true;
        deepestNumbered_ = std::max(deepestNumbered_, index);
    }
    return level.counter;
}

void ListCounter::Leave(std::size_t index)
{
    const auto left = static_cast<std::int32_t>(index + 1);
    for (std::size_t deeper = index + 1; deeper <= deepestNumbered_; ++deeper) {
        Level& level = levels_[deeper];
        // Keeps the highest level, which is the smallest number: after 1, leaving level 2 changes
        // nothing.
        level.highestSince = level.highestSince == 0 ? left : std::min(level.highestSince, left);
        level.usedImplicitly = false;
    }
}

void ListContinuation::Continue(HostListAttributes& label, std::size_t index, std::int32_t abstractId)
{
    Run& run = runs_[index][label.kind];
    const bool continues = run.abstractId == abstractId && !label.flags.Has(HostListFlag::kRestart) &&
                           (run.last == 0 || run.last + 1 == label.number);
    if (!continues && run.abstractId)
        label.flags.Set(HostListFlag::kRestart);
    if (!label.flags.Has(HostListFlag::kRestart))
        label.flags.Set(HostListFlag::kContinue);

    // Stores the label's own number before the next line replaces it with the first of its run.
    // For labels 3, 4 and 5, the last is recorded as 5 but handed on as 3.
    run = {abstractId, continues && run.last != 0 ? run.first : label.number.Get(), label.number};
    label.number = run.first;

    for (std::size_t deeper = index + 1; deeper < kListLevelCount; ++deeper) {
        // Dropping the last number lets a deeper level go on with any number. After a break its
        // list is forgotten too, so its next label is not marked as a restart here.
        for (Run& ended : runs_[deeper])
            ended = {.abstractId = continues ? ended.abstractId : std::nullopt};
    }
}

} // namespace zk
