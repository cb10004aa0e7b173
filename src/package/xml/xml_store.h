// The flat arrays behind an XmlDocument. Only the XML layer itself looks at them.
#pragma once

#include "core/budget.h"
#include "package/xml/name_token.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

/// Elements stand in document order, so a subtree is a run of them, and its character data a run of `text`.
struct XmlStore {
    /// A stretch of `values`.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    struct Element {
        NameToken name;
        std::uint32_t spelling = 0;
        std::uint32_t end = 0; ///< The index that follows the last descendant.
        std::uint32_t firstAttribute = 0;
        std::uint32_t textBegin = 0;
        std::uint32_t textEnd = 0;
        std::uint32_t scope = 0; ///< The innermost declaration in force.
    };

    struct Attribute {
        NameToken name;
        std::uint32_t spelling = 0;
        Span value;
    };

    /// The declarations in force at an element form a chain, from the innermost outwards to kOutermostScope.
    struct Declaration {
        std::uint32_t prefix = 0; ///< A spelling.
        std::uint32_t outer = 0;
        Span uri;
        NamespaceId id = NamespaceId::kNone;
    };

    /// A placeholder that ends every chain of declarations.
    static constexpr std::uint32_t kOutermostScope = 0;

    std::vector<Element> elements;
    std::vector<Attribute> attributes;
    std::vector<Declaration> declarations{Declaration{}};
    std::u16string text;
    std::u16string values;

    /// Qualified names and prefixes as they were written, each once; shared by the documents of one parser.
    std::shared_ptr<const std::vector<std::u16string_view>> spellings;

    Budget* budget = nullptr; ///< Pays for the store and for work on it that is not linear in its size. May be null.

    void Spend(std::uint64_t amount) const
    {
        if (budget)
            budget->Spend(amount);
    }

    std::u16string_view Spelling(std::uint32_t index) const { return (*spellings)[index]; }
    std::u16string_view Value(Span span) const { return {values.data() + span.offset, span.length}; }
    std::u16string_view Text(std::uint32_t begin, std::uint32_t end) const
    {
        return {text.data() + begin, end - begin};
    }

    std::uint32_t AttributesEnd(std::uint32_t element) const
    {
        return element + 1 < elements.size() ? elements[element + 1].firstAttribute
                                             : static_cast<std::uint32_t>(attributes.size());
    }
};

} // namespace zk
