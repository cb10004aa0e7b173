// The numbering definitions of the exported document, and the nums by which paragraphs refer to them.
#pragma once

#include "export/lists/numbering_level.h"

#include <array>
#include <deque>
#include <vector>

namespace zk::exp {

/// Counts the nums from 1; 0 is no numbering.
using NumId = std::int32_t;

struct AbstractNumbering {
    NumberingLevels levels;
    NumId ownNum = 0;
    bool bullets = false;
    bool cumulative = false; ///< A label shows the texts of the higher levels before its own.
    bool multilevel = false;

    /// Its further nums. At each level, the first `overrideCounts` of them have an override.
    std::vector<NumId> overrideNums;
    std::array<std::size_t, kListLevelCount> overrideCounts{};

    void Define(const NumberingLevel& level)
    {
        levels[level.look.level] = level;
        multilevel = multilevel || level.look.level > 0;
    }
};

struct NumberingInstance {
    std::size_t definition = 0;
    std::vector<NumberingLevel> overrides; ///< Empty, or one for each level, of which the defined ones count.

    /// Null when the definition's level holds.
    const NumberingLevel* OverrideAt(std::size_t level) const
    {
        return !overrides.empty() && overrides[level].defined ? &overrides[level] : nullptr;
    }
};

/// Definitions and nums stay in place as others are added.
struct NumberingModel {
    std::deque<AbstractNumbering> definitions;
    std::deque<NumberingInstance> nums;
    StringList levelTexts;

    NumberingInstance& Num(NumId id) { return nums[id - 1]; }
    AbstractNumbering& DefinitionOf(NumId id) { return definitions[Num(id).definition]; }

    NumId AddNum(std::size_t definition)
    {
        nums.push_back({definition});
        return static_cast<NumId>(nums.size());
    }
};

} // namespace zk::exp
