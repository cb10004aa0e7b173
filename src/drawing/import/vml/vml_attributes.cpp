/*
 * Copies the attributes of the element at which `sax_` stands into the fields of a CFIShape. Apart
 * from the wrapping, which is a single lookup, they are applied in the order they come, so the
 * later of two that write one field wins. An absent style, colour or opacity leaves what the
 * caller or an earlier pass has set. Shapes and groups share one switch for name, style and
 * coordinates, while type, line and fill are read for shapes alone. An object that is not wanted
 * is only flagged as dropped here; taking it out of the tree is left to the caller.
 */
#include "drawing/import/vml/vml_attributes.h"

#include "core/stream/string_list.h"
#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/css_values.h"
#include "drawing/import/vml/vml_style.h"
#include "drawing/model/shape.h"
#include "import/state/import_options.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

constexpr auto kWrapTypes = MakeVocabulary<WrapType>({
    {u"none", WrapType::kNone},
    {u"square", WrapType::kSquare},
    {u"through", WrapType::kThrough},
    {u"tight", WrapType::kTight},
    {u"topAndBottom", WrapType::kTopAndBottom},
});

/// Every switch of VML that is read here is on unless it is spelled off.
bool ParseVmlBool(std::u16string_view value)
{
    // An empty value or `0` therefore counts as on.
    return value != u"f" && value != u"false";
}

/// Removes the first item from a list whose items are separated by one comma or one blank.
std::u16string_view TakeItem(std::u16string_view& list)
{
    // A list of blanks only gives npos, which the min turns into the whole length, since
    // remove_prefix must not go past the end.
    list.remove_prefix(std::min(list.find_first_not_of(u' '), list.size()));
    const std::u16string_view item = list.substr(0, list.find_first_of(u", "));
    // One delimiter goes with the item, so `1,,3` gives `1`, an empty item and `3`. The last item
    // has no delimiter after it, hence the min.
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return item;
}

ShapePoint ReadCoordPair(std::u16string_view list)
{
    // Each call shortens `list`, so x has to be taken before y: `100,50` gives {100, 50}.
    const std::int32_t x = ParseLeadingInt(TakeItem(list));
    return {x, ParseLeadingInt(TakeItem(list))};
}

Box ReadVmlInsets(std::u16string_view list, std::int32_t dpi)
{
    // A side whose item is empty keeps its default, so `,5pt` changes the top alone. Negative
    // lengths become 0.
    Box insets = kDefaultTextInsets;
    for (std::int32_t* inset : {&insets.left, &insets.top, &insets.right, &insets.bottom}) {
        if (const std::u16string_view item = TakeItem(list); !item.empty())
            *inset = std::max(ParseCssLength(item, dpi, 0, CssUnit::kNone), 0);
    }
    return insets;
}

void ReadOpacity(CFIShape& shape, std::u16string_view value)
{
    shape.opacity = ParseVmlFixed(value).value_or(shape.opacity);
}

} // namespace

void VmlAttributeReader::ReadShape(CFIShape& shape)
{
    for (const XmlAttribute attribute : sax_.Attributes()) {
        // The two switches have no case in common, so an attribute is handled by one of them at
        // most.
        ReadVmlCommonAttribute(shape, attribute);
        ReadVmlShapeAttribute(shape, attribute);
    }
}

void VmlAttributeReader::ReadGroup(CFIShape& group)
{
    for (const XmlAttribute attribute : sax_.Attributes())
        ReadVmlCommonAttribute(group, attribute);
    // Any other sort of group is a diagram.
    if (sax_.FindAttribute(v::editas).value_or(u"canvas") != u"canvas")
        group.flags.Set(ShapeFlag::kDropped);
}

void VmlAttributeReader::ReadTextBox(CFIShape& shape)
{
    for (const XmlAttribute attribute : sax_.Attributes()) {
        const LocalName name = attribute.name.Local();
        if (name == attr::id)
            shape.nameIndex = names_.FindOrAdd(attribute.value);
        else if (name == attr::style)
            ParseVmlStyle(attribute.value, shape, Dpi());
        else if (name == attr::inset)
            shape.textInsets = ReadVmlInsets(attribute.value, options_.dpiY);
        else if (name == attr::insetmode && attribute.value != u"custom")
            shape.textInsets = {};
    }
}

void VmlAttributeReader::ReadFill(CFIShape& shape) const
{
    // The element alone switches the fill on. This has to precede the loop, so that an `on`
    // attribute can still switch it off.
    shape.flags.Set(ShapeFlag::kHasFill);
    for (const XmlAttribute attribute : sax_.Attributes()) {
        switch (attribute.name.Transitional()) {
        case v::color: shape.fillColor = ParseColorValue(attribute.value); break;
        case v::on: shape.flags.Set(ShapeFlag::kHasFill, ParseVmlBool(attribute.value)); break;
        case v::opacity: ReadOpacity(shape, attribute.value); break;
        }
    }
}

void VmlAttributeReader::ReadWrap(CFIShape& shape) const
{
    shape.flags.Set(ShapeFlag::kWrapGiven);
    // A missing or unknown type keeps the wrapping the shape had, though the flag is set even
    // then.
    shape.wrapType = kWrapTypes.Find(sax_.FindAttribute(attr::type).value_or(u"")).value_or(shape.wrapType);
}

void VmlAttributeReader::ReadVmlCommonAttribute(CFIShape& shape, const XmlAttribute& attribute)
{
    const std::u16string_view value = attribute.value;
    switch (attribute.name.Transitional()) {
    case v::id: shape.nameIndex = names_.FindOrAdd(value); break;
    case v::style: ParseVmlStyle(value, shape, Dpi()); break;
    case v::coordorigin: shape.coordOrigin = ReadCoordPair(value); break;
    case v::coordsize: shape.coordSize = ReadCoordPair(value); break;
    case o::allowincell: shape.flags.Set(ShapeFlag::kLayoutInCell, ParseVmlBool(value)); break;
    case o::bullet:
        if (ParseVmlBool(value))
            shape.flags.Set(ShapeFlag::kDropped);
        break;
    }
}

void VmlAttributeReader::ReadVmlShapeAttribute(CFIShape& shape, const XmlAttribute& attribute) const
{
    const std::u16string_view value = attribute.value;
    switch (attribute.name.Transitional()) {
    case o::spt:
        // The bounds keep the cast within the values up to kTextBox; a number outside them leaves
        // the type set before.
        if (const std::int32_t type = ParseLeadingInt(value); type >= 0 && type <= ToUnderlying(ShapeType::kTextBox))
            shape.shapeType = static_cast<ShapeType>(type);
        break;
    case v::opacity: ReadOpacity(shape, value); break;
    case v::stroked: shape.flags.Set(ShapeFlag::kHasLine, ParseVmlBool(value)); break;
    case v::strokeweight:
        // A width of 0 is accepted, while a negative one leaves the earlier width.
        if (const std::int32_t width = ParseCssLength(value, options_.dpiY, 0, CssUnit::kEmu); width >= 0)
            shape.lineWidth = width;
        break;
    case v::filled: shape.flags.Set(ShapeFlag::kHasFill, ParseVmlBool(value)); break;
    case v::fillcolor:
        if (const auto color = ParseColorValue(value))
            shape.fillColor = color;
        break;
    }
}

platform::ScreenDpi VmlAttributeReader::Dpi() const
{
    return {options_.dpiX, options_.dpiY};
}

} // namespace zk
