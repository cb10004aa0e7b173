// Constant tables of names and their values, searched by bisection. A table that is not sorted does not compile.
//
//     inline constexpr auto kSides = MakeVocabulary<Side>({{u"end", Side::kRight}, {u"start", Side::kLeft}});
//     inline constexpr auto kCaps = MakeEnumVocabulary<LineCap>({u"flat", u"rnd", u"sq"});
//
//     kSides.Find(text).value_or(Side::kLeft);
//     kCaps.NameOf(LineCap::kRound);
#pragma once

#include "core/text/ascii.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zk {

template <class T>
struct Term {
    std::u16string_view name;
    T value{};
};

enum class LetterCase { kExact, kIgnored };

/// Never defined: the compiler names it when it meets a table that is out of order or holds a name twice.
void VocabularyIsNotSorted();

template <class T, std::size_t N, LetterCase kCase = LetterCase::kExact>
class Vocabulary {
public:
    using Value = T;

    consteval explicit Vocabulary(const std::array<Term<T>, N>& terms) : terms_(terms)
    {
        for (std::size_t i = 1; i < N; ++i) {
            if (Compare(terms[i - 1].name, terms[i].name) >= 0)
                VocabularyIsNotSorted();
        }
    }

    constexpr std::optional<T> Find(std::u16string_view name) const
    {
        std::size_t low = 0;
        std::size_t high = N;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            const int order = Compare(terms_[middle].name, name);
            if (order == 0)
                return terms_[middle].value;
            if (order < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return std::nullopt;
    }

    constexpr bool Contains(std::u16string_view name) const { return Find(name).has_value(); }

    /// The first name that stands for the value; empty when none does.
    constexpr std::u16string_view NameOf(const T& value) const
    {
        for (const Term<T>& term : terms_) {
            if (term.value == value)
                return term.name;
        }
        return {};
    }

    constexpr std::size_t size() const { return N; }
    constexpr auto begin() const { return terms_.begin(); }
    constexpr auto end() const { return terms_.end(); }

private:
    static constexpr int Compare(std::u16string_view a, std::u16string_view b)
    {
        if constexpr (kCase == LetterCase::kExact)
            return a.compare(b);
        else
            return LessNoCase(a, b) ? -1 : LessNoCase(b, a);
    }

    std::array<Term<T>, N> terms_;
};

/// Names in code-unit order (digits, capitals, then small letters), each with its value.
template <class T, std::size_t N>
consteval auto MakeVocabulary(const Term<T> (&terms)[N])
{
    return Vocabulary<T, N>(std::to_array(terms));
}

/// The same for names that match whatever the case of A to Z; they are sorted as if written in small letters.
template <class T, std::size_t N>
consteval auto MakeVocabularyNoCase(const Term<T> (&terms)[N])
{
    return Vocabulary<T, N, LetterCase::kIgnored>(std::to_array(terms));
}

/// Names in code-unit order whose values are their positions, from 0. Without a type it is a plain set of names.
template <class T = int, std::size_t N>
consteval auto MakeEnumVocabulary(const std::u16string_view (&names)[N])
{
    std::array<Term<T>, N> terms{};
    for (std::size_t i = 0; i < N; ++i)
        terms[i] = {names[i], static_cast<T>(i)};
    return Vocabulary<T, N>(terms);
}

} // namespace zk
