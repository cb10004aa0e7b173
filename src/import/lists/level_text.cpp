/*
 * Splits level texts such as "%1.%2)" into the affixes before and after the level's own number.
 * AnalyzeLevelText treats a level by itself and leaves the affix before the number open when
 * higher numbers are shown. FinalizeLevelTexts fills that in by comparing the level with its
 * parent, so it needs all levels of the list analyzed. SeparatorAfter does a similar job for a
 * parent from elsewhere, using the parent's finished affix instead of its text.
 */
#include "import/lists/level_text.h"

#include "core/stream/string_list.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

// Searches from the end, so the last placeholder decides: "%1.%2-" gives "-". A text without one
// comes back whole.
std::u16string_view AfterPlaceholders(std::u16string_view text)
{
    for (std::size_t at = text.size(); at-- > 0;) {
        if (PlaceholderLevel(text.substr(at)))
            return text.substr(at + kPlaceholderLength);
    }
    return text;
}

std::u16string_view TextBeforeOwnNumber(const ListLevel& level)
{
    return std::u16string_view(level.text).substr(0, level.ownNumberAt.value_or(0));
}

NumberAffix AffixBefore(std::u16string_view text, StringList& names)
{
    // The character is the one next to the number. The full text is registered only if it is
    // longer than that, so a textId of 0 means that the character says it all: "(a" gives 'a' and
    // an id, "(" only the character.
    return text.empty() ? NumberAffix() : NumberAffix{text.back(), text.size() > 1 ? names.FindOrAdd(text) : 0};
}

/// Of a text that holds further numbers, only its first character is kept.
NumberAffix AffixAfter(std::u16string_view text, StringList& names)
{
    const std::u16string_view plain = BeforePlaceholders(text);
    if (plain.empty())
        return {};
    return {plain.front(), plain == text && text.size() > 1 ? names.FindOrAdd(text) : 0};
}

/// Removes the placeholders of deeper levels and finds the level's own. False when there was no placeholder at all.
bool LocateOwnNumber(ListLevel& level, std::size_t index)
{
    bool any = false;
    bool higherFirst = false;
    // The step is left to the body, because after an erasure the next text already lies at the
    // same position. For index 1, "%1.%3%2" becomes "%1.%2", with the own number at 3 and higher
    // levels shown.
    for (std::size_t at = 0; at < level.text.size();) {
        const std::optional<std::size_t> named = PlaceholderLevel(std::u16string_view(level.text).substr(at));
        // Noted before the erasure, so a text with only deeper placeholders does not turn into a
        // bullet, though it ends up without a number of its own.
        any = any || named;
        // An empty optional compares less than any value, so ordinary characters are never erased
        // here.
        if (named > index) {
            level.text.erase(at, kPlaceholderLength);
            continue;
        }
        if (named == index && !level.ownNumberAt) {
            level.ownNumberAt = at;
            level.showsHigherLevels = higherFirst;
        }
        higherFirst = higherFirst || named;
        at += named ? kPlaceholderLength : 1;
    }
    return any;
}

} // namespace

std::optional<std::size_t> PlaceholderLevel(std::u16string_view text)
{
    // Only one digit from 1 to 9 counts: "%0" is plain text, and "%10" is the placeholder "%1"
    // followed by a '0'.
    if (text.size() < kPlaceholderLength || text[0] != u'%' || text[1] < u'1' || text[1] > u'9')
        return std::nullopt;
    return text[1] - u'1';
}

std::u16string_view BeforePlaceholders(std::u16string_view text)
{
    std::size_t length = 0;
    while (length < text.size() && !PlaceholderLevel(text.substr(length)))
        ++length;
    return text.substr(0, length);
}

void AnalyzeLevelText(ListLevel& level, std::size_t index, StringList& names)
{
    // Legal numbering shows numbers in decimal; a bullet has none, and would otherwise lose its character.
    if (level.format == HostListKind::kBullet) {
        level.legal = false;
        return;
    }
    level.start = std::max(level.start, 1);
    if (!LocateOwnNumber(level, index)) {
        level.format = HostListKind::kBullet;
        level.legal = false;
    }
    if (!level.ownNumberAt)
        return;
    // With higher numbers in front, the affix depends on what the parent shows, which is not known
    // here.
    if (!level.showsHigherLevels)
        level.before = AffixBefore(TextBeforeOwnNumber(level), names);
    level.after = AffixAfter(std::u16string_view(level.text).substr(*level.ownNumberAt + kPlaceholderLength), names);
}

void FinalizeLevelTexts(AbstractNumRecord& list, StringList& names)
{
    if (std::exchange(list.isFinal, true))
        return;
    for (std::size_t index = 1; index < kListLevelCount; ++index) {
        const ListLevel& parent = list.levels[index - 1];
        ListLevel& level = list.levels[index];
        if (!parent.ownNumberAt || !level.showsHigherLevels)
            continue;
        list.isOutline = true;

        // The host shows the parent's label in front, so the separator is what follows the last character of that.
        const std::u16string_view inherited = TextBeforeOwnNumber(level);
        // Matches any single character of the parent's text from its own number on, not that text
        // as a whole. With "%1" above "%1.%2", the last match in "%1." is the '1', which leaves
        // "." as the separator; with "%1." above, the dot matches too and nothing is left.
        const std::size_t shown = inherited.find_last_of(std::u16string_view(parent.text).substr(*parent.ownNumberAt));
        if (shown != std::u16string_view::npos)
            level.before = AffixBefore(AfterPlaceholders(inherited.substr(shown + 1)), names);
    }
}

NumberAffix SeparatorAfter(const ListLevel& parent, const ListLevel& level, StringList& names)
{
    const std::u16string_view separator = AfterPlaceholders(TextBeforeOwnNumber(level));
    std::size_t shared = 0;
    if (parent.after.character != 0) {
        const std::u16string_view shown = parent.after.textId != 0 ? names.GetAt(parent.after.textId)
                                                                   : std::u16string_view(&parent.after.character, 1);
        shared = std::min(separator.size(), shown.size());
        // Looks for the longest start of the separator that the parent's affix already ends with.
        // With ")." shown and ".-" as separator, ".-" fails and "." fits, so "-" remains. The loop
        // stops at 0 at the latest, as every text ends with the empty one.
        while (!shown.ends_with(separator.substr(0, shared)))
            --shared;
    }
    return AffixBefore(separator.substr(shared), names);
}

NumberAffix WithoutLeadingDot(NumberAffix before, StringList& names)
{
    if (before.textId == 0)
        return before.character == u'.' ? NumberAffix() : before;

    // Works on a copy, since other levels may use the same entry of names through its id.
    std::u16string text(names.GetAt(before.textId));
    if (!text.starts_with(u'.'))
        return before;
    text.erase(0, 1);
    if (text.size() == 1 && text[0] <= UINT8_MAX)
        return {.character = text[0]};
    return {.textId = names.FindOrAdd(text)};
}

} // namespace zk
