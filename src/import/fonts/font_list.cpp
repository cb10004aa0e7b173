/*
 * Keeps the fonts in a list that is appended to, so an index stays good, and files each face under
 * a key with the indexes of its entries, one for a charset. Lookups go through FindFace and
 * FindCharset, and a miss ends in AppendFontEntry, which corrects an entry before filing it. The
 * system is asked about a font only when CoveredCodePages needs a signature that the entry lacks.
 */
#include "import/fonts/font_list.h"

#include "core/narrow.h"
#include "core/text/ascii.h"
#include "import/fonts/font_corrections.h"

#include <algorithm>

namespace zk {
namespace {

constexpr std::int16_t kTenPointHeight = -200;
constexpr std::uint8_t kProofQuality = 2;

/// A face name in the form in which it is compared, made without allocation.
class FaceKey {
public:
    // Faces are cut to kFaceNameSize - 1 units, so two that differ only behind that count as the
    // same face.
    explicit FaceKey(std::u16string_view face) : size_(std::min(face.size(), kFaceNameSize - 1))
    {
        std::ranges::transform(face.substr(0, size_), units_.begin(), ToLowerAsciiChar);
    }

    std::u16string_view View() const { return {units_.data(), size_}; }

private:
    std::array<char16_t, kFaceNameSize - 1> units_{};
    std::size_t size_;
};

/// Takes the signature of the installed font, unless the system offers a substitute.
void ProbeFont(FontEntry& entry)
{
    const HostFont& font = entry.font;
    const std::u16string face = font.Face();
    if (face.empty())
        return;
    const auto facts = platform::Fonts().Select({.face = face,
                                                 .height = font.height,
                                                 .weight = font.weight,
                                                 .charset = font.charset,
                                                 .quality = font.quality,
                                                 .pitchAndFamily = font.pitchAndFamily});
    if (facts && EqualNoCase(facts->face, face))
        entry.signature = facts->signature;
}

} // namespace

FontEntry::FontEntry(std::u16string_view face)
{
    font.height = kTenPointHeight;
    font.weight = kNormalWeight;
    font.quality = kProofQuality;
    font.SetFace(face);
}

bool FontEntry::HasSignature() const
{
    const platform::FontSignature none;
    // Both parts must be filled in; one alone counts as no signature.
    return signature.unicodeSubsets != none.unicodeSubsets && signature.codePages != none.codePages;
}

FontIndex FontList::AppendFontEntry(FontEntry entry)
{
    // Comes first, as it may change the face and the charset under which the font is filed.
    NormalizeFontRecord(entry);
    const auto index = Narrow<FontIndex>(fonts_.size());
    fonts_.push_back({entry});
    FaceEntries& entries = faces_[std::u16string(FaceKey(entry.font.Face()).View())];
    // A second font with the same face and charset gets an index of its own, but lookups go on
    // finding the first.
    if (!FindCharset(entries, entry.FontCharset()))
        entries.push_back(index);
    return index;
}

FontIndex FontList::AddPendingFont(const FontEntry& entry)
{
    const FaceEntries* entries = FindFace(entry.font.Face());
    const auto index = entries ? FindCharset(*entries, entry.FontCharset()) : std::nullopt;
    if (!index)
        return AppendFontEntry(entry);
    HostFont& known = fonts_[*index].entry.font;
    // A later entry may supply the pitch and family that the first one lacked; it changes nothing
    // else.
    if (known.pitchAndFamily == 0)
        known.pitchAndFamily = entry.font.pitchAndFamily;
    return *index;
}

FontIndex FontList::FindOrAddFontByName(std::u16string_view face)
{
    if (const FaceEntries* entries = FindFace(face))
        return entries->front();
    const FaceKey key(face);
    if (const auto renamed = renamed_.find(key.View()); renamed != renamed_.end())
        return renamed->second;
    const FontIndex index = AppendFontEntry(FontEntry(face));
    // "Zapf Dingbats" is filed as "ZapfDingbats", so a search for the name asked for would miss
    // again and append another copy at the next call. Such names are remembered here.
    if (!FindFace(face))
        renamed_.emplace(key.View(), index);
    return index;
}

FontIndex FontList::AddFontByName(std::u16string_view face)
{
    FontEntry wanted(face);
    NormalizeFontRecord(wanted);
    const FaceEntries* entries = FindFace(wanted.font.Face());
    if (!entries)
        return AppendFontEntry(wanted);
    for (const FontIndex index : *entries) {
        const Charset charset = (*this)[index].FontCharset();
        // A symbol font is taken whatever charset is wanted. Otherwise the charsets must agree.
        if (charset == Charset::kSymbol || charset == wanted.FontCharset())
            return index;
    }
    // FindFace returns no empty list, so there is a first entry to fall back on.
    return FindCharset(*entries, Charset::kAnsi).value_or(entries->front());
}

void FontList::AddDefaultFont()
{
    FontEntry entry(kDefaultFace);
    entry.font.pitchAndFamily = kRomanFamily | kVariablePitch;
    // Reuses an entry for this face and charset if there is one, and fills in its pitch and family
    // if they are 0.
    defaultFont_ = AddPendingFont(entry);
}

std::uint32_t FontList::CoveredCodePages(FontIndex index)
{
    Font& font = fonts_[index];
    if (!font.probed && !font.entry.HasSignature())
        ProbeFont(font.entry);
    // Set even when the probe found nothing, so a font is probed at most once; the answer is then
    // 0.
    font.probed = true;
    return font.entry.HasSignature() ? font.entry.signature.codePages.front() : 0;
}

const FontList::FaceEntries* FontList::FindFace(std::u16string_view face) const
{
    const auto found = faces_.find(FaceKey(face).View());
    // A face has no entries when memory ran out while its first one was added.
    return found == faces_.end() || found->second.empty() ? nullptr : &found->second;
}

std::optional<FontIndex> FontList::FindCharset(const FaceEntries& entries, Charset charset) const
{
    const auto found =
        std::ranges::find(entries, charset, [&](FontIndex index) { return (*this)[index].FontCharset(); });
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

} // namespace zk
