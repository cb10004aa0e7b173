// The lists that the numbering part defines.
#pragma once

#include "core/stream/list_kinds.h"
#include "import/formats/format_property_list.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zk {

/// What stands on one side of a level's number.
struct NumberAffix {
    char16_t character = 0;   ///< The one next to the number.
    std::uint32_t textId = 0; ///< All of it among the document's names, when it is longer than that.
};

struct ListLevel {
    bool defined = false;
    std::int32_t start = 1;
    HostListKind format = HostListKind::kDecimal; ///< Also for the formats that the host cannot show.
    bool legal = false;                           ///< Decimal, whatever its format.
    HostListSuffix suffix = HostListSuffix::kTab;

    /// It restarts after an item of this level, counted from 1, or of a higher one. With 0 it never does.
    std::int32_t restartAfter = 0;

    std::u16string text;                    ///< In which %1 to %9 stand for the numbers of the levels.
    std::optional<std::size_t> ownNumberAt; ///< The index of its own placeholder in the text.
    bool showsHigherLevels = false;         ///< Their placeholders stand before its own.
    NumberAffix before;
    NumberAffix after;

    std::shared_ptr<const ParagraphPropertyList> paragraphProperties;
    std::shared_ptr<const RunPropertyList> runProperties;

    HostListKind ShownFormat() const { return legal ? HostListKind::kDecimal : format; }
};

struct AbstractNumRecord {
    std::uint32_t templateCode = 0;
    bool isOutline = false; ///< Some level shows the numbers of higher ones.
    bool isFinal = false;   ///< The separators of its levels have been found.
    std::array<ListLevel, kListLevelCount> levels;
};

struct LevelOverride {
    std::optional<std::int32_t> start;
    std::optional<ListLevel> level;
};

struct NumRecord {
    std::int32_t abstractId = 0;
    const AbstractNumRecord* list = nullptr; ///< Null when there is none of that id.
    std::map<std::size_t, LevelOverride> overrides;
};

struct ListDefinitions {
    std::map<std::int32_t, AbstractNumRecord> abstractLists;
    std::map<std::int32_t, NumRecord> nums;
};

/// The value of `key`, or null.
template <class Map>
auto FindIn(Map& map, const typename Map::key_type& key) -> decltype(&map.begin()->second)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace zk
