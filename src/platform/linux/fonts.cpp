// Fontconfig says which families are installed and FreeType reads their tables. A missing face gets no substitute.
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace zk::platform {
namespace {

constexpr std::size_t kLongestFace = 31;
constexpr std::uint8_t kAnsiCharset = 0;
constexpr std::uint8_t kSymbolCharset = 2;

// The release function is part of the type, so an Owned pointer carries no deleter of its own.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Two names match when their first 31 units are equal but for the case of A to Z; accented letters
// keep their case. ListFamilies stores under this key and Select looks up by it, so both must
// build it here.
std::u16string FaceKey(std::u16string_view face)
{
    std::u16string key(face.substr(0, kLongestFace));
    for (char16_t& unit : key)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    return key;
}

/// The file that speaks for a family: the one nearest to its regular style.
struct InstalledFamily {
    std::u16string face;
    std::string file;
    int index = 0;
    // The distance from regular weight, upright slant and normal width; the lowest wins.
    int irregularity = 0;
};

int IntegerOf(const FcPattern* font, const char* property)
{
    // Fontconfig leaves the value alone when the property is missing, which then counts as 0.
    int value = 0;
    FcPatternGetInteger(font, property, 0, &value);
    return value;
}

// Null when there is no value at that position, which ends the loop over a family's names. The
// text belongs to the pattern.
const char* StringOf(const FcPattern* font, const char* property, int position)
{
    FcChar8* text = nullptr;
    FcPatternGetString(font, property, position, &text);
    return reinterpret_cast<const char*>(text);
}

std::u16string FaceFromUtf8(const char* name)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    return {text.getBuffer(), std::min<std::size_t>(text.length(), kLongestFace)};
}

/// Every installed family under each of its names.
std::unordered_map<std::u16string, InstalledFamily> ListFamilies()
{
    std::unordered_map<std::u16string, InstalledFamily> families;
    // Owns the font set and its strings, so the families must hold copies of what they need.
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    if (!fonts)
        return families;

    for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
        const char* file = StringOf(font, FC_FILE, 0);
        const char* firstName = StringOf(font, FC_FAMILY, 0);
        if (!file || !firstName)
            continue;
        // The face is the first name, even when the family is later found under another one. A
        // bold italic of normal width scores (200 - 80) + 100 + 0 = 220 for irregularity, a
        // regular font 0.
        const InstalledFamily candidate{
            .face = FaceFromUtf8(firstName),
            .file = file,
            .index = IntegerOf(font, FC_INDEX),
            .irregularity = std::abs(IntegerOf(font, FC_WEIGHT) - FC_WEIGHT_REGULAR) + IntegerOf(font, FC_SLANT) +
                            std::abs(IntegerOf(font, FC_WIDTH) - FC_WIDTH_NORMAL),
        };
        for (int position = 0; const char* name = StringOf(font, FC_FAMILY, position); ++position) {
            InstalledFamily& known = families.try_emplace(FaceKey(FaceFromUtf8(name)), candidate).first->second;
            // On a tie the file that was listed first stays.
            if (candidate.irregularity < known.irregularity)
                known = candidate;
        }
    }
    return families;
}

/// The family bits that Windows derives from the pitch and the PANOSE number.
std::uint8_t FamilyOf(const FontFacts& facts, bool variablePitch)
{
    constexpr std::uint8_t kUnknown = 0, kRoman = 0x10, kSwiss = 0x20, kModern = 0x30, kScript = 0x40,
                           kDecorative = 0x50;
    constexpr std::uint8_t kHandWritten = 3, kOrnamental = 4, kFirstSerif = 2, kFirstSansSerif = 11;
    const std::uint8_t kind = facts.panose[0], serifs = facts.panose[1];

    // The PANOSE kind goes before the pitch: a hand-written font of fixed pitch is kScript, not
    // kModern.
    if (kind == kHandWritten || kind == kOrnamental)
        return kind == kHandWritten ? kScript : kDecorative;
    if (!variablePitch)
        return kModern;
    // For variable pitch the serif number decides: 2 to 10 give kRoman and 11 upwards kSwiss. A
    // font without a PANOSE number has 0 here and stays kUnknown.
    if (serifs < kFirstSerif)
        return kUnknown;
    return serifs < kFirstSansSerif ? kRoman : kSwiss;
}

ByteBlock ReadNameTable(FT_Face face)
{
    // A size of 0 makes FreeType report the table's length instead of reading it; the second call
    // fills the buffer.
    FT_ULong size = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_name, 0, nullptr, &size) != 0)
        return {};
    ByteBlock table(size);
    return FT_Load_Sfnt_Table(face, TTAG_name, 0, table.data(), &size) == 0 ? table : ByteBlock();
}

FontFacts ReadFacts(FT_Face face, const std::u16string& name)
{
    FontFacts facts{.face = name, .nameTable = ReadNameTable(face)};
    // Without an OS/2 table the signature and the PANOSE number stay zero. The table belongs to
    // the face, so its values are copied.
    if (const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        const auto bits = [](FT_ULong word) { return static_cast<std::uint32_t>(word); };
        facts.signature.unicodeSubsets = {bits(table->ulUnicodeRange1), bits(table->ulUnicodeRange2),
                                          bits(table->ulUnicodeRange3), bits(table->ulUnicodeRange4)};
        facts.signature.codePages = {bits(table->ulCodePageRange1), bits(table->ulCodePageRange2)};
        std::ranges::copy(table->panose, facts.panose.begin());
    }
    const bool variablePitch = !FT_IS_FIXED_WIDTH(face);
    // Selecting the symbol map succeeds only when the font has one, which serves as the test.
    facts.deviceCharset = FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0 ? kSymbolCharset : kAnsiCharset;
    // FamilyOf reads the PANOSE number, so this has to follow the copying above.
    facts.metrics = {facts.deviceCharset, FamilyOf(facts, variablePitch), variablePitch};
    return facts;
}

std::optional<FontFacts> ReadFacts(const InstalledFamily& family)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return std::nullopt;
    // Releasing the library closes the faces opened from it, so the face below needs no release of
    // its own. The facts are copies and outlive both.
    const Owned<FT_LibraryRec_, FT_Done_FreeType> libraryWithItsFaces(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, family.file.c_str(), family.index, &face) != 0)
        return std::nullopt;
    return ReadFacts(face, family.face);
}

class InstalledFonts final : public FontProvider {
public:
    // Only the face counts here; size, weight, charset and device do not change the answer.
    std::optional<FontFacts> Select(const FontRequest& request) const override
    {
        // Listed once, at the first request, so a font installed later is not seen while the
        // process runs. The font file itself is opened anew for each request.
        static const auto families = ListFamilies();
        const auto found = families.find(FaceKey(request.face));
        return found == families.end() ? std::nullopt : ReadFacts(found->second);
    }

    // The low 16 bits of a locale id are its language id; the cast drops the sort order above
    // them.
    std::uint16_t UserLanguage() const override { return static_cast<std::uint16_t>(uloc_getLCID(uloc_getDefault())); }
};

} // namespace

const FontProvider& SystemFonts()
{
    static const InstalledFonts fonts;
    return fonts;
}

} // namespace zk::platform
