/*
 * Escapes text for XML by copying runs of ordinary characters whole and asking Replacement about
 * the few that IsPlain does not pass. Replacement alone decides what becomes a reference and what
 * is dropped; CarriedText asks it too, so both agree on what survives. The plain table also serves
 * IsPlainAscii, by which callers can skip escaping.
 */
#include "package/xml/escaping.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zk {
namespace {

constexpr char16_t kFirstNonCharacter = 0xFFFE;

/// What stands for the unit at `index` (empty when it is left out); nothing when it stands for itself.
std::optional<std::string_view> Replacement(std::u16string_view text, std::size_t index, XmlPlace place)
{
    // In text this yields nothing and ends the switch, so a tab or line feed never reaches the
    // range test below, which would drop it as a control.
    const auto inAttribute = [place](std::string_view reference) {
        return place == XmlPlace::kAttribute ? std::optional(reference) : std::nullopt;
    };

    const char16_t unit = text[index];
    switch (unit) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    // Needed in both places: an XML reader turns a raw carriage return into a line feed.
    case u'\r': return "&#13;";
    case u'"': return inAttribute("&quot;");
    case u'\t': return inAttribute("&#9;");
    case u'\n': return inAttribute("&#10;");
    }

    // Surrogates lie inside this range, so they are judged again by their neighbour: D83D DE00
    // stays whole, while D83D before a letter is dropped.
    bool allowed = unit >= u' ' && unit < kFirstNonCharacter;
    if (IsHighSurrogate(unit))
        allowed = index + 1 < text.size() && IsLowSurrogate(text[index + 1]);
    else if (IsLowSurrogate(unit))
        allowed = index > 0 && IsHighSurrogate(text[index - 1]);
    return allowed ? std::nullopt : std::optional<std::string_view>("");
}

/// The ASCII characters that stand for themselves in any place.
constexpr auto kPlainAscii = [] {
    std::array<bool, 128> plain{};
    for (std::size_t code = ' '; code < plain.size(); ++code)
        plain[code] = code != '&' && code != '<' && code != '>' && code != '"';
    return plain;
}();

/// A quick test that most text passes.
constexpr bool IsPlain(char16_t unit)
{
    // May be false for a harmless unit, which only costs a call of Replacement, but must not be
    // true for one that needs replacing.
    return unit < kPlainAscii.size() ? kPlainAscii[unit] : !IsSurrogate(unit) && unit < kFirstNonCharacter;
}

void AppendPlain(std::u16string& out, std::u16string_view text)
{
    out += text;
}

void AppendPlain(std::string& out, std::u16string_view text)
{
    AppendUtf8(out, text);
}

template <class String>
void Escape(String& out, std::u16string_view text, XmlPlace place)
{
    // Start of the part not yet copied. For "a<b", index 1 appends "a" and "&lt;" and moves this
    // to 2; the last line adds "b". A valid pair has no replacement, so no run splits it.
    std::size_t written = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlain(text[i]))
            continue;
        if (const auto replacement = Replacement(text, i, place)) {
            AppendPlain(out, text.substr(written, i - written));
            out.append(replacement->begin(), replacement->end());
            written = i + 1;
        }
    }
    AppendPlain(out, text.substr(written));
}

} // namespace

void AppendEscaped(std::u16string& out, std::u16string_view text, XmlPlace place)
{
    Escape(out, text, place);
}

void AppendEscaped(std::string& utf8, std::u16string_view text, XmlPlace place)
{
    Escape(utf8, text, place);
}

std::u16string CarriedText(std::u16string_view text)
{
    std::u16string carried;
    carried.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto replacement = Replacement(text, i, XmlPlace::kText);
        // A non-empty replacement is a reference that reads back as the unit itself; only an empty
        // one loses it.
        if (!replacement || !replacement->empty())
            carried += text[i];
    }
    return carried;
}

bool IsPlainAscii(std::string_view text)
{
    // Unsigned, so that bytes from 0x80 up fail the size test instead of indexing below zero.
    // Empty text passes.
    return std::ranges::all_of(text, [](unsigned char code) { return code < kPlainAscii.size() && kPlainAscii[code]; });
}

} // namespace zk
