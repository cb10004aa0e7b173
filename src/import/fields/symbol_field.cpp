/*
 * Works out one character from a code and its switches, and inserts it through the font selector.
 * ImportSymbolField reads the code first, which moves the arguments on to the switches, and then
 * settles the font, because the font's charset decides how the code is read. A code of 0 makes it
 * return false before the font state is touched.
 */
#include "import/fields/symbol_field.h"

#include "core/fields/field_text.h"
#include "core/narrow.h"
#include "core/text/ascii.h"
#include "core/text/code_pages.h"
#include "core/text/numbers.h"
#include "import/fonts/font_list.h"
#include "import/formats/font_selector.h"

namespace zk {
namespace {

constexpr CodePage kShiftJisCodePage = 932;
// 1638 points are 32760 twips, within the 32767 of a signed 16-bit number; 1639 points would be
// 32780.
constexpr std::int32_t kLargestPoints = 1638; // Its twips still fit the height of a host font.

struct SymbolSwitches {
    std::u16string_view face;
    std::optional<std::int32_t> halfPoints;
    std::optional<CodePage> codePage;
    bool unicode = false;
};

std::u16string_view ReadSymbolArgument(std::u16string_view& text)
{
    // A switch that comes next is left unread, so a missing argument does not swallow it.
    if (!SkipBlanks(text) || text.front() == kBackslash)
        return {};
    return text.front() == kQuote || text.front() == u'\'' ? TakeQuoted(text) : TakeWord(text);
}

/// In lower case; nothing unless a switch of one character follows.
std::optional<char16_t> ReadSymbolSwitch(std::u16string_view& text)
{
    if (!SkipBlanks(text) || !SkipPrefix(text, u"\\"))
        return std::nullopt;
    const std::u16string_view name =
        text.find_first_of(u"#*@") == 0
            ? TakeFirst(text, 1)
            : TakeLeading(text, [](char16_t unit) { return unit != kQuote && !IsBlank(unit); });
    // A longer or an empty name ends the reading of switches. In \f"Symbol" the quote ends the
    // name, so no blank is needed.
    return name.size() == 1 ? std::optional(ToLowerAsciiChar(name.front())) : std::nullopt;
}

std::uint32_t ParseCode(std::u16string_view text)
{
    constexpr std::uint64_t kHexBase = 16;
    if (!SkipPrefix(text, u"0x") && !SkipPrefix(text, u"0X"))
        return ParseLeadingUnsigned(TakeDigits(text));
    std::uint32_t code = 0;
    // Computed in 64 bits and then saturated, so a long code cannot wrap round to another
    // character. 0xF0B7 gives 61623.
    for (const char16_t digit : TakeLeading(text, [](char16_t unit) { return HexDigitValue(unit).has_value(); }))
        code = Saturate<std::uint32_t>(code * kHexBase + *HexDigitValue(digit));
    return code;
}

SymbolSwitches ReadSwitches(std::u16string_view text)
{
    SymbolSwitches switches;
    while (const auto name = ReadSymbolSwitch(text)) {
        switch (*name) {
        case u'a': switches.codePage = kWesternCodePage; break;
        case u'j': switches.codePage = kShiftJisCodePage; break;
        case u'u': switches.unicode = true; break;
        case u'f': switches.face = ReadSymbolArgument(text); break;
        case u'h': break;
        case u's': {
            std::u16string_view size = ReadSymbolArgument(text);
            const std::int32_t points = ParseLeadingInt(TakeDigits(size));
            // A size of 0 ends the reading: the switches behind it have no effect.
            if (points == 0)
                return switches;
            switches.halfPoints = 2 * std::min(points, kLargestPoints);
            break;
        }
        // Skips the argument of an unknown switch, so that the switch after it is found.
        default: ReadSymbolArgument(text);
        }
    }
    return switches;
}

/// May be a control character, or 0 when the code names nothing.
char16_t CharacterOf(std::uint32_t code, const SymbolSwitches& switches, Charset charset)
{
    // A symbol font knows a character by its low byte, whether or not it is given in the symbol area.
    const auto byte = static_cast<std::uint8_t>(code);
    if (charset == Charset::kSymbol)
        return byte;
    if (switches.unicode)
        return code <= UINT16_MAX ? static_cast<char16_t>(code) : u'\0';
    if (code != byte)
        return u'\0';
    const CodePage codePage = switches.codePage.value_or(CodePageFromCharset(charset));
    // The Western code page stands in for the system's, so the character does not depend on the
    // machine.
    const auto text = CodePageToText({&byte, 1}, codePage == kSystemCodePage ? kWesternCodePage : codePage);
    return text && !text->empty() ? text->front() : u'\0';
}

} // namespace

bool ImportSymbolField(std::u16string_view arguments, FontList& fontList, FontSelector& fonts)
{
    const std::uint32_t code = ParseCode(ReadSymbolArgument(arguments));
    if (code == 0)
        return false;
    const SymbolSwitches switches = ReadSwitches(arguments);
    fonts.RecomputeFontSlot();
    const FontIndex font = switches.face.empty() ? fonts.State().font : fontList.AddFontByName(switches.face);
    const char16_t character = CharacterOf(code, switches, fontList[font].FontCharset());
    // Control characters and 0 become a space, and the field still counts as imported.
    fonts.InsertSymbolCharacter(std::max(character, u' '), font, switches.halfPoints);
    return true;
}

} // namespace zk
