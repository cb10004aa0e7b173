#include "drawing/export/stored_shape.h"

#include "core/text/utf8.h"
#include "core/values/measures.h"
#include "drawing/export/object_names.h"
#include "drawing/export/shape_rules.h"
#include "drawing/model/ooxml_names.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace zk::exp {
namespace {

constexpr NameToken kStoredShapeName = wps::wsp.In(NamespaceId::kStrictWp);
constexpr NameToken kStoredTextName = wps::txbx.In(NamespaceId::kStrictWp);

/// Shapes within groups are counted from the outermost one.
constexpr int kOutermost = 1;
constexpr int kMaxLevel = 32;

int LevelOf(const ElementRule& rule, int parentLevel)
{
    return rule.isShape ? parentLevel + 1 : parentLevel;
}

/// The place of a stored child among its parent's content, if it has one.
struct Placement {
    const ContentRule* content = nullptr;
    const ChildRule* child = nullptr;
};

Placement Place(const ElementRule& rule, XmlElement child)
{
    for (const ContentRule& content : rule.content) {
        if (const ChildRule* found = content.FindChild(child.Name()))
            return {&content, found};
    }
    return {};
}

/// Whether a stored value is copied.
bool Fits(std::u16string_view value, const AttributeRule& rule, int level)
{
    switch (rule.use) {
    case AttributeUse::kRotation: return value.empty() || rule.fits(value);
    case AttributeUse::kOffset: return level == kOutermost || rule.fits(value);
    default: return rule.fits(value);
    }
}

/// False when the element lacks the attribute, or a value of it that fits, and cannot do without.
bool HasWhatItNeeds(XmlElement element, const AttributeRule& rule, int level)
{
    switch (rule.use) {
    case AttributeUse::kOptional:
    case AttributeUse::kRotation: return true;
    case AttributeUse::kOffset:
    case AttributeUse::kShapeId:
    case AttributeUse::kShapeName:
        if (level == kOutermost)
            return true;
        break;
    default: break;
    }
    const std::optional<std::u16string_view> value = element.FindAttribute(rule.name);
    return value && Fits(*value, rule, level);
}

/// Decides, once for each stored element, whether it is copied: whether it has what the schema requires of it, once
/// all that does not fit is left out of it.
class ShapeJudge {
public:
    explicit ShapeJudge(const XmlStore& store) : verdicts_(store.elements.size(), Verdict::kOpen) {}

    bool IsSound(XmlElement element, const ElementRule& rule, int level)
    {
        Verdict& verdict = verdicts_[element.Index()];
        if (verdict == Verdict::kOpen)
            verdict = Judge(element, rule, level) ? Verdict::kSound : Verdict::kLeftOut;
        return verdict == Verdict::kSound;
    }

    /// A shape nested deeper than any document would have it makes the whole drawing unsound.
    bool IsTooDeep() const { return isTooDeep_; }

private:
    enum class Verdict : std::uint8_t { kOpen, kSound, kLeftOut };

    bool Judge(XmlElement element, const ElementRule& rule, int level)
    {
        if (level > kMaxLevel) {
            isTooDeep_ = true;
            return false;
        }
        const auto hasIt = [&](const AttributeRule& attribute) { return HasWhatItNeeds(element, attribute, level); };
        if (!std::ranges::all_of(rule.attributes, hasIt))
            return false;
        std::vector<std::uint32_t> counts(rule.content.size());
        for (const XmlElement child : element.Children()) {
            const auto [content, found] = Place(rule, child);
            if (content && IsSound(child, *found->rule, LevelOf(*found->rule, level)))
                ++counts[static_cast<std::size_t>(content - rule.content.data())];
        }
        for (std::size_t index = 0; index < counts.size(); ++index) {
            const ContentRule& content = rule.content[index];
            if (counts[index] < content.min && !content.isMadeEmpty)
                return false;
        }
        return true;
    }

    std::vector<Verdict> verdicts_; ///< By the index of the element.
    bool isTooDeep_ = false;
};

/// Copies one sound shape. Shapes, groups, canvases and their properties get their children in the schema's order, and
/// of each choice the first sound one in the stored order.
class ShapeCopier {
public:
    ShapeCopier(XmlElement shape, std::uint32_t nameId, ObjectNames& names, std::span<const TextFrame* const> texts)
        : judge_(shape.Store()), nameId_(nameId), names_(names), texts_(texts), textPlaces_(FindTextPlaces(shape))
    {
    }

    void Copy(CQevDomNode parent, XmlElement element, const ChildRule& child, int level)
    {
        const ElementRule& rule = *child.rule;
        const CQevDomNode node = parent.AddChild(child.output);
        for (const XmlAttribute attribute : element.Attributes()) {
            const auto found = std::ranges::find(rule.attributes, attribute.name.Local(), &AttributeRule::name);
            if (found != rule.attributes.end() && Fits(attribute.value, *found, level))
                CopyAttribute(node, *found, attribute.value);
        }
        if (child.output.Local() == LocalName::cNvPr)
            WriteIdentity(node, element, level);
        if (child.output == a::off && level == kOutermost)
            node.SetAttribute(attr::x, u"0").SetAttribute(attr::y, u"0");

        for (const ContentRule& content : rule.content) {
            if (content.extensionList != NameToken{}) {
                if (level == kOutermost)
                    extensionList_ = node.AddChild(content.extensionList);
                continue;
            }
            if (content.isText) {
                WriteText(node, element);
                continue;
            }
            std::uint32_t count = 0;
            for (const XmlElement stored : element.Children()) {
                const ChildRule* found = content.FindChild(stored.Name());
                const int childLevel = found ? LevelOf(*found->rule, level) : level;
                if (found && count < content.max && judge_.IsSound(stored, *found->rule, childLevel)) {
                    Copy(node, stored, *found, childLevel);
                    ++count;
                }
            }
            if (count == 0 && content.isMadeEmpty)
                node.AddChild(content.choices.front().output);
        }
    }

    ShapeCopy TakeCopy() { return {extensionList_, std::move(copiedTexts_)}; }

private:
    /// The first `txbx` of each stored shape, in the order of the stored text, which is that of the drawing's stories.
    static std::vector<std::uint32_t> FindTextPlaces(XmlElement shape)
    {
        std::vector<std::uint32_t> places;
        for (std::uint32_t index = shape.Index(); index < shape.EndIndex(); ++index) {
            if (const XmlElement element(shape.Store(), index); element.Name() == kStoredShapeName) {
                if (const auto text = FindStoredText(element))
                    places.push_back(text->Index());
            }
        }
        return places;
    }

    static std::optional<XmlElement> FindStoredText(XmlElement shape)
    {
        for (const XmlElement child : shape.Children()) {
            if (child.Name() == kStoredTextName)
                return child;
        }
        return std::nullopt;
    }

    /// A shape whose story is missing is written without text, as the schema has no text box without content.
    void WriteText(CQevDomNode node, XmlElement shape)
    {
        const auto text = FindStoredText(shape);
        if (!text)
            return;
        const auto place = std::ranges::lower_bound(textPlaces_, text->Index());
        const auto index = static_cast<std::size_t>(place - textPlaces_.begin());
        if (index < texts_.size() && texts_[index])
            copiedTexts_.push_back({node.AddChild(wps::txbx).AddChild(w::txbxContent), texts_[index]});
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
        default: break;
        }
        node.SetAttribute(rule.name, value);
    }

    /// The outermost shape takes its object's identity, whatever it has stored.
    void WriteIdentity(CQevDomNode node, XmlElement element, int level)
    {
        const std::optional<std::u16string_view> name = element.FindAttribute(attr::name);
        const std::uint32_t id = level == kOutermost ? nameId_ : names_.Add(name.value_or(u""));
        if (const std::optional<std::u16string_view> stored = element.FindAttribute(attr::id))
            newIds_.try_emplace(*stored, id);
        node.SetAttribute(attr::id, id).SetAttribute(attr::name, names_.NameOf(id));
    }

    ShapeJudge judge_;
    std::uint32_t nameId_;
    ObjectNames& names_;
    std::unordered_map<std::u16string_view, std::uint32_t> newIds_; ///< By the stored id.
    CQevDomNode extensionList_;
    std::span<const TextFrame* const> texts_;
    std::vector<std::uint32_t> textPlaces_; ///< By the index of the stored element.
    std::vector<ShapeText> copiedTexts_;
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
    const ChildRule* root = shape ? Place(kStoredDocumentRule, *shape).child : nullptr;
    if (!root)
        return std::nullopt;
    ShapeJudge judge(shape->Store());
    if (!judge.IsSound(*shape, *root->rule, kOutermost) || judge.IsTooDeep())
        return std::nullopt;
    return StoredShape(std::move(*document), *root);
}

NamespaceId StoredShape::Namespace() const
{
    return rule_->output.Namespace();
}

StoredShape::Geometry StoredShape::ReadStoredShapeGeometry() const
{
    // The four numbers are read in turn, and the first that is missing or does not parse leaves the rest unread.
    Geometry geometry;
    if (rule_->output != wps::wsp)
        return geometry;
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

ShapeCopy StoredShape::WriteStoredShape(CQevDomNode parent, std::uint32_t nameId, ObjectNames& names,
                                        std::span<const TextFrame* const> texts) const
{
    ShapeCopier copier(Shape(), nameId, names, texts);
    copier.Copy(parent, Shape(), *rule_, kOutermost);
    return copier.TakeCopy();
}

} // namespace zk::exp
