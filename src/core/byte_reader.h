// The bounded cursor through which every byte from outside is read.
#pragma once

#include "core/errors.h"
#include "core/stored.h"
#include "platform/bytes.h"

#include <cstring>
#include <string>
#include <vector>

namespace zk {

/// Reads forward through bytes that it does not own. Going past their end raises the reader's error code.
/// Sizes are 64 bits wide, so that sums and products of stored numbers arrive unwrapped on every target.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes, ErrorCode onOverrun = ErrBadInput) : bytes_(bytes), onOverrun_(onOverrun) {}

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }

    /// What has not been read yet; the cursor stays.
    ByteSpan Rest() const { return bytes_.subspan(position_); }

    /// What has been read since the cursor stood at `start`.
    ByteSpan Since(std::size_t start) const { return bytes_.subspan(start, position_ - start); }

    void Seek(std::uint64_t position)
    {
        Require(position <= bytes_.size(), onOverrun_);
        position_ = static_cast<std::size_t>(position);
    }

    ByteSpan Take(std::uint64_t size)
    {
        Require(size <= Remaining(), onOverrun_);
        const ByteSpan taken = bytes_.subspan(position_, static_cast<std::size_t>(size));
        position_ += taken.size();
        return taken;
    }

    void Skip(std::uint64_t size) { Take(size); }

    /// A reader of the next `size` bytes alone.
    ByteReader TakeReader(std::uint64_t size) { return ByteReader(Take(size), onOverrun_); }

    template <StoredRecord T>
    T Read()
    {
        T value{};
        CopyTo(&value, Take(sizeof(T)));
        return value;
    }

    template <StoredRecord T>
    T Peek() const
    {
        return ByteReader(*this).Read<T>();
    }

    template <StoredRecord T>
    std::vector<T> ReadArray(std::uint64_t count)
    {
        return ReadInto<std::vector<T>>(count);
    }

    /// Exactly `length` UTF-16 units.
    std::u16string ReadText(std::uint64_t length) { return ReadInto<std::u16string>(length); }

    /// UTF-16 text up to its terminator, which must be there and is passed.
    std::u16string ReadTerminatedText()
    {
        std::u16string text;
        while (const char16_t unit = Read<char16_t>())
            text += unit;
        return text;
    }

    /// The same, but text that has no terminator ends with the last whole unit.
    std::u16string ReadTextToTerminatorOrEnd()
    {
        std::u16string text;
        while (Remaining() >= sizeof(char16_t)) {
            const auto unit = Read<char16_t>();
            if (unit == u'\0')
                break;
            text += unit;
        }
        return text;
    }

private:
    static void CopyTo(void* target, ByteSpan source)
    {
        if (!source.empty())
            std::memcpy(target, source.data(), source.size());
    }

    template <class Container>
    Container ReadInto(std::uint64_t count)
    {
        using Item = typename Container::value_type;
        Require(count <= Remaining() / sizeof(Item), onOverrun_);
        Container items(static_cast<std::size_t>(count), Item{});
        CopyTo(items.data(), Take(count * sizeof(Item)));
        return items;
    }

    ByteSpan bytes_;
    std::size_t position_ = 0;
    ErrorCode onOverrun_;
};

} // namespace zk
