/*
 * Turns text into names that XML can hold and back again, and resolves entity names. Escaping
 * walks the text one character at a time and writes an unfit one as its code units in hexadecimal;
 * unescaping jumps from one "_x" to the next and puts the units back. Both directions judge a
 * candidate by the same digit check, which lets an underscore that would be misread be escaped
 * itself. Entities share nothing with this but the file: they come from a small table or from
 * decimal digits.
 */
#include "core/text/xml_escapes.h"

#include "core/text/numbers.h"
#include "core/text/utf8.h"
#include "core/text/vocabulary.h"

namespace zk {
namespace {

constexpr std::u16string_view kEscapeOpening = u"_x";
constexpr std::size_t kEscapeDigits = 4;
// 2 + 4 + 1 = 7 units, so the closing "_" stands at index `kEscapeLength - 1`, which is 6.
constexpr std::size_t kEscapeLength = kEscapeOpening.size() + kEscapeDigits + 1;

constexpr auto kEntities = MakeVocabulary<char16_t>(
    {{u"amp", u'&'}, {u"apos", u'\''}, {u"gt", u'>'}, {u"lt", u'<'}, {u"nbsp", u'\u00A0'}, {u"quot", u'"'}});

/// The value of the digits when the text begins with "_xHHHH".
std::optional<std::uint32_t> EscapeDigitsAt(std::u16string_view text)
{
    // `text` is this function's own copy of the view, so stepping past the opening does not move
    // the caller's.
    return SkipPrefix(text, kEscapeOpening) ? ParseHexDigits(text, kEscapeDigits) : std::nullopt;
}

bool IsNonCharacter(char32_t point)
{
    // The mask finds the last two code points of each plane: 0x1FFFF & 0xFFFE is 0xFFFE, just as
    // for 0xFFFF.
    return (point >= 0xFDD0 && point <= 0xFDEF) || (point & 0xFFFE) == 0xFFFE;
}

bool NeedsEscape(char32_t point, LineBreaks lineBreaks)
{
    // Must come before the range test, which would take both for control characters. A carriage
    // return is not let through here, so it is escaped in either mode.
    if (point == u'\t' || point == u'\n')
        return lineBreaks == LineBreaks::kEscape;
    return point < u' ' || (point >= 0x7F && point <= 0x9F) || IsNonCharacter(point);
}

/// The character with which the text begins, or the surrogate that stands there alone.
char32_t CodePointAt(std::u16string_view text)
{
    // Reads `text[0]` unchecked, so the text must not be empty.
    const bool isPair = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
    return isPair ? CombineSurrogates(text[0], text[1]) : text[0];
}

/// Whether a reader would take the front of the text for an escape once it is written. The closing "_" may also be
/// the first character of the escape that replaces the next character.
bool LooksLikeEscape(std::u16string_view text, LineBreaks lineBreaks)
{
    if (text.size() < kEscapeLength || !EscapeDigitsAt(text))
        return false;
    const char32_t next = CodePointAt(text.substr(kEscapeLength - 1));
    // Before U+0001, "_x0041" is written as "_x0041_x0001_", whose front reads as a complete
    // escape although the source has no second "_".
    return next == u'_' || NeedsEscape(next, lineBreaks);
}

void AppendEscape(std::u16string& out, char16_t unit)
{
    out += kEscapeOpening;
    out += ToLowerAscii(FormatHex(unit, kEscapeDigits));
    out += u'_';
}

} // namespace

std::u16string EscapeXmlName(std::u16string_view text, LineBreaks lineBreaks)
{
    text = text.substr(0, text.find(u'\0'));
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = CodePointAt(text);
        // A combined pair is at least 0x10000 and so never equals its first unit.
        const std::u16string_view units = text.substr(0, point == text[0] ? 1 : 2);
        if (NeedsEscape(point, lineBreaks) || (point == u'_' && LooksLikeEscape(text, lineBreaks))) {
            // A character outside the first plane takes two escapes: U+1FFFF becomes
            // "_xd83f__xdfff_".
            for (const char16_t unit : units)
                AppendEscape(result, unit);
        } else if (!IsSurrogate(point)) {
            result += units;
        }
        text.remove_prefix(units.size());
    }
    return result;
}

std::u16string UnescapeXmlName(std::u16string_view text, char16_t lowest)
{
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t start = text.find(kEscapeOpening); start != text.npos; start = text.find(kEscapeOpening)) {
        result += text.substr(0, start);
        text.remove_prefix(start);

        const auto value = EscapeDigitsAt(text);
        // `value` is tested first because `substr` throws when the text ends before index 6.
        const bool resolves = value && *value >= lowest && text.substr(kEscapeLength - 1).starts_with(u'_');
        result += resolves ? static_cast<char16_t>(*value) : text.front();
        // After a failure only the "_" is passed, so that an escape starting inside the failed one
        // is still found: "_x_x0041_" gives "_xA".
        text.remove_prefix(resolves ? kEscapeLength : 1);
    }
    result += text;
    return result;
}

std::optional<char16_t> DecodeEntity(std::u16string_view name)
{
    if (!SkipPrefix(name, u"#"))
        return kEntities.Find(name);
    // Turns away a bare "#" and hexadecimal forms such as "#x41".
    if (name.empty() || !std::ranges::all_of(name, IsAsciiDigit))
        return std::nullopt;
    const std::int32_t value = ParseLeadingInt(name);
    return value < u' ' || value > UINT16_MAX ? u'X' : static_cast<char16_t>(value);
}

} // namespace zk
