#include "export/formats/style_sheet.h"

#include "core/text/numbers.h"

#include <unordered_set>

namespace zk::exp {
namespace {

constexpr std::u16string_view kNormal = u"Normal";

/// What a style says of bold, italic or strike-out, which it has `on` in the host, after what its bases do. Where they
/// already give that, it says nothing, since another "on" would turn the property back.
Switch OwnSwitch(Switch inherited, bool isSet, bool on)
{
    if (!isSet || (inherited != Switch::kNone && Switched(inherited, false) == on))
        return Switch::kNone;
    return on ? Switch::kTurn : Switch::kOff;
}

/// The id "Normal" is kept for a paragraph style.
bool MayUseNameAsId(const StyleEntry& entry)
{
    return !entry.name.empty() && (entry.name != kNormal || entry.IsParagraphStyle());
}

} // namespace

StyleSheet::StyleSheet(const std::optional<CDocData>& docData)
{
    if (!docData)
        return;
    BuildStyleEntries(*docData);
    AssignIds();
    AssignBases();
    BreakBaseCycles();
    AssignSwitches();
}

void StyleSheet::BuildStyleEntries(const CDocData& docData)
{
    for (HostStyle& style : docData.Styles()) {
        StyleEntry& entry = entries_.emplace_back();
        entry.record = style.record;
        entry.record.font = MakeHostFont(style.record.font, style.record.font);
        entry.name = std::move(style.name);
        Require(entry.IsParagraphStyle() || entry.record.kind == HostStyleKind::kCharacter, ErrInternal);
    }
}

const StyleEntry* StyleSheet::Find(std::int64_t number) const
{
    if (entries_.empty())
        return nullptr;
    return &entries_[number >= 1 && number <= std::ssize(entries_) ? static_cast<std::size_t>(number - 1) : 0];
}

/// A name belongs to the first style that has it. The others get "1" appended, then "11", then their number too, so
/// that many styles of one name do not make long ids.
void StyleSheet::AssignIds()
{
    std::unordered_set<std::u16string> taken;
    for (StyleEntry& entry : entries_) {
        if (MayUseNameAsId(entry) && taken.insert(entry.name).second)
            entry.id = entry.name;
    }
    for (StyleEntry& entry : entries_) {
        if (!entry.id.empty())
            continue;
        entry.id = entry.name.empty() ? u"Style" : entry.name;
        for (int attempt = 1; !taken.insert(entry.id += u'1').second; ++attempt) {
            if (attempt == 2)
                entry.id += u'_' + FormatInt(&entry - entries_.data()) + u'_';
        }
        if (entry.name.empty())
            entry.name = entry.id;
    }
}

void StyleSheet::AssignBases()
{
    for (StyleEntry& entry : entries_) {
        const StyleEntry* base = Find(entry.record.basedOn);
        const bool isNormal = entry.IsParagraphStyle() && entry.name == kNormal;
        if (!isNormal && base != &entry && base->record.kind == entry.record.kind)
            entry.base = base;
    }
}

/// A cycle is opened where it first returns to a style. For one through the first style, that is where a style without
/// a base of its own was given that one.
void StyleSheet::BreakBaseCycles()
{
    std::vector<const StyleEntry*> reachedFrom(entries_.size());
    for (const StyleEntry& start : entries_) {
        std::size_t index = IndexOf(start);
        while (!reachedFrom[index] && entries_[index].base) {
            reachedFrom[index] = &start;
            const std::size_t next = IndexOf(*entries_[index].base);
            if (reachedFrom[next] == &start)
                entries_[index].base = nullptr;
            index = next;
        }
    }
}

/// A base is settled before the styles based on it; the chain is followed without recursion, as it may be long.
void StyleSheet::AssignSwitches()
{
    std::vector<bool> isSettled(entries_.size());
    std::vector<StyleEntry*> chain;
    for (StyleEntry& entry : entries_) {
        for (StyleEntry* style = &entry; style && !isSettled[IndexOf(*style)];
             style = style->base ? &entries_[IndexOf(*style->base)] : nullptr) {
            chain.push_back(style);
            isSettled[IndexOf(*style)] = true;
        }
        for (; !chain.empty(); chain.pop_back())
            AssignSwitches(*chain.back());
    }
}

void StyleSheet::AssignSwitches(StyleEntry& style)
{
    if (style.IsParagraphStyle())
        return;
    const RunSwitches inherited = style.base ? style.base->switches : RunSwitches();
    const HostFont& font = style.record.font;
    const Flags<HostRunProperty> mask = style.record.runMask;
    const auto assign = [&](Switch RunSwitches::*member, HostRunProperty property, bool on) {
        style.ownSwitches.*member = OwnSwitch(inherited.*member, mask.Has(property), on);
        style.switches.*member = Then(inherited.*member, style.ownSwitches.*member);
    };
    assign(&RunSwitches::bold, HostRunProperty::kBold, font.weight == kBoldWeight);
    assign(&RunSwitches::italic, HostRunProperty::kItalic, font.italic != 0);
    assign(&RunSwitches::strikeOut, HostRunProperty::kStrikeOut, font.strikeOut != 0);
}

} // namespace zk::exp
