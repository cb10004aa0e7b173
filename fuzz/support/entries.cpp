#include "entries.h"

#include <algorithm>

namespace zk::fuzz {
namespace {

constexpr std::string_view kMark = "\n--- ";

} // namespace

Entries::Entries(ByteSpan input)
{
    std::string_view rest(reinterpret_cast<const char*>(input.data()), input.size());
    const auto takeUpTo = [&](std::string_view end) {
        const std::string_view taken = rest.substr(0, rest.find(end));
        rest.remove_prefix(std::min(rest.size(), taken.size() + end.size()));
        return std::string(taken);
    };
    push_back({"", takeUpTo(kMark)});
    while (!rest.empty())
        push_back({takeUpTo("\n"), takeUpTo(kMark)});
}

const std::string* Entries::Find(std::string_view name) const
{
    const auto found = std::ranges::find(*this, name, &Entry::name);
    return found == end() ? nullptr : &found->content;
}

std::size_t Entries::Join(std::span<std::uint8_t> room) const
{
    std::string text = front().content;
    for (const Entry& entry : std::span(*this).subspan(1))
        text.append(kMark).append(entry.name).append("\n").append(entry.content);
    if (text.size() > room.size())
        return 0;
    std::ranges::copy(text, room.begin());
    return text.size();
}

} // namespace zk::fuzz
