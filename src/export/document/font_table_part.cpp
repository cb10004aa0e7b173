/*
 * Writes the font table part of a WordprocessingML package, one element for each font in the list,
 * in the list's order.
 */
#include "export/document/font_table_part.h"

#include "core/narrow.h"
#include "core/text/numbers.h"
#include "export/fonts/font_list.h"
#include "export/formats/values.h"
#include "export/parts/package_parts.h"

namespace zk::exp {
namespace {

// Indexed by the high four bits of the pitch-and-family byte, as the pitches below are by its low
// bits: 0x22 gives swiss and variable.
constexpr std::u16string_view kFamilies[] = {u"auto", u"roman", u"swiss", u"modern", u"script", u"decorative"};
constexpr std::u16string_view kPitches[] = {u"default", u"fixed", u"variable", u"default"};

void WriteSignature(CQevDomNode font, const platform::FontSignature& signature)
{
    // Each 32-bit word is written as eight hexadecimal digits.
    constexpr std::size_t kDigits = 8;
    font.AddChild(w::sig)
        .SetAttribute(w::usb0, FormatHex(signature.unicodeSubsets[0], kDigits))
        .SetAttribute(w::usb1, FormatHex(signature.unicodeSubsets[1], kDigits))
        .SetAttribute(w::usb2, FormatHex(signature.unicodeSubsets[2], kDigits))
        .SetAttribute(w::usb3, FormatHex(signature.unicodeSubsets[3], kDigits))
        .SetAttribute(w::csb0, FormatHex(signature.codePages[0], kDigits))
        .SetAttribute(w::csb1, FormatHex(signature.codePages[1], kDigits));
}

// The children are added in the sequence that the schema prescribes for a font, so new ones must
// be put in their proper place. Alternative name, panose and signature are left out when empty or
// all zero; the rest is written for every font.
void WriteFont(CQevDomNode fonts, const ExportFont& font)
{
    const CQevDomNode node = fonts.AddChild(w::font).SetAttribute(w::name, font.name);
    if (!font.alternativeName.empty())
        WriteValue(node, w::altName, font.alternativeName);
    if (font.panose != decltype(font.panose){})
        WriteValue(node, w::panose1, FormatHexBytes(font.panose));
    WriteValue(node, w::charset, FormatHex(ToUnderlying(font.charset), 2));
    const std::size_t family = font.pitchAndFamily >> 4;
    // The high bits can hold up to 15 but there are six names, so a larger value falls back to
    // auto.
    WriteValue(node, w::family, kFamilies[family < std::size(kFamilies) ? family : 0]);
    WriteValue(node, w::pitch, kPitches[font.pitchAndFamily & kPitchBits]);
    if (font.signature != platform::FontSignature{})
        WriteSignature(node, font.signature);
}

} // namespace

void WriteFontTable(PackageParts& parts, const FontList& fonts)
{
    const CQevDomNode root =
        parts.CreatePartByType(u"/word/fontTable.xml", ContentType::kFontTable).tree.CreateRoot(w::fonts);
    for (const ExportFont& font : fonts.Fonts())
        WriteFont(root, font);
}

} // namespace zk::exp
