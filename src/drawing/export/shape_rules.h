// What is copied of a stored shape, element by element. All that is not listed here is dropped.
#pragma once

#include "package/xml/name_token.h"

#include <cstdint>
#include <span>

namespace zk::exp {

enum class AttributeUse : std::uint8_t {
    kNonEmpty,  ///< Copied unless it is empty.
    kKept,      ///< Copied, empty or not.
    kRequired,  ///< Must be there, and not empty.
    kRotation,  ///< An empty one is 0.
    kDash,      ///< Copied when it names a preset dash.
    kOffset,    ///< Required; but 0 for the outermost shape, whose position is that of its drawing.
    kShapeId,   ///< Required; replaced by an id of the export.
    kShapeName, ///< Must be there; replaced by the name that goes with the new id.
    kShapeLink, ///< Required; the id of another shape, and replaced as that one was.
};

struct AttributeRule {
    LocalName name;
    AttributeUse use = AttributeUse::kNonEmpty;
};

struct ElementRule;

struct ChildRule {
    NameToken stored;
    NameToken output;
    const ElementRule* rule;
};

struct ElementRule {
    std::span<const AttributeRule> attributes;
    std::span<const ChildRule> children;

    /// How many of the listed children it must have.
    std::uint32_t minChildren = 0;
    std::uint32_t maxChildren = UINT32_MAX;

    /// A shape, group or canvas, as opposed to one of their properties.
    bool isShape = false;

    /// A property that is left out when it lacks what it needs, instead of making its shape unsound.
    bool isDispensable = false;

    /// Null for a child that is dropped.
    const ChildRule* FindChild(NameToken name) const;
};

/// The stored document, whose children are a shape, a group or a canvas.
extern const ElementRule kStoredDocumentRule;

} // namespace zk::exp
