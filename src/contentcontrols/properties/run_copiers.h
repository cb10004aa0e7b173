// What is kept of the run properties that a content control carries among its own.
#pragma once

#include "contentcontrols/properties/value_rules.h"
#include "core/text/vocabulary.h"

#include <algorithm>
#include <array>

namespace zk::rule {

// The words of these vocabularies stand in the order of their code units. A word that is missing
// here fails Listed, and the attribute table decides whether that costs the attribute or the whole
// element.
inline constexpr auto kBracketTypes = MakeEnumVocabulary({u"angle", u"curly", u"none", u"round", u"square"});
inline constexpr auto kTextEffects =
    MakeEnumVocabulary({u"antsBlack", u"antsRed", u"blinkBackground", u"lights", u"none", u"shimmer", u"sparkle"});
inline constexpr auto kEmphasisMarks = MakeEnumVocabulary({u"circle", u"comma", u"dot", u"none", u"underDot"});
inline constexpr auto kHighlightColors = MakeEnumVocabulary(
    {u"black", u"blue", u"cyan", u"darkBlue", u"darkCyan", u"darkGray", u"darkGreen", u"darkMagenta", u"darkRed",
     u"darkYellow", u"green", u"lightGray", u"magenta", u"none", u"red", u"white", u"yellow"});
inline constexpr auto kThemeFonts = MakeEnumVocabulary({u"majorAscii", u"majorBidi", u"majorEastAsia", u"majorHAnsi",
                                                        u"minorAscii", u"minorBidi", u"minorEastAsia", u"minorHAnsi"});
inline constexpr auto kUnderlineTypes =
    MakeEnumVocabulary({u"dash", u"dashDotDotHeavy", u"dashDotHeavy", u"dashLong", u"dashLongHeavy", u"dashedHeavy",
                        u"dotDash", u"dotDotDash", u"dotted", u"dottedHeavy", u"double", u"none", u"single", u"thick",
                        u"wave", u"wavyDouble", u"wavyHeavy", u"words"});
inline constexpr auto kVerticalAlignments = MakeEnumVocabulary({u"baseline", u"subscript", u"superscript"});
// In code unit order pct5 falls between pct45 and pct50, and capitals come before small letters.
inline constexpr auto kShadingPatterns =
    MakeEnumVocabulary({u"clear",          u"diagCross",      u"diagStripe",
                        u"horzCross",      u"horzStripe",     u"nil",
                        u"pct10",          u"pct12",          u"pct15",
                        u"pct20",          u"pct25",          u"pct30",
                        u"pct35",          u"pct37",          u"pct40",
                        u"pct45",          u"pct5",           u"pct50",
                        u"pct55",          u"pct60",          u"pct62",
                        u"pct65",          u"pct70",          u"pct75",
                        u"pct80",          u"pct85",          u"pct87",
                        u"pct90",          u"pct95",          u"reverseDiagStripe",
                        u"solid",          u"thinDiagCross",  u"thinDiagStripe",
                        u"thinHorzCross",  u"thinHorzStripe", u"thinReverseDiagStripe",
                        u"thinVertStripe", u"vertStripe"});

// Only the style is required: an art border drops the whole element, whereas an empty size or
// color drops just that attribute.
inline constexpr AttributeCopier kBorder[] = {
    {w::val, LineStyle, kRequired}, {w::color, NonEmpty},      {w::sz, NonEmpty},
    {w::space, NonEmpty},           {w::themeColor, NonEmpty}, {w::themeTint, NonEmpty},
    {w::themeShade, NonEmpty},      {w::shadow, OnOff},        {w::frame, OnOff},
};
// A color with a theme color but no w:val is left out as a whole: the theme color is written
// first, then the unset required row makes CopyElement take everything back.
inline constexpr AttributeCopier kColor[] = {
    {w::val, NonEmpty, kRequired}, {w::themeColor, NonEmpty}, {w::themeTint, NonEmpty}, {w::themeShade, NonEmpty}};
inline constexpr AttributeCopier kShading[] = {
    {w::val, Listed<kShadingPatterns>, kRequired},
    {w::color, NonEmpty},
    {w::fill, NonEmpty},
    {w::themeColor, NonEmpty},
    {w::themeFill, NonEmpty},
    {w::themeFillShade, NonEmpty},
    {w::themeFillTint, NonEmpty},
    {w::themeShade, NonEmpty},
    {w::themeTint, NonEmpty},
};
inline constexpr AttributeCopier kEastAsianLayout[] = {
    {w::id, NonEmpty}, {w::combine, OnOff},      {w::combineBrackets, Listed<kBracketTypes>},
    {w::vert, OnOff},  {w::vertCompress, OnOff},
};
inline constexpr AttributeCopier kFitText[] = {{w::val, NonEmpty, kRequired}, {w::id, NonEmpty}};
inline constexpr AttributeCopier kLanguages[] = {{w::val, NonEmpty}, {w::eastAsia, NonEmpty}, {w::bidi, NonEmpty}};
// No row is required, so an unknown theme font name loses only its own attribute, and the plain
// font name beside it is kept.
inline constexpr AttributeCopier kFonts[] = {
    {w::ascii, NonEmpty},    {w::asciiTheme, Listed<kThemeFonts>},
    {w::hAnsi, NonEmpty},    {w::hAnsiTheme, Listed<kThemeFonts>},
    {w::eastAsia, NonEmpty}, {w::eastAsiaTheme, Listed<kThemeFonts>},
    {w::cs, NonEmpty},       {w::cstheme, Listed<kThemeFonts>},
};
// The color goes through Present and may be empty, unlike the theme attributes. An unlisted
// underline type leaves the element in place without its w:val.
inline constexpr AttributeCopier kUnderline[] = {
    {w::val, Listed<kUnderlineTypes>}, {w::color, Present},       {w::themeColor, NonEmpty},
    {w::themeTint, NonEmpty},          {w::themeShade, NonEmpty},
};
// A revision without an id or an author, or with an empty one, is dropped together with the old
// properties in it; one without a date is kept.
inline constexpr AttributeCopier kRevision[] = {
    {w::id, NonEmpty, kRequired}, {w::author, NonEmpty, kRequired}, {w::date, NonEmpty}};

// Occurs::kRepeatedly gives a w element the place 0 whatever its row, so run properties keep their
// stored order and duplicates survive. A stored sz followed by b stays that way, although b has
// the earlier row.
constexpr ElementCopier Property(NameToken name, std::span<const AttributeCopier> attributes)
{
    return {.name = name, .attributes = attributes, .occurs = Occurs::kRepeatedly};
}

// The value is optional, so when OnOff refuses it, the bare element is still written.
constexpr ElementCopier Toggle(NameToken name)
{
    return Property(name, kOptionalVal<OnOff>);
}

// Since each entry is repeatable, the order of the rows has no effect on the output. The revision
// entry is kept out of this table because kRevisionContent points to it: with the entry inside,
// the tables would form a cycle and the recursion would lose its bound.
inline constexpr auto kPlainRunProperties = std::to_array({
    Toggle(w::b),
    Toggle(w::bCs),
    Toggle(w::caps),
    Toggle(w::cs),
    Toggle(w::dstrike),
    Toggle(w::emboss),
    Toggle(w::i),
    Toggle(w::iCs),
    Toggle(w::imprint),
    Toggle(w::noProof),
    Toggle(w::oMath),
    Toggle(w::outline),
    Toggle(w::rtl),
    Toggle(w::shadow),
    Toggle(w::smallCaps),
    Toggle(w::snapToGrid),
    Toggle(w::specVanish),
    Toggle(w::strike),
    Toggle(w::vanish),
    Toggle(w::webHidden),
    Property(w::bdr, kBorder),
    Property(w::color, kColor),
    Property(w::shd, kShading),
    Property(w::eastAsianLayout, kEastAsianLayout),
    Property(w::effect, kVal<Listed<kTextEffects>>),
    Property(w::em, kVal<Listed<kEmphasisMarks>>),
    Property(w::fitText, kFitText),
    Property(w::highlight, kVal<Listed<kHighlightColors>>),
    Property(w::kern, kVal<NonEmpty>),
    Property(w::lang, kLanguages),
    Property(w::position, kVal<NonEmpty>),
    Property(w::rFonts, kFonts),
    Property(w::rStyle, kVal<NonEmpty>),
    Property(w::spacing, kVal<NonEmpty>),
    Property(w::sz, kVal<NonEmpty>),
    Property(w::szCs, kVal<NonEmpty>),
    Property(w::u, kUnderline),
    Property(w::vertAlign, kVal<Listed<kVerticalAlignments>>),
    Property(w::w, kOptionalVal<NonEmpty>),
});

/// A revision holds the properties as they were, but no further revision.
inline constexpr std::array kRevisionContent{Element(w::rPr).With(kPlainRunProperties)};

// Copies the 39 plain entries and puts the revision in row 39, the last. It occurs once, so its
// row is its place and it follows the plain properties, which all have place 0. It needs an rPr
// that could be copied, but an empty one will do, as that entry demands nothing itself. The array
// is returned by value, while With stores only a pointer to the child table, which is why
// kRevisionContent has to be a constant with static storage.
inline constexpr auto kRunProperties = [] {
    std::array<ElementCopier, kPlainRunProperties.size() + 1> all{};
    std::ranges::copy(kPlainRunProperties, all.begin());
    all.back() = Element(w::rPrChange, kRevision).WithOneOf(kRevisionContent);
    return all;
}();

} // namespace zk::rule
