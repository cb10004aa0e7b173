/*
 * Turns a font of the host into an entry of the list, or into an alias of one that is there.
 * ResolveFont asks the system for the name and goes on to Describe only when the answer is that
 * font and not a substitute. The later steps recognise the new font by newIndex_, which is entered
 * as an alias before the entry itself is appended. A resolver serves for one call, since
 * ResolveFont moves its entry away.
 */
#include "export/fonts/font_resolver.h"

#include "core/narrow.h"
#include "core/text/ascii.h"

#include <algorithm>

namespace zk::exp {
namespace {

constexpr std::uint32_t kEastAsianCsbs = kJapaneseCsb | kSimplifiedChineseCsb | kKoreanCsb | kTraditionalChineseCsb;

/// A font that covers several East Asian scripts is taken to be for those in which it has names.
Charset EastAsianCharset(std::uint32_t codePages, const std::vector<FontNameRecord>& names)
{
    std::uint32_t named = 0;
    for (const FontNameRecord& name : names)
        named |= name.EastAsianCsb();
    // Narrowed only if something remains. Code pages 0x60000 with names in simplified Chinese
    // alone become 0x40000, which gives kGb2312; without such names Japanese would win.
    if (codePages & named)
        codePages &= named;
    if (codePages & kJapaneseCsb)
        return Charset::kShiftJis;
    if (codePages & kKoreanCsb)
        return Charset::kHangul;
    // The caller has made sure of at least one East Asian bit, so traditional Chinese is what is
    // left here.
    return codePages & kSimplifiedChineseCsb ? Charset::kGb2312 : Charset::kBig5;
}

std::optional<Charset> CharsetOfSignature(const platform::FontFacts& facts, const std::vector<FontNameRecord>& names)
{
    const std::uint32_t codePages = facts.signature.codePages.front();
    // The symbol bit alone is not enough; the device must report the symbol charset as well.
    if ((codePages & kSymbolCsb) && Charset{facts.deviceCharset} == Charset::kSymbol)
        return Charset::kSymbol;
    if (codePages & kEastAsianCsbs)
        return EastAsianCharset(codePages, names);
    if (const auto entry = CharsetEntryFromCsb(codePages))
        return entry->charset;
    return std::nullopt;
}

} // namespace

// The index is that of the next entry, so nothing else may be appended to the list before
// ResolveFont does it. The entry starts with what the host claims, which stays when the system has
// no such font.
FontResolver::FontResolver(FontList& list, const HostFont& font)
    : list_(list), font_(font), name_(font.Face()), newIndex_(static_cast<FontIndex>(list.fonts_.size() + 1))
{
    entry_.name = name_;
    entry_.charset = Charset{font.charset.Get()};
    entry_.pitchAndFamily = font.pitchAndFamily;
}

FontIndex FontResolver::ResolveFont()
{
    if (const auto facts = Select(name_, entry_.charset == Charset::kSymbol ? Charset::kSymbol : Charset::kDefault)) {
        const auto familyNames = ReadFontFamilyNames(facts->face, facts->nameTable, platform::Fonts().UserLanguage());
        const auto names = familyNames.value_or(std::vector<FontNameRecord>{{facts->face}});
        // The system may answer with another font when it lacks the one asked for. If no family
        // name equals the requested one, the facts belong to a stranger and are not used.
        const bool isSubstitute =
            std::ranges::none_of(names, [this](const FontNameRecord& name) { return EqualNoCase(name.name, name_); });
        if (!isSubstitute) {
            // The same font may have come in under another of its names; then only the alias is
            // new.
            if (const FontIndex listed = list_.FindFont(facts->face)) {
                list_.AddFontAlias(name_, listed);
                return listed;
            }
            Describe(*facts, names, familyNames.has_value());
        }
    }
    // No effect if Describe has entered this name already.
    list_.AddFontAlias(name_, newIndex_);
    list_.fonts_.push_back(std::move(entry_));
    return newIndex_;
}

void FontResolver::Describe(const platform::FontFacts& facts, const std::vector<FontNameRecord>& names, bool isTrueType)
{
    // Has to come first: ChooseCharset and AddFurtherNames look up the face to tell whether a
    // selected font is this one.
    list_.AddFontAlias(facts.face, newIndex_);
    entry_.name = facts.face;
    entry_.signature = facts.signature;
    if (isTrueType)
        entry_.panose = facts.panose;
    if (facts.metrics) {
        // What the host gave for pitch or family goes before the metrics.
        entry_.CompletePitchAndFamily(facts.metrics->family |
                                      (facts.metrics->variablePitch ? kVariablePitch : kFixedPitch));
        ChooseCharset(facts, names);
    }
    AddFurtherNames(names);
}

void FontResolver::ChooseCharset(const platform::FontFacts& facts, const std::vector<FontNameRecord>& names)
{
    const Charset reported{facts.metrics->charset};
    const Charset chosen =
        reported == Charset::kSymbol ? reported : CharsetOfSignature(facts, names).value_or(reported);
    // A charset taken from the signature is tried out by selecting the face with it. If that leads
    // to another font, the reported charset is used; if it leads to none, the host's charset
    // stays.
    if (chosen == reported)
        entry_.charset = reported;
    else if (const auto again = Select(facts.face, chosen))
        entry_.charset = list_.FindFont(again->face) == newIndex_ ? chosen : reported;
}

/// A further name counts when asking the system for it gives this very font.
void FontResolver::AddFurtherNames(std::vector<FontNameRecord> names)
{
    const auto leadsHere = [this](std::u16string_view name) {
        const auto facts = Select(name, Charset::kDefault);
        return facts && list_.FindFont(facts->face) == newIndex_;
    };
    // Starts behind the face, which Describe has entered. Names that are taken or lead elsewhere
    // are erased, so names[1] below is the best one that is left.
    for (auto name = names.begin() + 1; name != names.end();) {
        if (list_.FindFont(name->name) == 0 && (EqualNoCase(name->name, name_) || leadsHere(name->name)))
            list_.AddFontAlias(name++->name, newIndex_);
        else
            name = names.erase(name);
    }
    // An alternative name is kept only if exactly one of the two is East Asian.
    if (names.size() > 1 && (names[0].EastAsianCsb() == 0) != (names[1].EastAsianCsb() == 0))
        entry_.alternativeName = names[1].name;
}

std::optional<platform::FontFacts> FontResolver::Select(std::u16string_view face, Charset charset) const
{
    return platform::Fonts().Select({.face = face,
                                     .height = font_.height,
                                     .width = font_.width,
                                     .escapement = font_.escapement,
                                     .orientation = font_.orientation,
                                     .charset = ToUnderlying(charset),
                                     .outputPrecision = font_.outPrecision,
                                     .clipPrecision = font_.clipPrecision,
                                     .quality = font_.quality,
                                     .pitchAndFamily = font_.pitchAndFamily,
                                     .device = list_.device_});
}

} // namespace zk::exp
