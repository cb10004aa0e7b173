/*
 * Converts attribute values shared by several kinds of property into records for colours, shading,
 * borders, widths and heights. The attribute readers begin with a default record and return it
 * whole, so their result depends on the one element alone. ReadBorders and ReadMargins instead
 * push a child handler that updates the caller's object side by side, after they have returned;
 * that object must therefore outlive the element.
 */
#include "import/formats/property_values.h"

#include "core/narrow.h"
#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "core/values/on_off.h"
#include "core/values/units.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

constexpr auto kThemeColors = MakeEnumVocabulary<ThemeSlot>(
    {u"accent1", u"accent2", u"accent3", u"accent4", u"accent5", u"accent6", u"background1", u"background2", u"dark1",
     u"dark2", u"followedHyperlink", u"hyperlink", u"light1", u"light2", u"none", u"text1", u"text2"});

constexpr auto kWidthTypes = MakeEnumVocabulary<WidthType>({u"auto", u"dxa", u"nil", u"pct"});

// clang-format off
constexpr auto kPatternCoverages = MakeVocabulary<std::uint16_t>({
    {u"clear", 0}, {u"diagCross", 0}, {u"diagStripe", 0}, {u"horzCross", 0}, {u"horzStripe", 0}, {u"nil", 0},
    {u"pct10", 100}, {u"pct12", 125}, {u"pct15", 150}, {u"pct20", 200}, {u"pct25", 250}, {u"pct30", 300},
    {u"pct35", 350}, {u"pct37", 375}, {u"pct40", 400}, {u"pct45", 450}, {u"pct5", 50}, {u"pct50", 500},
    {u"pct55", 550}, {u"pct60", 600}, {u"pct62", 625}, {u"pct65", 650}, {u"pct70", 700}, {u"pct75", 750},
    {u"pct80", 800}, {u"pct85", 850}, {u"pct87", 875}, {u"pct90", 900}, {u"pct95", 950}, {u"reverseDiagStripe", 0},
    {u"solid", ShadingRecord::kSolid}, {u"thinDiagCross", 0}, {u"thinDiagStripe", 0}, {u"thinHorzCross", 0},
    {u"thinHorzStripe", 0}, {u"thinReverseDiagStripe", 0}, {u"thinVertStripe", 0}, {u"vertStripe", 0},
});
// clang-format on

std::optional<std::uint8_t> ParseHexByte(std::u16string_view text)
{
    // Two hex digits give at most 255, so the cast loses nothing: "80" becomes 128. Text that does
    // not read gives an empty value, not 0.
    const auto value = ParseHexDigits(text, 2);
    return value ? std::optional(static_cast<std::uint8_t>(*value)) : std::nullopt;
}

ThemeSlot ParseThemeSlot(std::u16string_view text)
{
    return kThemeColors.Find(text).value_or(ThemeSlot::kNone);
}

// Attributes of other names are ignored, which lets the shading and border readers pass on
// whatever they do not know and still finish in one pass.
void ReadThemeColorAttribute(const XmlAttribute& attribute, ThemeColorRef& ref)
{
    switch (attribute.name.Transitional()) {
    case w::themeColor: ref.slot = ParseThemeSlot(attribute.value); break;
    case w::themeShade: ref.shade = ParseHexByte(attribute.value); break;
    case w::themeTint: ref.tint = ParseHexByte(attribute.value); break;
    }
}

// Several names share an edge: start is left, end is right, between is insideH and bar is insideV.
// If an element holds two names of one edge, the later child wins. Here w:left and w:right count
// in the strict vocabulary too, unlike in ReadMarginSide.
std::optional<BorderEdge> EdgeOf(NameToken name)
{
    switch (name.Transitional()) {
    case w::top: return BorderEdge::kTop;
    case w::left:
    case w::start: return BorderEdge::kLeft;
    case w::bottom: return BorderEdge::kBottom;
    case w::right:
    case w::end: return BorderEdge::kRight;
    case w::between:
    case w::insideH: return BorderEdge::kInsideH;
    case w::bar:
    case w::insideV: return BorderEdge::kInsideV;
    default: return std::nullopt;
    }
}

std::int32_t WidthValue(WidthType type, const Measurement& measure)
{
    using enum Measurement::Kind;
    // A number without a unit is taken as twips here; only a percentage contradicts the type.
    if (type == WidthType::kDxa)
        return measure.kind == kPercent ? 0 : measure.value;
    // Types auto and nil end here as well, so whatever number they carry is dropped.
    if (type != WidthType::kPct || measure.kind == kTwips)
        return 0;
    // The parser and the record count percentages in different units. 50% arrives as 50 times
    // kOnePercent and leaves as 50 times WidthRecord::kOnePercent; a plain number is already in
    // the record's unit.
    return measure.kind == kPercent ? MulDiv(measure.value, WidthRecord::kOnePercent, kOnePercent) : measure.value;
}

} // namespace

ThemeColorRef ReadThemeColorRef(XmlElement element)
{
    ThemeColorRef ref;
    for (const XmlAttribute attribute : element.Attributes())
        ReadThemeColorAttribute(attribute, ref);
    return ref;
}

ShadingRecord ReadShadingAttributes(XmlElement shading)
{
    ShadingRecord record;
    for (const XmlAttribute attribute : shading.Attributes()) {
        const std::u16string_view text = attribute.value;
        switch (attribute.name.Transitional()) {
        // Coverage is in thousandths: pct12 gives 125 and pct37 gives 375. Stripes and crosses
        // give 0 like clear, while an unknown pattern leaves the coverage empty, which is not the
        // same as 0.
        case w::val: record.coverage = kPatternCoverages.Find(text); break;
        case w::color: AssignIfSet(record.color, ParseHexColorOrAuto(text)); break;
        case w::fill: AssignIfSet(record.fill, ParseHexColorOrAuto(text)); break;
        case w::themeFill: record.themeFill.slot = ParseThemeSlot(text); break;
        case w::themeFillShade: record.themeFill.shade = ParseHexByte(text); break;
        case w::themeFillTint: record.themeFill.tint = ParseHexByte(text); break;
        // The pattern colour uses the general theme names; only the fill has names of its own,
        // handled above.
        default: ReadThemeColorAttribute(attribute, record.themeColor);
        }
    }
    return record;
}

BorderSide ReadBorderSideAttributes(XmlElement side)
{
    BorderSide border;
    for (const XmlAttribute attribute : side.Attributes()) {
        const std::u16string_view text = attribute.value;
        switch (attribute.name.Transitional()) {
        case w::val: border.style = ParseBorderStyle(text).value_or(BorderStyle::kNone); break;
        case w::sz: border.size = ParseLeadingInt(text); break;
        case w::space:
            // Points become twips, so 4 is stored as 80. The product is formed in 64 bits because
            // a large number from the document would overflow 32; it is then limited to the range
            // of the field.
            border.space = Saturate<std::int32_t>(std::int64_t{ParseLeadingInt(text)} * kTwipsPerPoint);
            break;
        case w::color: AssignIfSet(border.color, ParseHexColorOrAuto(text)); break;
        case w::shadow: border.shadow = ParseOnOffDefaultTrue(text); break;
        case w::frame: border.frame = ParseOnOffDefaultTrue(text); break;
        default: ReadThemeColorAttribute(attribute, border.themeColor);
        }
    }
    return border;
}

WidthRecord ReadWidth(XmlElement width)
{
    // A missing type means twips, so w="50%" without a type contradicts it and gives 0. A type
    // that is present but unknown gives a default record instead.
    const auto type = kWidthTypes.Find(width.FindAttribute(w::type).value_or(u"dxa"));
    if (!type)
        return {};
    const auto measure = ParseMeasurementOrPercent(width.FindAttribute(w::w).value_or(u""));
    return {*type, measure ? WidthValue(*type, *measure) : 0};
}

RowHeight ReadRowHeight(XmlElement height)
{
    RowHeight result;
    // An unknown rule becomes auto, whereas a missing one keeps the default of RowHeight. The
    // height is read independently of the rule.
    if (const auto rule = height.FindAttribute(w::hRule))
        result.rule = kLineRules.Find(*rule).value_or(LineRule::kAuto);
    if (const auto value = height.FindAttribute(w::val))
        AssignIfSet(result.value, ParseTwipsMeasure(*value));
    return result;
}

void OnBorderSideChild(XmlElement child, BorderSet& borders)
{
    // The side is replaced as a whole: no style, size or colour of its former value remains.
    // Children that name no edge are skipped.
    if (const auto edge = EdgeOf(child.Name()))
        borders[*edge] = ReadBorderSideAttributes(child);
}

void ReadMarginSide(XmlElement child, CellMarginList& margins)
{
    // The strict vocabulary has only start and end.
    const NameToken name = child.Name();
    // The name is compared with left as it stands but with start after translation. A strict
    // w:left thus matches no branch and leaves the margins unchanged, while start works in both
    // vocabularies.
    if (name == w::left || name.Transitional() == w::start)
        margins.left = ReadTwipsWidth(child);
    else if (name == w::right || name.Transitional() == w::end)
        margins.right = ReadTwipsWidth(child);
    else if (name.Transitional() == w::top)
        margins.top = ReadTwipsWidth(child);
    else if (name.Transitional() == w::bottom)
        margins.bottom = ReadTwipsWidth(child);
}

void ReadBorders(SaxCore& sax, BorderSet& borders)
{
    sax.PushChildHandler([&sax, &borders] { OnBorderSideChild(sax.Current(), borders); });
}

void ReadMargins(SaxCore& sax, CellMarginList& margins)
{
    sax.PushChildHandler([&sax, &margins] { ReadMarginSide(sax.Current(), margins); });
}

void ReadShading(XmlElement shading, std::optional<ShadingRecord>& stated)
{
    // One attribute of any name is enough to make the list state a shading, which then replaces an
    // earlier one completely.
    if (!shading.Attributes().empty())
        stated = ReadShadingAttributes(shading);
}

} // namespace zk
