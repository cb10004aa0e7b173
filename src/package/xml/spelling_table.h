// The qualified names and prefixes that a parser has met, each taken apart and looked up only once.
#pragma once

#include "package/xml/name_token.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class SpellingTable {
public:
    /// The empty text, which is the prefix of a name that has none.
    static constexpr std::uint32_t kNoPrefix = 0;

    struct Meaning {
        std::uint32_t prefix = kNoPrefix; ///< Of a declaration: the prefix that it declares.
        LocalName local = LocalName::kUnknown;
        bool isDeclaration = false; ///< As an attribute it would be xmlns or xmlns:prefix.
    };

    SpellingTable() { Intern({}); }

    /// The index of a terminated name. Raises ErrBadDocument when its colons make it no qualified name.
    std::uint32_t IndexOf(const char16_t* name);

    Meaning MeaningOf(std::uint32_t index) const { return meanings_[index]; }
    const std::vector<std::u16string_view>& Texts() const { return texts_; }

private:
    static constexpr std::size_t kRecentCount = 2048;

    std::uint32_t Intern(std::u16string_view text);
    Meaning Analyse(std::u16string_view text);

    std::map<std::u16string, std::uint32_t, std::less<>> indices_;
    std::vector<std::u16string_view> texts_; ///< The keys of `indices_`.
    std::vector<Meaning> meanings_;

    /// The index last met for each hash. The map behind it keeps names that were crafted to collide from being slow.
    std::array<std::uint32_t, kRecentCount> recent_{};
};

} // namespace zk
