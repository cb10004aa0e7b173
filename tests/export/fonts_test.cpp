// The font table: one entry for each font, with what the system knows of it.
#include "support/export.h"
#include "support/fixed_fonts.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

// Builds a font's name table: three header words, six words for each name, then the strings. With
// three names the strings start at byte 6 + 12 * 3 = 42, which is the third word.
ByteBlock NameTable(const std::vector<std::pair<std::size_t, std::u16string>>& familyNames)
{
    std::vector<std::size_t> words{0, familyNames.size(), 6 + 12 * familyNames.size()};
    std::u16string strings;
    for (const auto& [language, name] : familyNames) {
        // Length and offset are in bytes, two for each UTF-16 unit. The offset is taken before the
        // name is appended: "Lied" has 8 bytes at 0, and the next name starts at 8.
        words.insert(words.end(), {3, 1, language, 1, 2 * name.size(), 2 * strings.size()});
        strings += name;
    }
    words.insert(words.end(), strings.begin(), strings.end());
    ByteBlock table;
    // Words are stored with the high byte first, as font files have them; a value above 0xFFFF
    // would be cut.
    for (const std::size_t word : words)
        table.insert(table.end(), {static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)});
    return table;
}

/// One font for Japanese and Chinese. It answers to every request, as itself or as a substitute.
platform::FontFacts AsianFont(ByteBlock nameTable)
{
    return {.face = u"Song",
            .signature = {{1, 2, 3, 4}, {0x60001, 0}},
            .metrics = platform::FontMetrics{0, 0x30, false},
            .panose = {2, 1, 6, 0, 3, 1, 1, 1, 1, 0xAB},
            .nameTable = std::move(nameTable)};
}

XmlPackage ExportWithFaces(std::initializer_list<std::u16string_view> faces)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(std::u16string(faces.size(), u'x'));
    // The block's own font is removed, so the numbers given below start at 1 and match the order
    // of the faces.
    block.fonts.clear();
    for (const std::u16string_view face : faces) {
        block.fonts.emplace_back().SetFace(face);
        const auto number = static_cast<std::uint16_t>(block.fonts.size());
        // The nth character becomes a run with the nth font, so the runs of the output follow the
        // list of faces.
        SplitRun(block, number, 1).font = number;
    }
    return Export(stream);
}

TEST(ExportFonts, SpellingsShareAnEntryAndAMissingFontKeepsItsName)
{
    // Two spellings of one face must give one entry. A font the system has is written in the
    // system's spelling, here unlike both requests; one it lacks keeps the spelling that came
    // first. The run with the empty face writes no font at all, so five runs give four values.
    const XmlPackage package = ExportWithFaces({u"courier new", u"Nowhere", u"", u"NOWHERE", u"COURIER NEW"});
    const Xml fonts = package.Part("word/fontTable.xml");
    EXPECT_THAT(fonts.Values("//w:font/@w:name"),
                ElementsAre("Arial", "Times New Roman", "Symbol", "Courier New", "Nowhere"));
    EXPECT_EQ(fonts.Value("//w:font[3]/w:charset/@w:val"), "02");
    EXPECT_EQ(fonts.Markup("//w:font[5]/*"),
              "<w:charset w:val='00'/><w:family w:val='auto'/><w:pitch w:val='default'/>");
    EXPECT_THAT(package.Document().Values("//w:r//w:rFonts/@w:ascii"),
                ElementsAre("Courier New", "Nowhere", "Nowhere", "Courier New"));
}

TEST(ExportFonts, ALocalNameLeadsToTheFontAndDecidesItsCharset)
{
    // The Chinese name turns the charset to 86; the same font without its names gets 80. All three
    // requests lead to "Song", but only the Chinese name becomes the altName, not the German one.
    const FixedFonts system({AsianFont(NameTable({{1031, u"Lied"}, {2052, u"宋体"}, {1033, u"Song"}}))});
    // Declared after the fonts it puts in place, so it goes out of scope before they do.
    const ScopedFonts scope(system);
    const XmlPackage package = ExportWithFaces({u"宋体", u"Song", u"Lied"});
    EXPECT_THAT(package.Document().Values("//w:r//w:rFonts/@w:ascii"), ElementsAre("Song", "Song", "Song"));
    EXPECT_EQ(package.Part("word/fontTable.xml").Markup("//w:font[last()]"),
              "<w:font w:name='Song'><w:altName w:val='宋体'/><w:panose1 w:val='020106000301010101AB'/>"
              "<w:charset w:val='86'/><w:family w:val='modern'/><w:pitch w:val='fixed'/>"
              "<w:sig w:usb0='00000001' w:usb1='00000002' w:usb2='00000003' w:usb3='00000004' w:csb0='00060001' "
              "w:csb1='00000000'/></w:font>");
}

TEST(ExportFonts, ADamagedNameTableCostsOnlyTheNames)
{
    const ByteBlock whole = NameTable({{2052, u"宋体"}});
    // Tries each shorter length, from no table at all to one that lacks the last byte of its
    // string. Even that last cut must cost the whole name, so the charset falls back to 80, but
    // the font itself still gets its entry.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        const FixedFonts system({AsianFont({whole.begin(), end})});
        const ScopedFonts scope(system);
        const Xml fonts = ExportWithFaces({u"Song"}).Part("word/fontTable.xml");
        EXPECT_EQ(fonts.Value("//w:font[@w:name='Song']/w:charset/@w:val"), "80");
        EXPECT_FALSE(fonts.Has("//w:altName"));
    }
}

} // namespace
} // namespace zk::test
