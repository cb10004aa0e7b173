// Rebuilds numbering definitions from the labels that the host keeps with each paragraph, and writes their part.
#pragma once

#include "export/formats/paragraph_properties.h"
#include "export/lists/numbering_model.h"

#include <map>
#include <utility>

namespace zk::exp {

class PackageParts;
class StyleSheet;

/// How far one sort of numbered list has counted.
class ListTrack {
public:
    /// Counts a paragraph, and gives its number.
    std::uint32_t AdvanceListCounter(const NumberingLevel& level);

    /// The paragraph just counted belongs to this num, and so do deeper ones that follow it.
    void Use(std::size_t level, NumId num);

    NumId NumAt(std::size_t level) const { return levels_[level].num; }
    bool WasSkipped(std::size_t level) const { return levels_[level].skipped; }
    std::uint32_t Counter(const LevelLook& look) { return levels_[look.level].counters[look.kind]; }

private:
    struct Level {
        PerListKind<std::uint32_t> counters;
        NumId num = 0;
        bool skipped = false; ///< A deeper level was entered without it.
    };

    std::array<Level, kListLevelCount> levels_;
    std::size_t lastLevel_ = 0;
};

/// How far the lists of one story have counted. Each story starts with new ones.
struct ListCounters {
    ListTrack outlines;
    ListTrack others;
    bool sharesStyleBullets = false; ///< A text frame also uses the bullet lists that were made for styles.
};

/// Definitions of bullet lists, in the order in which they were made.
class BulletLists {
public:
    /// For a new definition with that one level.
    void Add(NumId num, const LevelLook& look);

    /// The first that has such a level.
    std::optional<NumId> Find(const LevelLook& look) const;

    /// Gives the level to the first that has none at its depth.
    std::optional<NumId> DefineWhereFree(const NumberingLevel& level, NumberingModel& model);

private:
    std::vector<NumId> nums_;
    std::map<LevelLook, NumId> byLook_;
    std::array<std::size_t, kListLevelCount> takenCounts_{}; ///< So many of the first are known to have that depth.
};

class Numbering {
public:
    Numbering(FontList& fonts, const StyleSheet& styles) : fonts_(fonts), styles_(styles) {}

    /// For the paragraph style with this 1-based number.
    ListReference BuildStyleNumbering(const NumberingRequest& request, std::uint32_t styleNumber);

    /// For the next list paragraph of a story.
    ListReference BuildExportNumbering(const NumberingRequest& request, ListCounters& counters);

    /// Writes no part when there is no definition.
    void WriteNumberingPart(PackageParts& parts) const;

private:
    NumId NumForBullet(const NumberingLevel& level, bool sharesStyleBullets);
    NumId NumForNumber(NumberingLevel level, ListTrack& track);
    std::optional<NumId> ContinueList(const NumberingLevel& level, NumId current);
    NumId FindOrAddOverride(NumberingLevel level, std::size_t definitionIndex);
    NumId RestartList(const NumberingLevel& level, ListTrack& track);
    AbstractNumbering& AddDefinition(const NumberingLevel& level);

    FontList& fonts_;
    const StyleSheet& styles_;
    NumberingModel model_;

    BulletLists styleBullets_;
    BulletLists storyBullets_;
    std::map<std::pair<std::size_t, LevelLook>, NumId> overrides_; ///< By definition and look.
};

} // namespace zk::exp
