/*
 * Reads the children of a run's property element into either a complete CharFormat or a
 * RunPropertyList, using the same templates for both. ReadRunPropertyChild picks a reader by
 * element name and tries the remaining names as on/off flags. Every value sits in attributes, so a
 * child is finished when the call returns and no further handler is pushed for it. Reading fonts
 * can also add entries to the shared FontList, even when the target is only a list.
 */
#include "import/formats/run_properties.h"

#include "core/values/measures.h"
#include "import/fonts/font_list.h"
#include "import/formats/property_values.h"
#include "package/xml/sax_core.h"

// The templates here fill a CharFormat or a RunPropertyList, whose members have the same names.

namespace zk {
namespace {

// Selects how bad or empty input is treated, which differs by property: a size of 0 is dropped by
// a list, whereas an unreadable position is stored there as 0.
template <class Target>
constexpr bool kIsList = std::is_same_v<Target, RunPropertyList>;

constexpr auto kThemeFonts =
    MakeEnumVocabulary<ThemeFont>({u"majorAscii", u"majorBidi", u"majorEastAsia", u"majorHAnsi", u"minorAscii",
                                   u"minorBidi", u"minorEastAsia", u"minorHAnsi"});
constexpr auto kHints = MakeEnumVocabulary<FontHint>({u"cs", u"default", u"eastAsia"});
constexpr auto kVerticalAligns = MakeEnumVocabulary<RunVerticalAlign>({u"baseline", u"subscript", u"superscript"});
// The words are in code order, where capitals come before small letters, so dashLongHeavy precedes
// dashedHeavy.
constexpr auto kUnderlines =
    MakeEnumVocabulary<Underline>({u"dash", u"dashDotDotHeavy", u"dashDotHeavy", u"dashLong", u"dashLongHeavy",
                                   u"dashedHeavy", u"dotDash", u"dotDotDash", u"dotted", u"dottedHeavy", u"double",
                                   u"none", u"single", u"thick", u"wave", u"wavyDouble", u"wavyHeavy", u"words"});

// clang-format off
constexpr auto kHighlights = MakeVocabulary<Color>({
    {u"black", 0x000000}, {u"blue", 0xFF0000}, {u"cyan", 0xFFFF00}, {u"darkBlue", 0x800000}, {u"darkCyan", 0x808000},
    {u"darkGray", 0x808080}, {u"darkGreen", 0x008000}, {u"darkMagenta", 0x800080}, {u"darkRed", 0x000080},
    {u"darkYellow", 0x008080}, {u"green", 0x00FF00}, {u"lightGray", 0xC0C0C0}, {u"magenta", 0xFF00FF},
    {u"none", kNoColor}, {u"red", 0x0000FF}, {u"white", 0xFFFFFF}, {u"yellow", 0x00FFFF},
});
// clang-format on

Color HighlightColorFromName(std::u16string_view name)
{
    // The table keeps red in the lowest byte: red is 0x0000FF and blue 0xFF0000. An unknown or
    // missing name gives the same as "none", and so removes an inherited highlight instead of
    // keeping it.
    return kHighlights.Find(name).value_or(kNoColor);
}

// The complex-script forms of bold and italic are flags of their own: w:b leaves kComplexBold
// untouched, and w:bCs leaves kBold.
std::optional<RunFlag> FlagOf(NameToken name)
{
    switch (name) {
    case w::b: return RunFlag::kBold;
    case w::bCs: return RunFlag::kComplexBold;
    case w::caps: return RunFlag::kCaps;
    case w::cs: return RunFlag::kComplexScript;
    case w::dstrike: return RunFlag::kDoubleStrike;
    case w::i: return RunFlag::kItalic;
    case w::iCs: return RunFlag::kComplexItalic;
    case w::noProof: return RunFlag::kNoProof;
    case w::rtl: return RunFlag::kRightToLeft;
    case w::specVanish: return RunFlag::kSpecVanish;
    case w::strike: return RunFlag::kStrike;
    case w::vanish: return RunFlag::kVanish;
    default: return std::nullopt;
    }
}

// The four slots are independent, and a slot without an attribute keeps its font. An unknown theme
// name empties the theme font of its slot, because the failed lookup is assigned as it is.
template <class Target>
void ReadFonts(XmlElement element, FontList& fonts, Target& target)
{
    const auto setFont = [&](FontSlot slot, std::u16string_view face) {
        target.fonts[slot] = fonts.FindOrAddFontByName(face);
        // In a format a named face displaces the theme font that the slot had inherited. A list
        // leaves its theme entry alone, so it can state both for one slot.
        if (!kIsList<Target>)
            target.themeFonts[slot].reset();
    };
    for (const XmlAttribute attribute : element.Attributes()) {
        const std::u16string_view text = attribute.value;
        switch (attribute.name.Transitional()) {
        case w::ascii: setFont(FontSlot::kAscii, text); break;
        case w::eastAsia: setFont(FontSlot::kEastAsia, text); break;
        case w::hAnsi: setFont(FontSlot::kHighAnsi, text); break;
        case w::cs: setFont(FontSlot::kComplexScript, text); break;
        case w::asciiTheme: target.themeFonts[FontSlot::kAscii] = kThemeFonts.Find(text); break;
        case w::eastAsiaTheme: target.themeFonts[FontSlot::kEastAsia] = kThemeFonts.Find(text); break;
        case w::hAnsiTheme: target.themeFonts[FontSlot::kHighAnsi] = kThemeFonts.Find(text); break;
        case w::cstheme: target.themeFonts[FontSlot::kComplexScript] = kThemeFonts.Find(text); break;
        case w::hint:
            // An unknown hint resets a format to the default but says nothing to a list.
            if (const auto hint = kHints.Find(text); hint || !kIsList<Target>)
                target.hint = hint.value_or(FontHint::kDefault);
            break;
        }
    }
}

/// The theme colour is replaced in any case, so that "auto" does not fall back on an inherited one.
template <class Target>
void ReadColor(XmlElement element, Target& target)
{
    // A bare element must leave before the theme colour is replaced below, or it would wipe an
    // inherited one.
    if (element.Attributes().empty())
        return;
    // If the value does not read, the old colour stays, although the theme colour is still
    // replaced by what this element says.
    AssignIfSet(target.color, ParseHexColorOrAuto(element.FindAttribute(w::val).value_or(u"")));
    target.themeColor = ReadThemeColorRef(element);
}

template <class Target>
void ReadLanguages(XmlElement element, Target& target)
{
    // An unknown language tag gives 0, which overwrites the inherited language; only a missing
    // attribute keeps it.
    const auto parse = [](std::u16string_view text) { return ParseLanguageId(text).value_or(0); };
    for (const XmlAttribute attribute : element.Attributes()) {
        switch (attribute.name.Transitional()) {
        case w::val: target.language = parse(attribute.value); break;
        case w::eastAsia: target.eastAsiaLanguage = parse(attribute.value); break;
        case w::bidi: target.bidiLanguage = parse(attribute.value); break;
        }
    }
}

/// To a list a size of 0 says nothing.
template <class Target>
std::optional<std::int32_t> ReadSize(const SaxCore& sax)
{
    const auto size = ParseHpsMeasure(sax.ReadVal().value_or(u""));
    // An empty size does not equal 0, so unreadable text takes the second branch and stays empty
    // for both targets. A format does accept a real 0.
    return kIsList<Target> && size == 0 ? std::nullopt : size;
}

/// Nothing without a `val`; `fallback` for an unknown one.
template <class Words>
std::optional<typename Words::Value> ReadName(const SaxCore& sax, const Words& words, typename Words::Value fallback)
{
    const auto name = sax.ReadVal();
    // For w:u, no value gives nothing and leaves the underline alone, "wave" gives wave, and an
    // unknown word gives the fallback, a single line.
    return name ? std::optional(words.Find(*name).value_or(fallback)) : std::nullopt;
}

/// A missing `val` gives 0. One that does not read leaves a run's position as it was, and gives a list 0.
template <class Target>
void ReadPosition(const SaxCore& sax, Target& target)
{
    const auto text = sax.ReadVal();
    const auto position = text ? ParseSignedHpsMeasure(*text) : 0;
    // This asks whether a position is present, not whether it differs from 0. A position of 0 has
    // to be stored, since it puts a raised run back on the baseline.
    if (position || kIsList<Target>)
        target.position = position.value_or(0);
}

template <class Target>
void ReadRunPropertyChild(const SaxCore& sax, FontList& fonts, Target& target)
{
    const NameToken name = sax.Element().Transitional();
    switch (name) {
    case w::rFonts: return ReadFonts(sax.Current(), fonts, target);
    case w::sz: return AssignIfSet(target.size, ReadSize<Target>(sax));
    case w::szCs: return AssignIfSet(target.complexSize, ReadSize<Target>(sax));
    case w::color: return ReadColor(sax.Current(), target);
    case w::lang: return ReadLanguages(sax.Current(), target);
    case w::shd: return ReadShading(sax.Current(), target.shading);
    // Assigned without a condition, unlike the underline below: even an element without a value
    // changes the highlight.
    case w::highlight: target.highlight = HighlightColorFromName(sax.ReadVal().value_or(u"")); return;
    case w::position: return ReadPosition(sax, target);
    case w::u: return AssignIfSet(target.underline, ReadName(sax, kUnderlines, Underline::kSingle));
    case w::vertAlign:
        return AssignIfSet(target.verticalAlign, ReadName(sax, kVerticalAligns, RunVerticalAlign::kBaseline));
    }
    // Reached by names that have no case above; those that are no flag either are ignored.
    if (const auto flag = FlagOf(name))
        target.flags.Set(*flag, sax.ReadOnOffVal());
}

} // namespace

// The format is changed in place, so it must already hold the inherited values: properties the
// document does not mention are never written.
void ReadRunProperty(const SaxCore& sax, FontList& fonts, CharFormat& format)
{
    ReadRunPropertyChild(sax, fonts, format);
}

void ReadRunPropertyList(SaxCore& sax, FontList& fonts, RunPropertyList& list)
{
    // Clearing comes before the first child, so an element without children leaves an empty list.
    // The handler keeps references to the list and to the fonts, and both must outlast the
    // element.
    list = {};
    sax.PushChildHandler([&sax, &fonts, &list] { ReadRunPropertyChild(sax, fonts, list); });
}

} // namespace zk
