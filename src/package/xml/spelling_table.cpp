/*
 * Gives each distinct name or prefix one lasting index, found first through a small hash cache and
 * then through a map.
 */
#include "package/xml/spelling_table.h"

#include "core/narrow.h"

namespace zk {

std::uint32_t SpellingTable::IndexOf(const char16_t* name)
{
    constexpr std::size_t kHashFactor = 31;
    std::size_t hash = 0;
    std::size_t length = 0;
    for (; name[length] != u'\0'; ++length)
        hash = hash * kHashFactor + name[length];

    const std::u16string_view text(name, length);
    // Slots start at 0, the index of the empty text, so the comparison is valid from the first
    // call; it also detects collisions.
    std::uint32_t& recent = recent_[hash % kRecentCount];
    if (texts_[recent] != text)
        recent = Intern(text);
    return recent;
}

std::uint32_t SpellingTable::Intern(std::u16string_view text)
{
    if (const auto known = indices_.find(text); known != indices_.end())
        return known->second;

    // In this order the table stays whole when an allocation fails.
    const Meaning meaning = Analyse(text);
    // Taken only after Analyse, which may itself add the prefix: in a fresh table `w:p` first
    // stores `w` at 1 and then itself at 2.
    const auto index = Narrow<std::uint32_t>(texts_.size());
    meanings_.resize(index + 1);
    texts_.resize(index + 1);
    meanings_[index] = meaning;
    // The view refers to the map's own key, which later insertions do not move.
    texts_[index] = indices_.emplace(text, index).first->first;
    return index;
}

SpellingTable::Meaning SpellingTable::Analyse(std::u16string_view text)
{
    constexpr std::u16string_view kXmlns = u"xmlns";
    const std::size_t colon = text.find(u':');
    if (colon == text.npos)
        return {.local = FindLocalName(text), .isDeclaration = text == kXmlns};

    const std::u16string_view prefix = text.substr(0, colon);
    const std::u16string_view local = text.substr(colon + 1);
    // Refuses `:p`, `w:` and `a:b:c`.
    Require(!prefix.empty() && !local.empty() && local.find(u':') == local.npos, ErrBadDocument);
    if (prefix == kXmlns)
        return {.prefix = Intern(local), .isDeclaration = true};
    return {.prefix = Intern(prefix), .local = FindLocalName(local)};
}

} // namespace zk
