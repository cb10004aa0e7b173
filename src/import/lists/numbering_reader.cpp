#include "import/lists/numbering_reader.h"

#include "core/text/numbers.h"
#include "import/formats/paragraph_properties.h"
#include "import/formats/run_properties.h"
#include "import/lists/level_text.h"
#include "package/opc/package_reader.h"
#include "package/xml/sax_core.h"

#include <algorithm>

namespace zk {
namespace {

constexpr auto kSuffixes =
    MakeVocabulary<HostListSuffix>({{u"space", HostListSuffix::kSpace}, {u"tab", HostListSuffix::kTab}});

ListLevel InitialLevel(std::size_t index)
{
    return {.restartAfter = static_cast<std::int32_t>(index)};
}

bool DefinesLevels(const AbstractNumRecord& list)
{
    return std::ranges::any_of(list.levels, &ListLevel::defined);
}

/// A new, empty property list in the level's slot, for the reader to fill.
template <class List>
List& Renew(std::shared_ptr<const List>& slot)
{
    const auto list = std::make_shared<List>();
    slot = list;
    return *list;
}

} // namespace

void NumberingReader::LoadNumberingPart()
{
    if (const std::optional<XmlDocument> part = package_.ParsePart(WellKnownPart::kNumbering))
        sax_.Run(*part, {this, &NumberingReader::OnNumberingRoot});
}

void NumberingReader::OnNumberingRoot()
{
    if (sax_.Element().Transitional() == w::numbering)
        sax_.PushHandlers({this, &NumberingReader::OnNumberingChild}, {this, &NumberingReader::ResolveNumberingLinks});
}

void NumberingReader::OnNumberingChild()
{
    switch (sax_.Element().Transitional()) {
    case w::abstractNum: return ReadAbstractNum();
    case w::num: return ReadNum();
    }
}

void NumberingReader::ReadAbstractNum()
{
    const auto [entry, isNew] = lists_.abstractLists.try_emplace(IntegerAttribute(w::abstractNumId).value_or(0));
    if (!isNew)
        return;
    AbstractNumRecord& list = entry->second;
    for (std::size_t index = 0; index < kListLevelCount; ++index)
        list.levels[index] = InitialLevel(index);
    sax_.PushChildHandler([this, &list] { OnAbstractNumChild(list); });
}

void NumberingReader::OnAbstractNumChild(AbstractNumRecord& list)
{
    constexpr std::size_t kTemplateDigits = 8;
    switch (sax_.Element().Transitional()) {
    case w::lvl:
        if (const auto index = LevelIndex(); index && !list.levels[*index].defined)
            ReadLevel(list.levels[*index], *index);
        return;
    case w::tmpl:
        list.templateCode = ParseHexDigits(sax_.FindAttribute(w::val).value_or(u""), kTemplateDigits).value_or(0);
        return;
    }
}

void NumberingReader::ReadNum()
{
    const std::int32_t id = IntegerAttribute(w::numId).value_or(1);
    if (id == 0 || lists_.nums.contains(id))
        return;
    NumRecord& num = lists_.nums[id];
    sax_.PushChildHandler([this, &num] { OnNumChild(num); });
}

void NumberingReader::OnNumChild(NumRecord& num)
{
    switch (sax_.Element().Transitional()) {
    case w::abstractNumId: return AssignIfSet(num.abstractId, sax_.ReadIntVal(0));
    case w::lvlOverride:
        if (const auto index = LevelIndex(); index && !num.overrides.contains(*index)) {
            LevelOverride& entry = num.overrides[*index];
            sax_.PushChildHandler([this, &entry, level = *index] { OnLevelOverrideChild(entry, level); });
        }
        return;
    }
}

void NumberingReader::OnLevelOverrideChild(LevelOverride& entry, std::size_t index)
{
    switch (sax_.Element().Transitional()) {
    case w::lvl: return ReadLevel(entry.level.emplace(InitialLevel(index)), index);
    case w::startOverride: return AssignIfSet(entry.start, sax_.ReadIntVal(0));
    }
}

void NumberingReader::ReadLevel(ListLevel& level, std::size_t index)
{
    level.defined = true;
    sax_.PushHandlers([this, &level] { ReadLevelChild(level); },
                      [this, &level, index] { AnalyzeLevelText(level, index, names_); });
}

void NumberingReader::ReadLevelChild(ListLevel& level)
{
    const std::optional<std::u16string_view> val = sax_.FindAttribute(w::val);
    switch (sax_.Element().Transitional()) {
    case w::start: return AssignIfSet(level.start, sax_.ReadIntVal(1));
    case w::numFmt:
        if (val)
            level.format = kListKindNames.Find(*val).value_or(HostListKind::kDecimal);
        return;
    case w::lvlRestart:
        if (const auto after = sax_.ReadIntVal(-1); after >= 0)
            level.restartAfter = *after;
        return;
    case w::isLgl: level.legal = sax_.ReadOnOffVal(); return;
    case w::suff:
        if (val)
            level.suffix = kSuffixes.Find(*val).value_or(HostListSuffix::kNothing);
        return;
    case w::lvlText:
        if (val)
            level.text = val->substr(0, kLongestLabelText);
        return;
    case w::pPr: return ReadParagraphPropertyList(sax_, Renew(level.paragraphProperties));
    case w::rPr: return ReadRunPropertyList(sax_, fonts_, Renew(level.runProperties));
    }
}

/// A list without levels of its own takes those of the first list that was made from the same template.
void NumberingReader::ResolveNumberingLinks()
{
    std::map<std::uint32_t, AbstractNumRecord*> templates;
    for (auto& [id, list] : lists_.abstractLists) {
        if (DefinesLevels(list))
            templates.try_emplace(list.templateCode, &list);
    }
    for (auto& [id, list] : lists_.abstractLists) {
        if (DefinesLevels(list)) {
            FinalizeLevelTexts(list, names_);
        } else if (const auto* donor = FindIn(templates, list.templateCode)) {
            FinalizeLevelTexts(**donor, names_);
            list = **donor;
        }
    }
    for (auto& [id, num] : lists_.nums)
        num.list = FindIn(lists_.abstractLists, num.abstractId);
}

std::optional<std::int32_t> NumberingReader::IntegerAttribute(NameToken name) const
{
    return ParseInt32(sax_.FindAttribute(name).value_or(u""));
}

std::optional<std::size_t> NumberingReader::LevelIndex() const
{
    const auto index = static_cast<std::size_t>(IntegerAttribute(w::ilvl).value_or(0));
    return index < kListLevelCount ? std::optional(index) : std::nullopt;
}

} // namespace zk
