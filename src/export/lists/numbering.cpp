/*
 * Turns the label of one paragraph at a time into a reference to a numbering definition, adding to
 * the model as needed. Bullets are matched by look alone, while numbers also go through a
 * ListTrack, which knows the count and the current num at each depth. Paragraphs must therefore
 * come in the order of the text, with the same counters throughout a story. WriteNumberingPart
 * writes the model as it then stands, so it belongs after all the Build calls.
 */
#include "export/lists/numbering.h"

#include "export/lists/numbering_part.h"
#include "export/parts/package_parts.h"

#include <algorithm>
#include <span>

namespace zk::exp {
namespace {

ListReference Reference(NumId num, const NumberingRequest& request)
{
    return {num, static_cast<std::int32_t>(LevelOf(request.paragraph.label))};
}

} // namespace

std::uint32_t ListTrack::AdvanceListCounter(const NumberingLevel& level)
{
    std::uint32_t& counter = levels_[level.look.level].counters[level.look.kind];
    // Zero means that nothing has been counted yet, so the first paragraph takes the start value.
    counter = level.restart || counter == 0 ? level.start : counter + 1;
    // Deeper levels begin anew after this one. After 1, 2, a, b, the number 3 clears the letters,
    // and the next letter is the start value again.
    for (std::size_t deeper = level.look.level + 1; deeper < kListLevelCount; ++deeper)
        levels_[deeper].counters = {};
    return counter;
}

void ListTrack::Use(std::size_t level, NumId num)
{
    // Going from level 0 straight to level 2 marks level 1. A later paragraph at level 1 then
    // starts a new definition instead of continuing this one.
    for (std::size_t between = lastLevel_ + 1; between < level; ++between)
        levels_[between].skipped = true;
    for (std::size_t from = level; from < kListLevelCount; ++from) {
        levels_[from].skipped = false;
        levels_[from].num = num;
    }
    lastLevel_ = level;
}

void BulletLists::Add(NumId num, const LevelLook& look)
{
    nums_.push_back(num);
    // Several styles may have the same look; emplace keeps the first num for it, and the later
    // ones stay in `nums_` as places for other levels.
    byLook_.emplace(look, num);
}

std::optional<NumId> BulletLists::Find(const LevelLook& look) const
{
    const auto found = byLook_.find(look);
    return found == byLook_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<NumId> BulletLists::DefineWhereFree(const NumberingLevel& level, NumberingModel& model)
{
    // `place` is a reference, so the search resumes where it last stopped and definitions already
    // taken at this depth are not looked at again. It is not moved past the one filled here; the
    // next call does that.
    for (std::size_t& place = takenCounts_[level.look.level]; place < nums_.size(); ++place) {
        AbstractNumbering& definition = model.DefinitionOf(nums_[place]);
        if (!definition.levels[level.look.level].defined) {
            definition.Define(level);
            return byLook_[level.look] = definition.ownNum;
        }
    }
    return std::nullopt;
}

ListReference Numbering::BuildStyleNumbering(const NumberingRequest& request, std::uint32_t styleNumber)
{
    std::optional<NumberingLevel> level = MakeNumberingLevel(request, fonts_, model_.levelTexts);
    // Num 0 stands for no list.
    if (!level)
        return Reference(0, request);
    level->style = styleNumber;
    level->start = 1; // Nothing is counted for a style.
    const NumId num = AddDefinition(*level).ownNum;
    if (level->IsBullet())
        styleBullets_.Add(num, level->look);
    return Reference(num, request);
}

ListReference Numbering::BuildExportNumbering(const NumberingRequest& request, ListCounters& counters)
{
    const std::optional<NumberingLevel> level = MakeNumberingLevel(request, fonts_, model_.levelTexts);
    if (!level)
        return Reference(0, request);
    if (level->IsBullet())
        return Reference(NumForBullet(*level, counters.sharesStyleBullets), request);
    // Outline numbers and other numbers count apart, so a list between two headings does not
    // disturb the headings.
    return Reference(NumForNumber(*level, level->outline ? counters.outlines : counters.others), request);
}

/// The list that has this bullet; else the first that has room for it, or a new one.
NumId Numbering::NumForBullet(const NumberingLevel& level, bool sharesStyleBullets)
{
    const std::array all{&styleBullets_, &storyBullets_};
    const auto candidates = std::span(all).subspan(sharesStyleBullets ? 0 : 1);
    // All candidates are searched for the same look before any definition is given a new level.
    for (const BulletLists* lists : candidates) {
        if (const auto num = lists->Find(level.look))
            return *num;
    }
    for (BulletLists* lists : candidates) {
        if (const auto num = lists->DefineWhereFree(level, model_))
            return *num;
    }
    const NumId num = AddDefinition(level).ownNum;
    storyBullets_.Add(num, level.look);
    return num;
}

NumId Numbering::NumForNumber(NumberingLevel level, ListTrack& track)
{
    const std::size_t depth = level.look.level;
    // Has to come before the choice of a num: a definition made below starts at the number just
    // counted, and RestartList reads the counters too.
    level.start = track.AdvanceListCounter(level);

    std::optional<NumId> num;
    if (track.NumAt(depth) != 0 && !level.restart && !track.WasSkipped(depth))
        num = ContinueList(level, track.NumAt(depth));
    if (!num)
        num = RestartList(level, track);
    track.Use(depth, *num);
    return *num;
}

/// A num of the current one's definition, so that counting goes on. Nothing for another kind of number.
std::optional<NumId> Numbering::ContinueList(const NumberingLevel& level, NumId current)
{
    const NumberingInstance& num = model_.Num(current);
    AbstractNumbering& definition = model_.DefinitionOf(current);
    const NumberingLevel& own = definition.levels[level.look.level];
    // The list has not been this deep yet, so its definition takes the level as it is.
    if (!own.defined) {
        definition.Define(level);
        return definition.ownNum;
    }

    // An override of the current num hides the look of the definition, so it is compared first.
    // Say look A has the definition's own num 1, and look B of the same kind gets num 2 as an
    // override. When A returns, it differs from the override but matches the definition, and the
    // result is num 1 again.
    const NumberingLevel* replacement = num.OverrideAt(level.look.level);
    if (level.look == (replacement ? replacement->look : own.look))
        return current;
    if (level.look == own.look)
        return definition.ownNum;
    if (level.look.kind != own.look.kind)
        return std::nullopt;
    return FindOrAddOverride(level, num.definition);
}

NumId Numbering::FindOrAddOverride(NumberingLevel level, std::size_t definitionIndex)
{
    const std::pair key(definitionIndex, level.look);
    if (const auto known = overrides_.find(key); known != overrides_.end())
        return known->second;

    const std::size_t depth = level.look.level;
    AbstractNumbering& definition = model_.definitions[definitionIndex];
    // The override starts where the definition does, not at the number just counted.
    level.start = definition.levels[depth].start;

    std::size_t& place = definition.overrideCounts[depth];
    // Nums are shared between depths. If `overrideNums` has one entry, used at depth 1, the first
    // override at depth 0 goes into that same num; a second one at depth 0 needs a new num.
    if (place == definition.overrideNums.size())
        definition.overrideNums.push_back(model_.AddNum(definitionIndex));
    const NumId id = definition.overrideNums[place++];
    // Changes nothing if the num already has overrides, so those at other depths are kept.
    model_.Num(id).overrides.resize(kListLevelCount);
    model_.Num(id).overrides[depth] = level;
    return overrides_[key] = id;
}

/// A new definition, whose higher levels look and count as those of the list so far.
NumId Numbering::RestartList(const NumberingLevel& level, ListTrack& track)
{
    // Added before the earlier definition is looked up, so that no reference is held while
    // `definitions` grows.
    AbstractNumbering& definition = AddDefinition(level);
    if (const NumId earlier = track.NumAt(level.look.level)) {
        for (std::size_t higher = 0; higher < level.look.level; ++higher) {
            NumberingLevel& copy = definition.levels[higher] = model_.DefinitionOf(earlier).levels[higher];
            // The copy starts at the number that the higher level has reached: if level 0 stands
            // at 3, it starts at 3 here. A level not yet counted starts at 1.
            copy.start = std::max<std::uint32_t>(track.Counter(copy.look), 1);
        }
    }
    return definition.ownNum;
}

AbstractNumbering& Numbering::AddDefinition(const NumberingLevel& level)
{
    // The num is given the index that the definition gets from the emplace_back that follows, so
    // nothing may be added to `definitions` in between.
    const NumId num = model_.AddNum(model_.definitions.size());
    AbstractNumbering& definition = model_.definitions.emplace_back(AbstractNumbering{
        .ownNum = num, .bullets = level.IsBullet(), .cumulative = level.outline, .multilevel = level.outline});
    // Fills all levels first; Define then sets the requested one, and would be overwritten if it
    // came earlier.
    definition.levels = definition.bullets ? InitBulletLevels() : InitNumberedLevels(model_.levelTexts);
    definition.Define(level);
    return definition;
}

void Numbering::WriteNumberingPart(PackageParts& parts) const
{
    if (model_.definitions.empty())
        return;
    CQevDomTree& tree = parts.CreatePartByType(u"/word/numbering.xml", ContentType::kNumbering).tree;
    NumberingPartWriter(model_, fonts_, styles_).Write(tree.CreateRoot(w::numbering));
}

} // namespace zk::exp
