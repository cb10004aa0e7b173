/*
 * Maps the format names of field switches to one canonical spelling and picks the number format
 * that a field's arguments ask for. Scanning walks from backslash to backslash, normalizes the
 * argument of each \* switch and looks it up among the known formats. Names of text formats and
 * unknown names both come out as kNone and leave an earlier number format standing.
 */
#include "import/fields/format_switches.h"

#include "core/fields/field_text.h"
#include "core/text/vocabulary.h"

namespace zk {
namespace {

using enum HostListKind;

// clang-format off
/// A number format that the host lacks is shown as decimal; kNone marks a format of text.
constexpr auto kFormats = MakeVocabulary<HostListKind>({
    {u"AIUEO", kDecimal}, {u"ALPHABETIC", kUpperLetter}, {u"ARABICABJAD", kDecimal}, {u"ARABICALPHA", kDecimal},
    {u"Arabic", kDecimal}, {u"ArabicDash", kDecimal}, {u"BAHTTEXT", kNone}, {u"CHARFORMAT", kNone},
    {u"CHINESENUM1", kDecimal}, {u"CHINESENUM2", kDecimal}, {u"CHINESENUM3", kDecimal}, {u"CHOSUNG", kDecimal},
    {u"CIRCLENUM", kDecimal}, {u"Caps", kNone}, {u"CardText", kDecimal}, {u"DBCHAR", kDecimal}, {u"DBNUM1", kDecimal},
    {u"DBNUM2", kDecimal}, {u"DBNUM3", kDecimal}, {u"DBNUM4", kDecimal}, {u"DollarText", kNone}, {u"FirstCap", kNone},
    {u"GANADA", kDecimal}, {u"GB1", kDecimal}, {u"GB2", kDecimal}, {u"GB3", kDecimal}, {u"GB4", kDecimal},
    {u"HEBREW1", kDecimal}, {u"HEBREW2", kDecimal}, {u"HINDIARABIC", kDecimal}, {u"HINDICARDTEXT", kDecimal},
    {u"HINDILETTER1", kDecimal}, {u"HINDILETTER2", kDecimal}, {u"Hex", kDecimal}, {u"IROHA", kDecimal},
    {u"KANJINUM1", kDecimal}, {u"KANJINUM2", kDecimal}, {u"KANJINUM3", kDecimal}, {u"Lower", kNone},
    {u"MERGEFORMAT", kNone}, {u"OrdText", kDecimal}, {u"Ordinal", kDecimal}, {u"Roman", kUpperRoman},
    {u"SBCHAR", kDecimal}, {u"THAIARABIC", kDecimal}, {u"THAICARDTEXT", kDecimal}, {u"THAILETTER", kDecimal},
    {u"Upper", kNone}, {u"VIETCARDTEXT", kDecimal}, {u"ZODIAC1", kDecimal}, {u"ZODIAC2", kDecimal},
    {u"ZODIAC3", kDecimal}, {u"alphabetic", kLowerLetter}, {u"roman", kLowerRoman},
});

/// Other names, in capitals.
constexpr auto kOtherNames = MakeVocabulary<std::u16string_view>({
    {u"ALLEINITIAL", u"Caps"}, {u"ALPHABETISCH", u"ALPHABETIC"}, {u"ARABE", u"Arabic"}, {u"ARABIC", u"Arabic"},
    {u"ARABICDASH", u"ArabicDash"}, {u"ARABISCH", u"Arabic"}, {u"CAPS", u"Caps"}, {u"CARDTEXT", u"CardText"},
    {u"COMFORMATO", u"MERGEFORMAT"}, {u"DOLLARTEXT", u"DollarText"}, {u"FIRSTCAP", u"FirstCap"},
    {u"FORMATVERBINDEN", u"MERGEFORMAT"}, {u"FUSIONFORMAT", u"MERGEFORMAT"}, {u"GROSSBUCHSTABEN", u"Upper"},
    {u"GRO\u00DFSCHRIFT", u"Upper"}, {u"GRUNDTEXT", u"CardText"}, {u"HEX", u"Hex"}, {u"INITIAL", u"Caps"},
    {u"KLEINBUCHSTABEN", u"Lower"}, {u"KLEINSCHRIFT", u"Lower"}, {u"LOWER", u"Lower"}, {u"MIN\u00DAS", u"Lower"},
    {u"ORDINAL", u"Ordinal"}, {u"ORDNUNGSZAHL", u"Ordinal"}, {u"ORDTEXT", u"OrdText"}, {u"ROMAN", u"Roman"},
    {u"R\u00D6MISCH", u"Roman"}, {u"SATZANFANGGROSS", u"FirstCap"}, {u"UPPER", u"Upper"},
    {u"W\u00C4HRUNGSTEXT", u"DollarText"}, {u"ZEICHENFORMAT", u"CHARFORMAT"},
});
// clang-format on

/// Spellings that the rules for capitals do not cover.
constexpr auto kAliases = MakeVocabulary<std::u16string_view>(
    {{u"aLPHABETISCH", u"Lower"}, {u"alphabetisch", u"Lower"}, {u"r\u00F6misch", u"roman"}});

// Finds a name whatever the case of its ASCII letters. Names that are canonical in capitals, such
// as MERGEFORMAT, match the first table directly; mixed ones go through the second, as "arabic"
// becomes "ARABIC" and then "Arabic".
std::optional<std::u16string_view> FindInCapitals(std::u16string_view name)
{
    const std::u16string capitals = ToUpperAscii(name);
    const auto format = std::ranges::find(kFormats, capitals, &Term<HostListKind>::name);
    // The result must view the table's own name, not the local string, which is gone after the
    // return.
    return format != kFormats.end() ? format->name : kOtherNames.Find(capitals);
}

std::u16string_view TakeArgument(std::u16string_view& text)
{
    return text.starts_with(kQuote) ? TakeQuoted(text) : TakeWord(text);
}

} // namespace

std::u16string_view NormalizeFormatSwitch(std::u16string_view name)
{
    // An exact match has to win first, because case carries meaning: "Roman" and "roman" are
    // different formats.
    if (kFormats.Contains(name))
        return name;
    // Aliases come before the search in capitals, which would turn "alphabetisch" into
    // "alphabetic" instead of "Lower" and would miss "römisch", as only ASCII letters are raised.
    if (const auto alias = kAliases.Find(name))
        return *alias;
    const auto canonical = FindInCapitals(name);
    if (!canonical)
        return name;

    // Letters and Roman numerals come in the case of the name's first letter.
    const bool small = IsAsciiLower(name.front());
    // So "rOMAN" gives "roman" and "ROMAN" gives "Roman". An empty name has no canonical form and
    // returned before its first letter was looked at.
    if (small && canonical == u"ALPHABETIC")
        return u"alphabetic";
    return small && canonical == u"Roman" ? u"roman" : *canonical;
}

std::optional<HostListKind> ScanFormatSwitch(std::u16string_view arguments)
{
    // The field's main argument is skipped whole, so a backslash inside its quotes is not taken
    // for the start of a switch.
    if (SkipBlanks(arguments) && !arguments.starts_with(kBackslash))
        TakeArgument(arguments);

    std::optional<HostListKind> format;
    // For "\* roman \* MERGEFORMAT" the first round sets kLowerRoman, the second finds kNone and
    // changes nothing, and the result is kLowerRoman. A lone backslash at the end leaves nothing
    // to read and ends the loop.
    for (TakeUntil(arguments, kBackslash); !arguments.empty(); TakeUntil(arguments, kBackslash)) {
        const char16_t name = TakeFirst(arguments, 1).front();
        // A switch name may have two letters; the second is passed over so that it does not become
        // part of the argument.
        if (IsAsciiLetter(name) && !arguments.empty() && IsAsciiLetter(arguments.front()))
            arguments.remove_prefix(1);
        SkipBlanks(arguments);
        const std::u16string_view argument = TakeArgument(arguments);
        const HostListKind named =
            name == u'*' ? kFormats.Find(NormalizeFormatSwitch(argument)).value_or(kNone) : kNone;
        if (named != kNone)
            format = named;
    }
    return format;
}

} // namespace zk
