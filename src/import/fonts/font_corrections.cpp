/*
 * Corrects font entries by a table of known faces, and turns charset names into charsets.
 * NormalizeFontRecord first makes sure that the charset is a known one, then finds the row for the
 * face, lets Correct adjust charset or pitch, and last puts the row's spelling into the face.
 * Several corrections act on one particular charset and leave others alone, so they depend on the
 * charset being settled first.
 */
#include "import/fonts/font_corrections.h"

#include "core/text/vocabulary.h"
#include "import/fonts/font_list.h"

#include <algorithm>

namespace zk {
namespace {

// How much may follow the row's name in a face.
enum class Match {
    kExact,
    kPrefix,
    kNumbered, ///< The name alone, or followed by a digit from 1 to 9 with or without a blank.
};

enum class Correction { kSymbol, kFixedSymbol, kModern, kRoman, kNotJapanese, kJapanese, kRussian };

struct SpecialFont {
    std::u16string_view name;
    Match match;
    Correction correction;
    std::u16string_view spelling; ///< Takes the place of `name` in the face.
};

// The first row that matches wins. Names may begin alike, because Matches looks at what follows:
// "Wingdings-Regular" fails the row for "Wingdings", as a hyphen is no digit, and reaches its own.
// A spelling equal to the name mends the letter case, as from "WINGDINGS 2" to "Wingdings 2".
constexpr SpecialFont kSpecialFonts[] = {
    {u"Bookshelf Symbol ", Match::kPrefix, Correction::kSymbol},
    {u"Courier", Match::kExact, Correction::kModern},
    {u"Courier New", Match::kExact, Correction::kNotJapanese},
    {u"ER Kurier 1251", Match::kExact, Correction::kRussian},
    {u"Marlett", Match::kExact, Correction::kSymbol},
    {u"Monotype Sorts", Match::kExact, Correction::kSymbol},
    {u"MS LineDraw", Match::kExact, Correction::kFixedSymbol},
    {u"MS Mincho", Match::kExact, Correction::kJapanese},
    {u"MT Extra", Match::kExact, Correction::kSymbol},
    {u"QzFntB", Match::kPrefix, Correction::kSymbol},
    {u"QzFntN", Match::kPrefix, Correction::kSymbol},
    {u"Russian Baltica", Match::kExact, Correction::kRussian},
    {u"StarBats", Match::kExact, Correction::kSymbol},
    {u"StarMath", Match::kExact, Correction::kSymbol},
    {u"Symbol", Match::kExact, Correction::kSymbol},
    {u"Times New Roman", Match::kExact, Correction::kRoman},
    {u"Webdings", Match::kExact, Correction::kSymbol},
    {u"Wingdings", Match::kNumbered, Correction::kSymbol, u"Wingdings"},
    {u"Wingdings-Regular", Match::kExact, Correction::kSymbol, u"Wingdings"},
    {u"Zapf Dingbats", Match::kExact, Correction::kSymbol, u"ZapfDingbats"},
    {u"ZapfDingbats", Match::kExact, Correction::kSymbol},
    {u"\uFF2D\uFF33 \u660E\u671D", Match::kExact, Correction::kJapanese}, // MS Mincho in Japanese
};

// clang-format off
constexpr auto kCharsetNames = MakeVocabulary<std::uint8_t>({
    {u"big5", 136}, {u"gb2312", 134}, {u"gbk", 134}, {u"ibm437", 254}, {u"ibm850", 255}, {u"iso-8859-9", 162},
    {u"iso88599", 162}, {u"johab", 130}, {u"ks c-5601-1992", 130}, {u"ks_c-5601-1987", 129}, {u"ks_c_5601-1987", 129},
    {u"ksc56011987", 129}, {u"ksc56011992", 130}, {u"macintosh", 77}, {u"shift_jis", 128}, {u"shiftjis", 128},
    {u"windows-1250", 238}, {u"windows-1251", 204}, {u"windows-1253", 161}, {u"windows-1254", 162},
    {u"windows-1255", 177}, {u"windows-1256", 178}, {u"windows-1257", 186}, {u"windows-1258", 163},
    {u"windows-874", 222}, {u"x-mac-arabic", 84}, {u"x-mac-ce", 88}, {u"x-mac-chinesesimp", 80},
    {u"x-mac-chinesetrad", 81}, {u"x-mac-cyrillic", 89}, {u"x-mac-greek", 85}, {u"x-mac-hebrew", 83},
    {u"x-mac-japanese", 78}, {u"x-mac-korean", 79}, {u"x-mac-thai", 87}, {u"x-mac-turkish", 86},
});
// clang-format on

bool Matches(const SpecialFont& special, std::u16string_view face)
{
    if (!StartsWithNoCase(face, special.name))
        return false;
    std::u16string_view rest = face.substr(special.name.size());
    if (rest.empty() || special.match == Match::kPrefix)
        return true;
    // One blank at most is skipped, and one digit is looked at: "Wingdings 2" and "Wingdings2"
    // match, "Wingdings 0" does not.
    SkipPrefix(rest, u" ");
    return special.match == Match::kNumbered && !rest.empty() && rest.front() >= u'1' && rest.front() <= u'9';
}

// An entry with a charset other than `from` keeps it, so a more definite statement in the document
// stands.
void ReplaceCharset(FontEntry& entry, Charset from, Charset to)
{
    if (entry.FontCharset() == from)
        entry.SetCharset(to);
}

void MakeSymbolFont(FontEntry& entry, std::uint8_t pitch)
{
    // A pitch that is already given stays, and the family bits are kept in either case.
    if ((entry.font.pitchAndFamily & kPitchBits) == 0)
        entry.font.pitchAndFamily = entry.font.pitchAndFamily | pitch;
    ReplaceCharset(entry, Charset::kAnsi, Charset::kSymbol);
    ReplaceCharset(entry, Charset::kDefault, Charset::kSymbol);
}

void Correct(FontEntry& entry, Correction correction)
{
    switch (correction) {
    case Correction::kSymbol: return MakeSymbolFont(entry, kVariablePitch);
    case Correction::kFixedSymbol: return MakeSymbolFont(entry, kFixedPitch);
    // Sets the whole byte, so pitch bits given before are cleared: 0x32 becomes 0x30.
    case Correction::kModern: entry.font.pitchAndFamily = kModernFamily; return;
    case Correction::kRoman: entry.font.pitchAndFamily = kRomanFamily | kVariablePitch; return;
    case Correction::kNotJapanese: return ReplaceCharset(entry, Charset::kShiftJis, Charset::kAnsi);
    case Correction::kJapanese: return entry.SetCharset(Charset::kShiftJis);
    case Correction::kRussian: return ReplaceCharset(entry, Charset::kAnsi, Charset::kRussian);
    }
}

/// Only the letters and digits, without leading zeros.
std::u16string CompactName(std::u16string_view name)
{
    std::u16string compact;
    for (const char16_t unit : name) {
        // A zero is dropped unless a digit stands before it in the result: "ibm-00850" becomes
        // "ibm850", but the zero of "1250" stays. Capitals would be dropped as well, so the caller
        // passes lower case.
        const bool leadingZero = unit == u'0' && (compact.empty() || !IsAsciiDigit(compact.back()));
        if ((IsAsciiLower(unit) || IsAsciiDigit(unit)) && !leadingZero)
            compact += unit;
    }
    return compact;
}

} // namespace

void NormalizeFontRecord(FontEntry& entry)
{
    // Comes before the check below, which replaces a charset that has no entry with ANSI.
    ReplaceCharset(entry, kMacJapaneseCharset, Charset::kShiftJis);
    // ANSI is also a charset that the symbol corrections replace, so a symbol font with an unknown
    // charset still ends up as one.
    if (!CharsetEntryFromCharset(entry.FontCharset()))
        entry.SetCharset(Charset::kAnsi);

    std::u16string face = entry.font.Face();
    const auto special =
        std::ranges::find_if(kSpecialFonts, [&](const SpecialFont& row) { return Matches(row, face); });
    if (special == std::end(kSpecialFonts))
        return;
    Correct(entry, special->correction);
    // Only the matched part is replaced, so a number behind it stays.
    if (!special->spelling.empty())
        entry.font.SetFace(face.replace(0, special->name.size(), special->spelling));
}

std::optional<Charset> CharsetNameToCharset(std::u16string_view name)
{
    const std::u16string lower = ToLowerAscii(name);
    auto charset = kCharsetNames.Find(lower);
    // The compact form can match only rows without punctuation, such as "iso88599". That is how
    // "ISO_8859-9" gives 162.
    if (!charset)
        charset = kCharsetNames.Find(CompactName(lower));
    return charset ? std::optional(static_cast<Charset>(*charset)) : std::nullopt;
}

} // namespace zk
