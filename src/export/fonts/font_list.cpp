/*
 * Keeps the fonts in a vector and finds them through a map from lower-case names to indexes that
 * count from 1. AddFont looks in the map first and leaves a name that is not there to
 * FontResolver, which appends to both containers. Several names can lead to one entry.
 */
#include "export/fonts/font_list.h"

#include "core/narrow.h"
#include "core/text/ascii.h"
#include "export/fonts/font_resolver.h"
#include "export/source/host_document.h"

namespace zk::exp {
namespace {

constexpr std::uint8_t kRomanFamily = 0x10;
constexpr std::uint8_t kSwissFamily = 0x20;

} // namespace

void ExportFont::CompletePitchAndFamily(std::uint8_t other)
{
    // Each half is filled on its own: 0x02 completed by 0x21 keeps its pitch, takes the family and
    // becomes 0x22.
    for (const std::uint8_t bits : {kPitchBits, kFamilyBits}) {
        if (!(pitchAndFamily & bits))
            pitchAndFamily |= other & bits;
    }
}

FontList::FontList(void* device) : device_(device)
{
    AddFontByName(kDefaultFace, kSwissFamily | kVariablePitch);
    AddFontByName(u"Times New Roman", kRomanFamily | kVariablePitch);
    symbolFont_ = AddFontByName(u"Symbol", kRomanFamily | kVariablePitch, Charset::kSymbol);
}

FontIndex FontList::AddFont(const HostFont& font)
{
    const std::u16string name = font.Face();
    if (name.empty())
        return 0;
    FontIndex index = FindFont(name);
    if (index == 0)
        index = FontResolver(*this, font).ResolveFont();
    // Matters for an entry that was listed before; a new one already has these bits.
    fonts_[index - 1].CompletePitchAndFamily(font.pitchAndFamily);
    return index;
}

FontIndex FontList::AddFontByName(std::u16string_view name, std::uint8_t pitchAndFamily, Charset charset)
{
    HostFont font;
    font.pitchAndFamily = pitchAndFamily;
    font.charset = ToUnderlying(charset);
    font.SetFace(name);
    return AddFont(font);
}

FontIndex FontList::FindFont(std::u16string_view name) const
{
    const auto found = aliases_.find(ToLowerAscii(name));
    return found == aliases_.end() ? 0 : found->second;
}

void FontList::AddFontAlias(std::u16string_view name, FontIndex index)
{
    // A name that is already entered keeps its first index.
    aliases_.try_emplace(ToLowerAscii(name), index);
}

} // namespace zk::exp
