// A pool of strings to which records refer by 1-based id.
#pragma once

#include "core/byte_reader.h"
#include "core/byte_writer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk {

/// Ids count from 1 in the order of adding; 0 stands for no string.
class StringList {
public:
    /// 0 for an empty text.
    std::uint32_t FindOrAdd(std::u16string_view text);

    /// 0 when the text is not in the list.
    std::uint32_t Find(std::u16string_view text) const;

    /// The id in this list of the string that has `id` in another; 0 when there is no such string.
    std::uint32_t FindOrAddFrom(const StringList& other, std::uint32_t id) { return FindOrAdd(other.GetAt(id)); }

    /// Empty for an id that the list does not hold. The view lasts until the next string is added.
    std::u16string_view GetAt(std::uint32_t id) const { return Holds(id) ? strings_[id - 1] : std::u16string_view(); }

    bool Holds(std::uint32_t id) const { return id >= 1 && id <= Count(); }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(strings_.size()); }
    bool Empty() const { return strings_.empty(); }

    /// Leaves only ".", with id 1.
    void Reset();

    std::uint64_t SerializedSize() const { return serializedSize_; }

    /// The strings with their terminators. The count is the owner's to store.
    void Serialize(ByteWriter& out) const;

    /// Reads `count` terminated strings. Empty and repeated ones keep their ids.
    friend StringList ReadStringTable(ByteReader& in, std::uint32_t count);

private:
    struct Hash : std::hash<std::u16string_view> {
        using is_transparent = void;
    };

    void Append(std::u16string_view text);

    std::vector<std::u16string> strings_;
    std::unordered_map<std::u16string, std::uint32_t, Hash, std::equal_to<>> ids_;
    std::uint64_t serializedSize_ = 0;
};

StringList ReadStringTable(ByteReader& in, std::uint32_t count);

} // namespace zk
