#include "core/names/reserved_names.h"

#include "core/stream/string_list.h"
#include "core/text/ascii.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace zk {
namespace {

constexpr std::u16string_view kBookmarkPrefix = u"qzbm_";
constexpr std::u16string_view kIdPrefix = u"_qz_id_";
constexpr std::u16string_view kIgnorePrefix = u"_qz_ignore";
constexpr std::u16string_view kReservedPrefixes[] = {u"_Hlk", u"_Hlt", u"_Ref", u"_Toc"};

/// The length of the prefix, a number and "_" at the front of the name; 0 when they are not there.
std::size_t MatchCounterPrefix(std::u16string_view name, std::u16string_view prefix)
{
    std::u16string_view rest = name;
    const bool matches = SkipPrefix(rest, prefix) && !TakeDigits(rest).empty() && SkipPrefix(rest, u"_");
    return matches ? name.size() - rest.size() : 0;
}

bool StripCounterPrefix(std::u16string& name, std::u16string_view prefix)
{
    const std::size_t length = MatchCounterPrefix(name, prefix);
    name.erase(0, length);
    return length != 0;
}

std::uint32_t AddNumbered(std::u16string_view name, std::u16string_view prefix, StringList& names,
                          std::uint32_t& counter, std::size_t longest = std::u16string_view::npos)
{
    std::u16string numbered;
    do {
        numbered = prefix;
        AppendInt(numbered, ++counter);
        numbered.append(u"_");
        numbered.append(name.substr(0, longest - std::min(longest, numbered.size())));
    } while (names.Find(numbered) != 0);
    return names.FindOrAdd(numbered);
}

bool IsGeneratedIdName(std::u16string_view name)
{
    return HasIgnorePrefix(name) || MatchCounterPrefix(name, kIdPrefix) != 0;
}

} // namespace

bool IsReservedBookmarkName(std::u16string_view name)
{
    const auto goesOnFrom = [name](std::u16string_view prefix) {
        return name.size() > prefix.size() && StartsWithNoCase(name, prefix);
    };
    return std::ranges::any_of(kReservedPrefixes, goesOnFrom) || EqualNoCase(name, u"_GoBack");
}

bool StripBookmarkPrefix(std::u16string& name)
{
    return StripCounterPrefix(name, kBookmarkPrefix);
}

bool HasBookmarkPrefix(std::u16string_view name)
{
    return MatchCounterPrefix(name, kBookmarkPrefix) != 0;
}

bool StripIdPrefix(std::u16string& name)
{
    return StripCounterPrefix(name, kIdPrefix);
}

bool HasIgnorePrefix(std::u16string_view name)
{
    return name.starts_with(kIgnorePrefix);
}

void AddIgnorePrefix(std::u16string& name)
{
    name.insert(0, kIgnorePrefix);
}

std::uint32_t MakeUniqueBookmarkName(std::u16string_view name, StringList& names, std::uint32_t& counter, bool force,
                                     std::size_t longest)
{
    if (name.empty() || HasBookmarkPrefix(name) || (force && names.Find(name) != 0))
        return AddNumbered(name, kBookmarkPrefix, names, counter, longest);
    return names.FindOrAdd(name);
}

std::uint32_t MakeUniqueIdName(std::u16string_view name, StringList& names, std::uint32_t& counter)
{
    if (name.empty() || IsGeneratedIdName(name) || names.Find(name) != 0)
        return AddNumbered(name, kIdPrefix, names, counter);
    return names.FindOrAdd(name);
}

} // namespace zk
