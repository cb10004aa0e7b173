// Field types for stored records. They need no alignment, so a struct made of them is its own layout.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace zk {

static_assert(std::endian::native == std::endian::little, "stored numbers are little-endian");

#pragma pack(push, 1)

/// A number or an enumerator at any address; zero until it is set.
template <class T>
class Stored {
public:
    constexpr Stored() = default;
    constexpr Stored(T value) : value_(value) {}

    constexpr operator T() const { return value_; }
    constexpr T Get() const { return value_; }

private:
    T value_{};
};

/// A set of the bits that `Bit` names, as wide as its underlying type. It serves in memory and in stored records.
template <class Bit>
class Flags {
public:
    using Word = std::underlying_type_t<Bit>;

    constexpr Flags() = default;
    constexpr Flags(Bit bit) : word_(static_cast<Word>(bit)) {}
    constexpr Flags(std::initializer_list<Bit> bits)
    {
        for (const Bit bit : bits)
            Set(bit);
    }

    static constexpr Flags FromWord(Word word) { return static_cast<Bit>(word); }
    constexpr Word ToWord() const { return word_; }

    /// Whether any of the given bits is set.
    constexpr bool Has(Flags bits) const { return (word_ & bits.word_) != 0; }
    constexpr bool HasAll(Flags bits) const { return (word_ & bits.word_) == bits.word_; }
    constexpr bool Empty() const { return word_ == 0; }

    constexpr void Set(Flags bits, bool on = true)
    {
        word_ = static_cast<Word>(on ? word_ | bits.word_ : word_ & ~bits.word_);
    }
    constexpr void Clear(Flags bits) { Set(bits, false); }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromWord(static_cast<Word>(a.word_ | b.word_)); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromWord(static_cast<Word>(a.word_ & b.word_)); }
    friend constexpr bool operator==(Flags a, Flags b) { return a.word_ == b.word_; }

private:
    Word word_ = 0;
};

#pragma pack(pop)

using U8 = Stored<std::uint8_t>;
using U16 = Stored<std::uint16_t>;
using I16 = Stored<std::int16_t>;
using U32 = Stored<std::uint32_t>;
using I32 = Stored<std::int32_t>;

/// A type whose bytes are its value: no padding, nothing owned.
template <class T>
concept StoredRecord = std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>;

} // namespace zk
