// The counterpart of ByteReader: appends records, arrays and text to a buffer.
#pragma once

#include "core/errors.h"
#include "core/stored.h"
#include "platform/bytes.h"

#include <cstring>
#include <ranges>
#include <string_view>

namespace zk {

/// The bytes of a stored record.
template <StoredRecord T>
ByteSpan BytesOf(const T& record)
{
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof(T)};
}

/// The bytes of an array of stored records, or of a text without its terminator.
template <std::ranges::contiguous_range Range>
ByteSpan BytesOfArray(const Range& items)
{
    using Item = std::ranges::range_value_t<Range>;
    static_assert(StoredRecord<Item>);
    return {reinterpret_cast<const std::uint8_t*>(std::ranges::data(items)), std::ranges::size(items) * sizeof(Item)};
}

class ByteWriter {
public:
    explicit ByteWriter(ByteBlock& out) : out_(out) {}

    std::size_t Position() const { return out_.size(); }

    void WriteBytes(ByteSpan bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    void WriteZeros(std::size_t count) { out_.resize(out_.size() + count); }

    template <StoredRecord T>
    void Write(const T& record)
    {
        WriteBytes(BytesOf(record));
    }

    template <std::ranges::contiguous_range Range>
    void WriteArray(const Range& items)
    {
        WriteBytes(BytesOfArray(items));
    }

    void WriteTerminatedText(std::u16string_view text)
    {
        WriteArray(text);
        Write(u'\0');
    }

    /// Replaces a record written earlier, such as a head whose size was not known then.
    template <StoredRecord T>
    void Patch(std::size_t position, const T& record)
    {
        Require(position <= out_.size() && sizeof(T) <= out_.size() - position, ErrInternal);
        std::memcpy(out_.data() + position, &record, sizeof(T));
    }

private:
    ByteBlock& out_;
};

} // namespace zk
