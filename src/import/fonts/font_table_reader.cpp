/*
 * Parses the font table part into a FontList, one appended entry for each named w:font. The root
 * handler registers a handler for the children, which starts an entry and registers two more: one
 * fills it from the font's child elements, the other appends it at the end tag. The entry being
 * built lives in entry_, which serves one font after another.
 */
#include "import/fonts/font_table_reader.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "import/fonts/font_corrections.h"
#include "import/fonts/font_list.h"
#include "package/opc/package_reader.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

constexpr auto kFamilies = MakeVocabulary<std::uint8_t>({{u"decorative", kDecorativeFamily},
                                                         {u"modern", kModernFamily},
                                                         {u"roman", kRomanFamily},
                                                         {u"script", kScriptFamily},
                                                         {u"swiss", kSwissFamily}});
constexpr auto kPitches =
    MakeVocabulary<std::uint8_t>({{u"default", 0}, {u"fixed", kFixedPitch}, {u"variable", kVariablePitch}});

/// Two hexadecimal digits, or else a decimal number.
Charset ParseCharsetNumber(std::u16string_view text)
{
    // "80" is read as hexadecimal and gives 128; "128" has three characters and gives the same as
    // a decimal number. The cast keeps the low eight bits, so 256 becomes 0.
    const auto hex = text.size() == 2 ? ParseHexDigits(text, 2) : std::nullopt;
    return static_cast<Charset>(static_cast<std::uint8_t>(hex.value_or(ParseLeadingUnsigned(text))));
}

class FontTableReader {
public:
    FontTableReader(SaxCore& sax, FontList& fonts) : sax_(sax), fonts_(fonts) {}

    void OnFontTableRoot()
    {
        if (sax_.Element().Transitional() == w::fonts)
            sax_.PushChildHandler({this, &FontTableReader::OnFontElement});
    }

private:
    void OnFontElement()
    {
        const std::u16string_view name = sax_.FindAttribute(w::name).value_or(u"");
        // A font without a name gets no handlers, so it adds no entry and takes up no position in
        // the list.
        if (sax_.Element().Transitional() != w::font || name.empty())
            return;
        // A fresh entry, so that nothing the previous font stated carries over to one that leaves
        // it out.
        entry_ = FontEntry(name);
        sax_.PushHandlers({this, &FontTableReader::OnFontProperty}, {this, &FontTableReader::OnFontEnd});
    }

    void OnFontProperty()
    {
        switch (sax_.Element().Transitional()) {
        case w::charset: return ReadCharset();
        // The masks of family and pitch are complements, so the two elements may come in either
        // order without erasing each other.
        case w::family: return SetPitchAndFamilyBits(sax_.ReadEnumVal(kFamilies), ~kPitchBits);
        case w::pitch: return SetPitchAndFamilyBits(sax_.ReadEnumVal(kPitches), kPitchBits);
        case w::sig: return ReadSignature();
        }
    }

    void OnFontEnd() { fonts_.AppendFontEntry(entry_); }

    void ReadCharset()
    {
        for (const XmlAttribute attribute : sax_.Attributes()) {
            if (attribute.name.Transitional() == w::characterSet)
                entry_.SetCharset(CharsetNameToCharset(attribute.value).value_or(entry_.FontCharset()));
            else if (attribute.name == w::val) // The strict vocabulary has no number.
                entry_.SetCharset(ParseCharsetNumber(attribute.value));
        }
    }

    // A value of 0 is still a value: the pitch "default" clears the pitch bits, while no value
    // leaves the byte alone.
    void SetPitchAndFamilyBits(std::optional<std::uint8_t> value, int bits)
    {
        if (value)
            entry_.font.pitchAndFamily = static_cast<std::uint8_t>((entry_.font.pitchAndFamily & ~bits) | *value);
    }

    void ReadSignature()
    {
        auto& [subsets, codePages] = entry_.signature;
        ReadSignatureWord(w::usb0, subsets[0]);
        ReadSignatureWord(w::usb1, subsets[1]);
        ReadSignatureWord(w::usb2, subsets[2]);
        ReadSignatureWord(w::usb3, subsets[3]);
        ReadSignatureWord(w::csb0, codePages[0]);
        ReadSignatureWord(w::csb1, codePages[1]);
    }

    void ReadSignatureWord(NameToken name, std::uint32_t& word) const
    {
        // Eight digits make up the 32 bits of a word. Where nothing can be parsed, the word keeps
        // its value.
        word = ParseHexDigits(sax_.FindAttribute(name).value_or(u""), 2 * sizeof word).value_or(word);
    }

    SaxCore& sax_;
    FontList& fonts_;
    FontEntry entry_{u""};
};

} // namespace

void LoadFontTable(PackageReader& package, SaxCore& sax, FontList& fonts)
{
    if (const auto part = package.ParsePart(WellKnownPart::kFontTable)) {
        FontTableReader reader(sax, fonts);
        sax.Run(*part, {&reader, &FontTableReader::OnFontTableRoot});
    }
    fonts.AddDefaultFont();
}

} // namespace zk
