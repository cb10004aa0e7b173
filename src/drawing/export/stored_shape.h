// The DrawingML that the host keeps with a drawing, read back so that it can be copied into a story.
#pragma once

#include "drawing/export/export_object.h"
#include "package/xml/dom_tree.h"
#include "package/xml/xml_parser.h"

#include <cstdint>
#include <optional>

namespace zk::exp {

class ObjectNames;
struct ChildRule;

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

    /// Appends the copy, and returns the empty extension list in it. The shape takes the id and name of its object, and
    /// each of its members new ones.
    CQevDomNode WriteStoredShape(CQevDomNode parent, std::uint32_t nameId, ObjectNames& names) const;

private:
    StoredShape(XmlDocument document, const ChildRule& rule) : document_(std::move(document)), rule_(&rule) {}

    XmlElement Shape() const { return *document_.Root().FirstChild(); }

    XmlDocument document_;
    const ChildRule* rule_;
};

} // namespace zk::exp
