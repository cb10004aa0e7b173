// The DrawingML that the host keeps with a drawing, read back so that it can be copied into a story.
#pragma once

#include "drawing/export/export_object.h"
#include "package/xml/dom_tree.h"
#include "package/xml/xml_parser.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zk::exp {

class ObjectNames;
struct ChildRule;

/// The empty `w:txbxContent` of a shape's copy, and the story that it is to hold.
struct ShapeText {
    CQevDomNode content;
    const TextFrame* frame = nullptr;
};

/// What a copy leaves for its caller to fill.
struct ShapeCopy {
    CQevDomNode extensionList; ///< The empty one of the outermost shape.
    std::vector<ShapeText> texts;
};

class StoredShape {
public:
    /// A single shape's own transform, in EMU: what of it could be read. A group or canvas has none.
    struct Geometry {
        Pair offset;
        std::optional<std::int64_t> width;
        std::optional<std::int64_t> height;
    };

    /// Nothing unless the text holds a shape, group or canvas, nested no deeper than a document would nest it.
    static std::optional<StoredShape> LoadStoredShapeXml(XmlParser& parser, ByteSpan xml);

    /// That in which its outermost element is written.
    NamespaceId Namespace() const;

    Geometry ReadStoredShapeGeometry() const;

    /// Appends the copy. The shape takes the id and name of its object, and each of its members new ones. A shape that
    /// keeps a place for its text gets the story of that place among `texts`, if there is one.
    ShapeCopy WriteStoredShape(CQevDomNode parent, std::uint32_t nameId, ObjectNames& names,
                               std::span<const TextFrame* const> texts = {}) const;

private:
    StoredShape(XmlDocument document, const ChildRule& rule) : document_(std::move(document)), rule_(&rule) {}

    XmlElement Shape() const { return *document_.Root().FirstChild(); }

    XmlDocument document_;
    const ChildRule* rule_;
};

} // namespace zk::exp
