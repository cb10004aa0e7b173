#include "drawing/export/stored_shape.h"

#include "core/text/utf8.h"
#include "core/values/measures.h"
#include "drawing/export/object_names.h"
#include "drawing/export/shape_rules.h"
#include "drawing/model/ooxml_names.h"

#include <algorithm>
#include <unordered_map>

namespace zk::exp {
namespace {

/// Shapes within groups are counted from the outermost one.
constexpr int kOutermost = 1;
constexpr int kMaxLevel = 32;

int LevelOf(const ElementRule& rule, int parentLevel)
{
    return rule.isShape ? parentLevel + 1 : parentLevel;
}

bool IsSatisfied(XmlElement element, const AttributeRule& rule, int level)
{
    const auto isFilled = [&] { return !element.FindAttribute(rule.name).value_or(u"").empty(); };
    switch (rule.use) {
    case AttributeUse::kRequired:
    case AttributeUse::kShapeId:
    case AttributeUse::kShapeLink: return isFilled();
    case AttributeUse::kOffset: return level == kOutermost || isFilled();
    case AttributeUse::kShapeName: return element.FindAttribute(rule.name).has_value();
    default: return true;
    }
}

bool IsComplete(XmlElement element, const ElementRule& rule, int level)
{
    const auto isSatisfied = [&](const AttributeRule& attribute) { return IsSatisfied(element, attribute, level); };
    if (level > kMaxLevel || !std::ranges::all_of(rule.attributes, isSatisfied))
        return false;

    std::uint32_t count = 0;
    for (const XmlElement child : element.Children()) {
        if (const ChildRule* found = rule.FindChild(child.Name())) {
            if (!IsComplete(child, *found->rule, LevelOf(*found->rule, level))) {
                if (found->rule->isDispensable)
                    continue;
                return false;
            }
            ++count;
        }
    }
    return count >= rule.minChildren && count <= rule.maxChildren;
}

/// Whether a child that its parent lists is copied.
bool IsCopied(XmlElement child, const ChildRule& found, int level)
{
    return !found.rule->isDispensable || IsComplete(child, *found.rule, LevelOf(*found.rule, level));
}

/// Copies one complete shape. Shapes, groups and canvases get the properties that their schema demands, in its order.
class ShapeCopier {
public:
    ShapeCopier(std::uint32_t nameId, ObjectNames& names) : nameId_(nameId), names_(names) {}

    void Copy(CQevDomNode parent, XmlElement element, const ChildRule& child, int level)
    {
        const ElementRule& rule = *child.rule;
        const CQevDomNode node = parent.AddChild(child.output);
        for (const XmlAttribute attribute : element.Attributes()) {
            const auto found = std::ranges::find(rule.attributes, attribute.name.Local(), &AttributeRule::name);
            if (found != rule.attributes.end())
                CopyAttribute(node, *found, attribute.value);
        }
        if (child.output.Local() == LocalName::cNvPr)
            WriteIdentity(node, element, level);
        if (child.output == a::off && level == kOutermost)
            node.SetAttribute(attr::x, u"0").SetAttribute(attr::y, u"0");

        const Pairing pairing{node, element, rule, level};
        switch (child.output) {
        case wps::wsp: return FillShape(pairing);
        case wpg::wgp:
        case wpg::grpSp: return FillGroup(pairing);
        case wpc::wpc: return FillCanvas(pairing);
        default: return CopyInStoredOrder(pairing);
        }
    }

    /// The empty one of the outermost shape.
    CQevDomNode ExtensionList() const { return extensionList_; }

private:
    /// A stored element and its copy.
    struct Pairing {
        CQevDomNode node;
        XmlElement element;
        const ElementRule& rule;
        int level;
    };

    void FillShape(const Pairing& shape)
    {
        CopyOptional(shape, wps::cNvPr);
        if (!CopyOptional(shape, wps::cNvCnPr))
            CopyRequired(shape, wps::cNvSpPr);
        CopyRequired(shape, wps::spPr);
        AddExtensionList(shape, wps::extLst);
        CopyRequired(shape, wps::bodyPr);
    }

    void FillGroup(const Pairing& group)
    {
        CopyOptional(group, wpg::cNvPr);
        CopyRequired(group, wpg::cNvGrpSpPr);
        CopyRequired(group, wpg::grpSpPr);
        CopyInStoredOrder(group);
        AddExtensionList(group, wpg::extLst);
    }

    void FillCanvas(const Pairing& canvas)
    {
        CopyOptional(canvas, wpc::bg);
        CopyOptional(canvas, wpc::whole);
        CopyInStoredOrder(canvas);
        AddExtensionList(canvas, wpc::extLst);
    }

    /// The members of a group or canvas, or all children of a property.
    void CopyInStoredOrder(const Pairing& parent)
    {
        for (const XmlElement child : parent.element.Children()) {
            const ChildRule* found = parent.rule.FindChild(child.Name());
            if (found && found->rule->isShape == parent.rule.isShape && IsCopied(child, *found, parent.level))
                Copy(parent.node, child, *found, LevelOf(*found->rule, parent.level));
        }
    }

    /// False when the shape has no such property.
    bool CopyOptional(const Pairing& shape, NameToken property)
    {
        for (const XmlElement child : shape.element.Children()) {
            if (const ChildRule* found = shape.rule.FindChild(child.Name()); found && found->output == property) {
                Copy(shape.node, child, *found, shape.level);
                return true;
            }
        }
        return false;
    }

    void CopyRequired(const Pairing& shape, NameToken property)
    {
        if (!CopyOptional(shape, property))
            shape.node.AddChild(property);
    }

    void AddExtensionList(const Pairing& shape, NameToken name)
    {
        if (shape.level == kOutermost)
            extensionList_ = shape.node.AddChild(name);
    }

    void CopyAttribute(CQevDomNode node, const AttributeRule& rule, std::u16string_view value) const
    {
        switch (rule.use) {
        case AttributeUse::kShapeId:
        case AttributeUse::kShapeName: return;
        case AttributeUse::kShapeLink:
            if (const auto found = newIds_.find(value); found != newIds_.end()) {
                node.SetAttribute(rule.name, found->second);
                return;
            }
            break;
        case AttributeUse::kRotation: value = value.empty() ? u"0" : value; break;
        case AttributeUse::kDash: value = ooxml::kPresetDashNames.Contains(value) ? value : u""; break;
        default: break;
        }
        if (!value.empty() || rule.use == AttributeUse::kKept)
            node.SetAttribute(rule.name, value);
    }

    void WriteIdentity(CQevDomNode node, XmlElement element, int level)
    {
        const std::uint32_t id = level == kOutermost ? nameId_ : names_.Add(*element.FindAttribute(attr::name));
        newIds_.try_emplace(*element.FindAttribute(attr::id), id);
        node.SetAttribute(attr::id, id).SetAttribute(attr::name, names_.NameOf(id));
    }

    std::uint32_t nameId_;
    ObjectNames& names_;
    std::unordered_map<std::u16string_view, std::uint32_t> newIds_; ///< By the stored id.
    CQevDomNode extensionList_;
};

/// The text is UTF-8 whatever it declares, and may end in a terminator.
std::optional<XmlDocument> ParseStoredXml(XmlParser& parser, ByteSpan xml)
{
    const std::u16string stored =
        FromUtf8(xml.first(static_cast<std::size_t>(std::ranges::find(xml, 0) - xml.begin())));
    std::u16string_view text = stored;
    SkipPrefix(text, u"\uFEFF");
    try {
        return parser.Parse(text);
    } catch (const exception&) {
        RethrowIfOutOfMemory();
        return std::nullopt;
    }
}

std::optional<XmlElement> FindDescendant(XmlElement start, std::initializer_list<LocalName> path)
{
    std::optional<XmlElement> element = start;
    for (const LocalName name : path)
        element = element ? element->FindChild(name) : std::nullopt;
    return element;
}

} // namespace

std::optional<StoredShape> StoredShape::LoadStoredShapeXml(XmlParser& parser, ByteSpan xml)
{
    std::optional<XmlDocument> document = ParseStoredXml(parser, xml);
    if (!document || document->Root().Name().Local() != LocalName::document)
        return std::nullopt;
    const std::optional<XmlElement> shape = document->Root().FirstChild();
    const ChildRule* root = shape ? kStoredDocumentRule.FindChild(shape->Name()) : nullptr;
    if (!root || !IsComplete(*shape, *root->rule, kOutermost))
        return std::nullopt;
    return StoredShape(std::move(*document), *root);
}

NamespaceId StoredShape::Namespace() const
{
    return rule_->output.Namespace();
}

StoredShape::Geometry StoredShape::ReadStoredShapeGeometry() const
{
    // The four numbers are read in turn, and the first that is missing or does not parse leaves the rest unread. A
    // group or canvas has no `spPr`, and so none.
    Geometry geometry;
    const auto transform = FindDescendant(Shape(), {LocalName::spPr, LocalName::xfrm});
    const auto offset = transform ? transform->FindChild(LocalName::off) : std::nullopt;
    const auto extent = transform ? transform->FindChild(LocalName::ext) : std::nullopt;
    const auto read = [](const std::optional<XmlElement>& element, LocalName name, auto parse) {
        const auto text = element ? element->FindAttribute(name) : std::nullopt;
        return text ? parse(*text) : std::nullopt;
    };
    const std::optional<std::int64_t> x = read(offset, attr::x, ParseCoordinate);
    const std::optional<std::int64_t> y = x ? read(offset, attr::y, ParseCoordinate) : std::nullopt;
    geometry.width = y ? read(extent, attr::cx, ParsePositiveCoordinate) : std::nullopt;
    geometry.height = geometry.width ? read(extent, attr::cy, ParsePositiveCoordinate) : std::nullopt;
    geometry.offset = {x.value_or(0), y.value_or(0)};
    return geometry;
}

std::int32_t StoredShape::ReadStoredCanvasLineWidth() const
{
    const auto line = FindDescendant(Shape(), {LocalName::whole, LocalName::ln});
    return line ? ParseLineWidth(line->FindAttribute(attr::w).value_or(u"")).value_or(0) : 0;
}

CQevDomNode StoredShape::WriteStoredShape(CQevDomNode parent, std::uint32_t nameId, ObjectNames& names) const
{
    ShapeCopier copier(nameId, names);
    copier.Copy(parent, Shape(), *rule_, kOutermost);
    return copier.ExtensionList();
}

} // namespace zk::exp
