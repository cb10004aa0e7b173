#include "core/stream/string_list.h"

namespace zk {

std::uint32_t StringList::FindOrAdd(std::u16string_view text)
{
    if (const std::uint32_t id = Find(text); id != 0 || text.empty())
        return id;
    Append(text);
    return Count();
}

std::uint32_t StringList::Find(std::u16string_view text) const
{
    const auto found = text.empty() ? ids_.end() : ids_.find(text);
    return found == ids_.end() ? 0 : found->second;
}

void StringList::Reset()
{
    *this = {};
    Append(u".");
}

void StringList::Serialize(ByteWriter& out) const
{
    for (const std::u16string& text : strings_)
        out.WriteTerminatedText(text);
}

void StringList::Append(std::u16string_view text)
{
    const std::u16string& added = strings_.emplace_back(text);
    serializedSize_ += (added.size() + 1) * sizeof(char16_t);
    ids_.emplace(added, Count());
}

StringList ReadStringTable(ByteReader& in, std::uint32_t count)
{
    StringList list;
    while (list.Count() < count)
        list.Append(in.ReadTerminatedText());
    return list;
}

} // namespace zk
