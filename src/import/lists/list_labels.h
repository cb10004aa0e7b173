// Counts the items of lists and gives their paragraphs the host's labels.
#pragma once

#include "import/formats/font_selector.h"
#include "import/lists/list_counter.h"
#include "import/state/seams.h"

#include <unordered_map>
#include <unordered_set>

namespace zk {

class HostFormatMaker;
class RunOutput;
class SectionList;
class StoryBuilder;
class StringList;
struct CurrentFormats;
struct StoryState;

class ListLabels final : public ListLabeler {
public:
    ListLabels(StoryState& story, const SectionList& sections, const ListDefinitions& lists, CurrentFormats& formats,
               FontSelector& fonts, HostFormatMaker& maker, StoryBuilder& builder, RunOutput& output, StringList& names)
        : story_(story), sections_(sections), lists_(lists), formats_(formats), fonts_(fonts), maker_(maker),
          builder_(builder), output_(output), names_(names)
    {
    }

    void MakeListLabel() override;
    void ComputeListLabel() override;

    /// Before each header and footer, which count on their own.
    void ResetNumberingCounters() { progress_ = {}; }

private:
    /// A paragraph's place in the lists.
    struct Item {
        const NumRecord& num;
        std::size_t index;
        const ListLevel& level;     ///< The num's own where it has one, else its list's.
        const LevelOverride* entry; ///< Null when the num says nothing about the level.
        ListCounter& counter;

        bool HasOwnLevel() const { return entry && entry->level; }
    };

    /// That of the paragraph's text, put aside while the level's run properties hold for the label.
    struct TextFormat {
        CharFormat run;
        FontState font;
    };

    struct LevelUse {
        std::int32_t abstractId = 0;
        const ListLevel* level = nullptr;
    };

    /// All that the paragraphs so far have changed.
    struct Progress {
        std::unordered_map<const void*, ListCounter> counters; ///< By list, or by num where that has no list.
        std::unordered_set<const LevelOverride*> appliedStarts;
        std::array<LevelUse, kListLevelCount> lastUses; ///< Of numbered items, down to the last one's level.
        ListContinuation continuation;
    };

    bool IsBareSectionBreak() const;
    TextFormat BeginListLabel() const;
    void FinishListLabel(const HostListAttributes& label, const TextFormat& text);
    std::optional<Item> FindItem();
    ListCounter& CounterOf(const NumRecord& num);
    HostListAttributes MakeLabel(const Item& item);
    bool BeginCounting(const Item& item, bool numbered);
    void ApplyLevelFormats(const ListLevel& level);
    void ReadLevelText(const Item& item, HostListAttributes& label, std::int32_t textSize);
    void DescribeBullet(char16_t bullet, HostListAttributes& label, std::int32_t textSize);
    void DescribeNumber(const Item& item, HostListAttributes& label);
    NumberAffix TextBefore(const Item& item);

    StoryState& story_;
    const SectionList& sections_;
    const ListDefinitions& lists_;
    CurrentFormats& formats_;
    FontSelector& fonts_;
    HostFormatMaker& maker_;
    StoryBuilder& builder_;
    RunOutput& output_;
    StringList& names_;
    Progress progress_;
};

} // namespace zk
