/*
 * Chooses font, language and script for a character in three steps: the slot, from the character
 * and the run format; the script, from the font's charset or else from the code pages that
 * character and font share; and a correction for the writing direction. The last choice stays in
 * state_ and describes the pending text, so a different one flushes that text first. Symbols go
 * through a temporary run format instead.
 */
#include "import/formats/font_selector.h"

#include "core/text/code_pages.h"
#include "drawing/model/theme.h"
#include "import/fonts/character_classes.h"
#include "import/fonts/font_list.h"
#include "import/formats/current_formats.h"
#include "import/state/seams.h"
#include "import/state/story_state.h"

#include <algorithm>

namespace zk {
namespace {

constexpr char16_t kFirstNationalCharacter = 0xA0; ///< Below it all code pages agree.
constexpr LanguageId kTraditionalChinese = 0x404;
constexpr LanguageId kSimplifiedChinese = 0x804;

constexpr bool IsAscii(char16_t unit)
{
    return unit < 0x80;
}

LanguageId LanguageOfSlot(const CharFormat& format, FontSlot slot)
{
    switch (slot) {
    case FontSlot::kEastAsia: return format.eastAsiaLanguage;
    case FontSlot::kComplexScript: return format.bidiLanguage;
    default: return format.language;
    }
}

CharsetEntry BidiScript(Charset charset)
{
    return *CharsetEntryFromCharset(charset == Charset::kHebrew ? Charset::kHebrew : Charset::kArabic);
}

} // namespace

void FontSelector::ClassifyFontSlot(char16_t unit)
{
    const FontSlot slot = SlotFor(unit);
    FontState choice{FontOfSlot(slot), LanguageOfSlot(formats_.run, slot), {}};
    choice.script = AdjustForDirection(unit, ScriptFor(unit, choice), choice.language);
    // The pending text belongs to the old choice, so it is flushed before state_ changes. Without
    // an earlier script there is nothing to compare, and the flush always happens.
    if (!state_.script || choice.script->charset != state_.script->charset || choice.font != state_.font ||
        choice.language != state_.language)
        run_.FlushRun();
    state_ = choice;
}

std::size_t FontSelector::ClassifyStretch(std::u16string_view text)
{
    ClassifyFontSlot(text.front());
    // ASCII characters share a slot and none of them decides the script, so one choice serves them
    // all: "abcé" gives 3. "éa" starts with none, and the 0 is raised to 1.
    return std::max<std::size_t>(std::ranges::find_if_not(text, IsAscii) - text.begin(), 1);
}

void FontSelector::InsertSymbolCharacter(char16_t unit, std::optional<FontIndex> font, std::optional<std::int32_t> size)
{
    const bool symbolByte = font && fonts_[*font].FontCharset() == Charset::kSymbol && unit <= UINT8_MAX;
    // Only the low byte counts, read as code page 1252: in a symbol font 0x80 becomes U+20AC.
    if (IsSymbolAreaChar(unit) || symbolByte)
        unit = Cp1252ToUtf16(static_cast<std::uint8_t>(unit));

    run_.FlushRun();
    CharFormat& format = formats_.run;
    const CharFormat kept = format;
    if (font) {
        format.fonts.Fill(*font);
        // FontOfSlot() prefers a theme font, which would hide the symbol's font.
        format.themeFonts.Fill(std::nullopt);
    }
    if (size)
        format.size = format.complexSize = *size;
    run_.AppendText({&unit, 1});
    format = kept;
}

HostFont FontSelector::CurrentFont() const
{
    // A copy, so the list keeps its own charset. ANSI gives way to the chosen script, Mac becomes
    // plain ANSI, and any other charset stays.
    FontEntry entry = fonts_[state_.font];
    if (entry.FontCharset() == Charset::kMac)
        entry.SetCharset(Charset::kAnsi);
    else if (entry.FontCharset() == Charset::kAnsi && state_.script)
        entry.SetCharset(state_.script->charset);
    return entry.font;
}

FontIndex FontSelector::FontOfSlot(FontSlot slot) const
{
    const auto themeFont = formats_.run.themeFonts[slot];
    return themeFont ? theme_.FontIndex(*themeFont) : formats_.run.fonts[slot];
}

FontSlot FontSelector::SlotFor(char16_t unit) const
{
    const CharFormat& format = formats_.run;
    if (format.IsComplexScript())
        return FontSlot::kComplexScript;
    if (IsAscii(unit))
        return FontSlot::kAscii;

    const auto byHint = [&](bool applies) {
        return applies && format.hint == FontHint::kEastAsia ? FontSlot::kEastAsia : FontSlot::kHighAnsi;
    };
    const bool chinese =
        format.eastAsiaLanguage == kTraditionalChinese || format.eastAsiaLanguage == kSimplifiedChinese;
    switch (SlotClassOf(unit)) {
    case SlotClass::kAscii: return FontSlot::kAscii;
    case SlotClass::kHighAnsi: break;
    case SlotClass::kEastAsia: return FontSlot::kEastAsia;
    case SlotClass::kEastAsiaByHint: return byHint(true);
    case SlotClass::kChineseByHint: return byHint(chinese);
    // A Big5 or GB2312 font does as well as a Chinese language, but the hint is needed in both
    // cases.
    case SlotClass::kChineseFontByHint:
        const Charset charset = fonts_[FontOfSlot(FontSlot::kEastAsia)].FontCharset();
        return byHint(chinese || charset == Charset::kBig5 || charset == Charset::kGb2312);
    }
    return FontSlot::kHighAnsi;
}

CharsetEntry FontSelector::ScriptFor(char16_t unit, const FontState& choice)
{
    const Charset own = fonts_[choice.font].FontCharset();
    const bool sameFont = state_.script && choice.font == state_.font;
    const bool characterDecides = own == Charset::kAnsi && unit >= kFirstNationalCharacter;
    // An undecided character keeps the last script, so a space after Cyrillic text in the same
    // font and language need not split the run.
    if (sameFont && choice.language == state_.language && !characterDecides)
        return *state_.script;
    if (own != Charset::kAnsi)
        return charsets_.CodePageForCharset(own);

    // The font is asked about last, since that may mean reading it from disk.
    const std::uint32_t candidates = characterDecides ? CodePagesOf(unit) : 0;
    if (candidates == 0)
        return kWesternScript;
    // Candidates 0b0110 and a coverage of 0b0011 leave 0b0010. The last script is offered only if
    // the font is unchanged.
    return charsets_.CharsetForCharacter(candidates & fonts_.CoveredCodePages(choice.font),
                                         sameFont ? state_.script : std::nullopt);
}

CharsetEntry FontSelector::AdjustForDirection(char16_t unit, const CharsetEntry& script, LanguageId language) const
{
    // Such a character decides by itself, whatever the run's direction flag says.
    if (const auto own = IsAscii(unit) ? std::nullopt : RightToLeftCharset(unit))
        return *own == script.charset ? script : BidiScript(*own);
    if (!formats_.run.flags.Has(RunFlag::kRightToLeft))
        return IsBidiCharset(script.charset) ? kWesternScript : script;
    if (story_.readingStyles || IsBidiCharset(script.charset) || script.charset == Charset::kSymbol)
        return script;

    // A neutral character in right-to-left text goes with the language, else with the text before it.
    if (const auto ofLanguage = BidiCharsetOfLanguage(language))
        return BidiScript(*ofLanguage);
    // With no earlier run the charset is 0, which BidiScript() turns into Arabic.
    return BidiScript(static_cast<Charset>(run_.LastRunCharset().value_or(0)));
}

} // namespace zk
