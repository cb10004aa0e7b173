// What is copied of a stored shape, element by element, as the schema has it. All that is not listed here is dropped.
#pragma once

#include "package/xml/name_token.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zk::exp {

/// Whether a stored value is one of its attribute's type.
using ValueCheck = bool (*)(std::u16string_view value);

enum class AttributeUse : std::uint8_t {
    kOptional,  ///< Copied when its value fits.
    kRequired,  ///< Likewise; without it, its element is left out.
    kRotation,  ///< Optional; an empty one is 0.
    kOffset,    ///< Required; but 0 for the outermost shape, whose position is that of its drawing.
    kShapeId,   ///< Required; replaced by an id of the export.
    kShapeName, ///< Required; replaced by the name that goes with the new id.
    kShapeLink, ///< Required; the id of another shape, and replaced as that one was.
};

struct AttributeRule {
    LocalName name;
    ValueCheck fits = nullptr;
    AttributeUse use = AttributeUse::kOptional;
};

struct ElementRule;

struct ChildRule {
    NameToken stored;
    NameToken output;
    const ElementRule* rule;
};

/// One place in the sequence of an element's children: a child, or a choice between several, that may repeat.
struct ContentRule {
    std::span<const ChildRule> choices;
    std::uint32_t min = 0;
    std::uint32_t max = 1;

    /// When no stored child fills it, the first choice is written empty, which is all that it needs.
    bool isMadeEmpty = false;

    /// Instead of choices, the place of the extension list that only the outermost shape gets.
    NameToken extensionList{};

    /// Instead of choices, the place of a shape's text, which is written where the drawing has a story for it.
    bool isText = false;

    const ChildRule* FindChild(NameToken name) const;
};

inline constexpr std::uint32_t kUnbounded = UINT32_MAX;

struct ElementRule {
    std::span<const AttributeRule> attributes;
    std::span<const ContentRule> content; ///< In the schema's order.

    /// A shape, group or canvas, as opposed to one of their properties.
    bool isShape = false;
};

/// The stored document, whose child is a shape, a group or a canvas.
extern const ElementRule kStoredDocumentRule;

} // namespace zk::exp
