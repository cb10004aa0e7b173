/*
 * Maps names to numbers by binary search and back by index, over a table made from the same list
 * as LocalName, so an enumerator's value is its place in the table.
 */
#include "package/xml/name_token.h"

#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

// Keywords keep their real spelling here: the text of default_ is "default".
#define ZK_TEXT(name) #name,
constexpr std::string_view kLocalNameTable[] = {ZK_LOCAL_NAMES(ZK_TEXT, ZK_TEXT)};
#undef ZK_TEXT
// FindLocalName's search relies on this order, in which capitals precede lower-case letters.
static_assert(std::ranges::is_sorted(kLocalNameTable));

} // namespace

LocalName FindLocalName(std::u16string_view text)
{
    const auto* found = std::ranges::partition_point(
        kLocalNameTable, [text](std::string_view name) { return std::ranges::lexicographical_compare(name, text); });
    // The search stops at the first name not below the text, which may be a different name or the
    // end.
    if (found == std::end(kLocalNameTable) || !std::ranges::equal(*found, text))
        return LocalName::kUnknown;
    return static_cast<LocalName>(found - kLocalNameTable);
}

std::string_view LocalNameText(LocalName name)
{
    return name < LocalName::kUnknown ? kLocalNameTable[ToUnderlying(name)] : std::string_view();
}

} // namespace zk
