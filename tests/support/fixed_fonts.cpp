/*
 * Answers font requests from a fixed list and makes that list the provider that conversions see.
 * UseFixedFonts replaces only the system fonts, so a provider set through ScopedFonts stays in
 * force when a conversion starts. The end of that scope brings back the provider it found.
 */
#include "support/fixed_fonts.h"

#include <algorithm>

namespace zk::test {
namespace {

using platform::FontFacts;
using platform::FontMetrics;
using platform::FontSignature;

constexpr FontSignature kEuropean{{0xE0002AFF, 0xC0007843, 0x00000009, 0}, {0x000001FF, 0}};
constexpr FontSignature kSymbols{{0, 0x10000000, 0, 0}, {0x80000000, 0}};
constexpr FontSignature kJapanese{{0xE00002FF, 0x6AC7FDFB, 0x08000012, 0}, {0x0002009F, 0}};

FontFacts Font(std::u16string face, FontSignature signature, FontMetrics metrics)
{
    return {.face = std::move(face), .signature = signature, .deviceCharset = metrics.charset, .metrics = metrics};
}

char16_t Upper(char16_t unit)
{
    // Folds ASCII letters only; u'é' stays as it is.
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

} // namespace

std::optional<FontFacts> FixedFonts::Select(const platform::FontRequest& request) const
{
    // Both faces are folded and compared in full: "ARIAL" finds "Arial", but "Arial Black" does
    // not and gets the substitute.
    const auto found = std::ranges::find_if(
        fonts_, [&](const FontFacts& font) { return std::ranges::equal(font.face, request.face, {}, Upper, Upper); });
    if (found != fonts_.end())
        return *found;
    return fonts_.empty() ? std::nullopt : std::optional(fonts_.front());
}

std::uint16_t FixedFonts::UserLanguage() const
{
    constexpr std::uint16_t kEnglish = 1033;
    return kEnglish;
}

ScopedFonts::ScopedFonts(const platform::FontProvider& provider) : previous_(platform::Fonts())
{
    platform::UseFonts(provider);
}

ScopedFonts::~ScopedFonts()
{
    // Nested scopes have to end in reverse order, or an outer provider would be put back too
    // early.
    platform::UseFonts(previous_);
}

void UseFixedFonts()
{
    // Static, since the provider stays installed after this call. "Arial" comes first and is thus
    // the substitute.
    static const FixedFonts fonts({
        Font(u"Arial", kEuropean, {.family = 0x20}),
        Font(u"Times New Roman", kEuropean, {.family = 0x10}),
        Font(u"Courier New", kEuropean, {.family = 0x30, .variablePitch = false}),
        Font(u"Symbol", kSymbols, {.charset = 2, .family = 0x10}),
        Font(u"Wingdings", kSymbols, {.charset = 2}),
        Font(u"MS Mincho", kJapanese, {.charset = 128, .family = 0x30, .variablePitch = false}),
    });
    if (&platform::Fonts() == &platform::SystemFonts())
        platform::UseFonts(fonts);
}

} // namespace zk::test
