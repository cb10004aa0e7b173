#include "import/lists/list_labels.h"

#include "core/narrow.h"
#include "core/stream/string_list.h"
#include "core/text/code_pages.h"
#include "core/text/utf8.h"
#include "core/values/units.h"
#include "import/formats/current_formats.h"
#include "import/formats/host_format_maker.h"
#include "import/lists/level_text.h"
#include "import/state/story_state.h"
#include "import/story/run_output.h"
#include "import/story/story_builder.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

/// Gives the label its kind and number, unless the format shows none. A number that the host cannot show becomes 1.
void ListKindFromNumFmt(HostListAttributes& label, std::int64_t counter, HostListKind format)
{
    constexpr std::int64_t kHighestRoman = 3999;
    if (!IsNumbered(format))
        return;
    const bool roman = format == HostListKind::kUpperRoman || format == HostListKind::kLowerRoman;
    const bool showable = counter >= 1 && counter <= (roman ? kHighestRoman : UINT16_MAX);
    label.kind = format;
    label.number = static_cast<std::uint16_t>(showable ? counter : 1);
}

void SetBulletLabel(HostListAttributes& label, char16_t bullet, const HostFont& font, StringList& names)
{
    constexpr std::u16string_view kSymbolFace = u"Symbol";
    constexpr std::uint8_t kMiddleDot = 0xB7;

    const bool symbolFont = static_cast<Charset>(font.charset.Get()) == Charset::kSymbol;
    const bool unusable = IsSurrogate(bullet);
    std::u16string face = font.Face().substr(0, kFaceNameSize - 1);
    if (face.empty() || (symbolFont && unusable)) {
        face = kSymbolFace;
        bullet = kMiddleDot;
    } else if (unusable) {
        bullet = kMiddleDot;
    } else if (symbolFont && (bullet <= UINT8_MAX || IsSymbolAreaChar(bullet))) {
        bullet = Cp1252ToUtf16(static_cast<std::uint8_t>(bullet));
    }

    label.kind = HostListKind::kBullet;
    label.bullet = bullet;
    label.ansiBullet = face == kSymbolFace ? static_cast<std::uint8_t>(bullet) : kMiddleDot;
    label.bulletFontId = Narrow<std::uint16_t>(names.FindOrAdd(face));
}

/// Where there is a text, the host must not see its nearest character too.
void StoreAffix(const NumberAffix& affix, Stored<char16_t>& character, U16& textId)
{
    character = affix.textId == 0 ? affix.character : u'\0';
    textId = Narrow<std::uint16_t>(affix.textId);
}

} // namespace

void ListLabels::MakeListLabel()
{
    if (std::exchange(story_.paragraph.listLabelSettled, true) || IsBareSectionBreak())
        return;
    fonts_.RecomputeFontSlot();
    maker_.MapParagraphFormat();
    ComputeListLabel();
}

/// A paragraph that holds nothing but a section break is no item of its list.
bool ListLabels::IsBareSectionBreak() const
{
    if (!story_.InMainText() || sections_.CurrentIsLast())
        return false;
    const SectionRecord& section = sections_.Current();
    return section.endingParagraph == story_.paragraph.ordinal && !section.endingParagraphHasContent;
}

void ListLabels::ComputeListLabel()
{
    story_.paragraph.listLabelComputed = true;
    const std::optional<Item> item = FindItem();
    if (!item)
        return;

    const TextFormat text = BeginListLabel();
    FinishListLabel(MakeLabel(*item), text);
    if (story_.readingStyles)
        ResetNumberingCounters();
}

ListLabels::TextFormat ListLabels::BeginListLabel() const
{
    return {formats_.run, fonts_.State()};
}

/// Where there is neither a number nor a bullet, the tab or space that would follow it becomes text.
void ListLabels::FinishListLabel(const HostListAttributes& label, const TextFormat& text)
{
    formats_.run = text.run;
    fonts_.RestoreState(text.font);
    builder_.RestartRun();

    if (label.kind != HostListKind::kNone)
        formats_.hostParagraph.label = label;
    else if (!story_.readingStyles && label.suffix != HostListSuffix::kNothing)
        builder_.Append(static_cast<char16_t>(label.suffix.Get()));
}

std::optional<ListLabels::Item> ListLabels::FindItem()
{
    const NumRecord* num = FindIn(lists_.nums, formats_.paragraph.numberingId);
    const auto index = static_cast<std::size_t>(formats_.paragraph.numberingLevel);
    if (!num || index >= kListLevelCount)
        return std::nullopt;

    const LevelOverride* entry = FindIn(num->overrides, index);
    if (entry && entry->level)
        return Item{*num, index, *entry->level, entry, CounterOf(*num)};
    if (num->list)
        return Item{*num, index, num->list->levels[index], entry, CounterOf(*num)};
    return std::nullopt;
}

/// The nums of one list count together.
ListCounter& ListLabels::CounterOf(const NumRecord& num)
{
    const void* key = num.list ? static_cast<const void*>(num.list) : &num;
    if (ListCounter* known = FindIn(progress_.counters, key))
        return *known;

    std::array<std::int32_t, kListLevelCount> starts{};
    for (std::size_t index = 0; index < kListLevelCount; ++index) {
        if (num.list)
            starts[index] = num.list->levels[index].start;
        else if (const LevelOverride* entry = FindIn(num.overrides, index); entry && entry->level)
            starts[index] = entry->level->start;
    }
    return progress_.counters.try_emplace(key, starts).first->second;
}

HostListAttributes ListLabels::MakeLabel(const Item& item)
{
    const bool numbered = IsNumbered(item.level.ShownFormat());
    HostListAttributes label{.level = static_cast<std::uint16_t>(item.index + 1), .suffix = item.level.suffix};
    label.flags.Set(HostListFlag::kRestart, BeginCounting(item, numbered));

    const std::int32_t textSize = formats_.run.size;
    ApplyLevelFormats(item.level);
    ReadLevelText(item, label, textSize);
    if (item.num.list)
        item.counter.Leave(item.index);

    if (numbered) {
        DescribeNumber(item, label);
        progress_.continuation.Continue(label, item.index, item.num.abstractId);
    }
    return label;
}

/// Whether the level starts again with this item.
bool ListLabels::BeginCounting(const Item& item, bool numbered)
{
    if (item.num.list) {
        item.counter.Enter(item.index, *item.num.list);
        item.counter.OverrideInUse(item.index) = item.HasOwnLevel() ? &item.level : nullptr;
    }

    const bool overridden = item.entry && item.entry->start && progress_.appliedStarts.insert(item.entry).second;
    if (overridden)
        item.counter.StartAt(item.index, item.HasOwnLevel() ? item.level.start : *item.entry->start);
    if (!item.num.list)
        return overridden;

    // A start that the num asks for holds even where the level would have started again anyway.
    const std::int32_t restartAfter = overridden ? 0 : item.num.list->levels[item.index].restartAfter;
    return item.counter.Resume(item.index, numbered, restartAfter, item.level.start) || overridden;
}

void ListLabels::ApplyLevelFormats(const ListLevel& level)
{
    if (level.paragraphProperties)
        ApplyParagraphProperties(formats_.paragraph, *level.paragraphProperties);
    if (level.runProperties)
        ApplyRunProperties(formats_.run, *level.runProperties,
                           story_.readingStyles ? RunApplyMode::kToggle : RunApplyMode::kAssign);
    builder_.RestartRun();
    fonts_.ResetState();
    fonts_.ClassifyFontSlot(kObjectCharacter);
}

/// Finds the number or the bullet. The text of a level that shows neither becomes text of the paragraph.
void ListLabels::ReadLevelText(const Item& item, HostListAttributes& label, std::int32_t textSize)
{
    const HostListKind format = item.level.ShownFormat();
    std::u16string_view text = item.level.text;
    if (format == HostListKind::kNone && !story_.readingStyles) {
        output_.AppendText(BeforePlaceholders(text));
        output_.FlushRun();
        return;
    }

    while (!text.empty()) {
        const std::optional<std::size_t> named = PlaceholderLevel(text);
        if (named == item.index)
            return ListKindFromNumFmt(label, item.counter.Count(item.index, IsNumbered(format)), format);
        if (!named && format == HostListKind::kBullet)
            return DescribeBullet(text.front(), label, textSize);
        text.remove_prefix(named ? kPlaceholderLength : 1);
    }
}

void ListLabels::DescribeBullet(char16_t bullet, HostListAttributes& label, std::int32_t textSize)
{
    fonts_.ClassifyFontSlot(bullet);
    SetBulletLabel(label, bullet, fonts_.CurrentFont(), names_);
    const std::int64_t size = formats_.run.size;
    label.bulletSize = size == textSize ? kBulletSizeOfText : Saturate<std::int16_t>(size * kTwipsPerHalfPoint);
}

void ListLabels::DescribeNumber(const Item& item, HostListAttributes& label)
{
    const bool outline = item.level.showsHigherLevels || (item.index == 0 && item.num.list && item.num.list->isOutline);
    label.flags.Set(outline ? HostListFlag::kOutline : HostListFlag::kOwnNumberOnly);
    StoreAffix(TextBefore(item), label.charBefore, label.textBeforeId);
    StoreAffix(item.level.after, label.charAfter, label.textAfterId);

    auto& uses = progress_.lastUses;
    std::fill(uses.begin() + item.index, uses.end(), LevelUse());
    uses[item.index] = {item.num.abstractId, &item.level};
}

/// The host puts the label of the last higher item in front, which need not be the one that the list expects.
NumberAffix ListLabels::TextBefore(const Item& item)
{
    if (!item.level.showsHigherLevels || item.index == 0 || story_.readingStyles)
        return item.level.before;

    const LevelUse& use = progress_.lastUses[item.index - 1];
    const bool ofAnotherList = use.level && use.abstractId != item.num.abstractId;
    const ListLevel* parent = ofAnotherList ? use.level : item.counter.OverrideInUse(item.index - 1);
    if (!parent && item.HasOwnLevel() && item.num.list)
        parent = &item.num.list->levels[item.index - 1];

    if (parent && parent->ownNumberAt)
        return SeparatorAfter(*parent, item.level, names_);
    return use.level ? item.level.before : WithoutLeadingDot(item.level.before, names_);
}

} // namespace zk
