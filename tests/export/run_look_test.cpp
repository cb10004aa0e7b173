// Bold, italic and strike-out of runs under paragraph styles, character styles and direct formatting, worked out from
// the package as a reader of it does, before and after round trips.
#include "core/text/utf8.h"
#include "package/xml/names.h"
#include "support/export.h"

#include <gtest/gtest.h>

#include <bitset>
#include <map>
#include <optional>
#include <vector>

namespace zk::test {
namespace {

// The order matters: Apply turns round what stands before kRightToLeft when a style sets it, and
// plainly sets the rest. A new toggling property belongs before kRightToLeft. kCount is the size
// of the bitsets and must stay last.
enum Property : std::size_t { kBold, kComplexBold, kItalic, kComplexItalic, kStrike, kRightToLeft, kComplex, kCount };

// Elements that are not in this table, such as w:color or w:sz, are passed over by SettingsIn and
// so have no part in a look.
constexpr std::pair<NameToken, Property> kPropertyNames[] = {
    {w::b, kBold},        {w::bCs, kComplexBold}, {w::i, kItalic},   {w::iCs, kComplexItalic},
    {w::strike, kStrike}, {w::rtl, kRightToLeft}, {w::cs, kComplex},
};

struct Setting {
    Property property;
    bool on;
};

// An element without w:val counts as on, so <w:b/> and <w:b w:val='1'/> are on, while '0', 'false'
// and 'off' are off.
bool IsOn(XmlElement element)
{
    const std::u16string_view value = element.FindAttribute(w::val).value_or(u"on");
    return value != u"0" && value != u"false" && value != u"off";
}

// The settings keep the order of the elements, which Apply relies on when a property comes up more
// than once. No rPr gives an empty list, so callers can pass the result of FindChild as it is.
std::vector<Setting> SettingsIn(std::optional<XmlElement> rPr)
{
    std::vector<Setting> settings;
    if (!rPr)
        return settings;
    for (const XmlElement child : rPr->Children()) {
        for (const auto& [name, property] : kPropertyNames) {
            if (child.Name() == name)
                settings.push_back({property, IsOn(child)});
        }
    }
    return settings;
}

/// In a style, "on" turns bold, italic and strike-out round and "off" switches them off. Direct formatting sets them.
void Apply(const std::vector<Setting>& settings, std::bitset<kCount>& properties, bool isStyle)
{
    // Settings are worked off one after the other, so their order counts. From off, a style chain
    // of on, on ends off, while on, off, on ends on, because the "off" in the middle sets the
    // state instead of turning it. With isStyle false the last setting of a property wins.
    for (const auto [property, on] : settings)
        properties[property] = isStyle && on && property < kRightToLeft ? !properties[property] : on;
}

/// Reads the styles part and the paragraphs of a package.
class LookReader {
public:
    // The styles are read in full before the first paragraph, since ReadParagraph needs the
    // defaults, the default style and the map of styles. The styles part stays open as a member
    // because the Style entries hold views, which own no text.
    explicit LookReader(const XmlPackage& package) : styles_(package.Part("word/styles.xml"))
    {
        const XmlElement root = styles_.Root();
        for (const XmlElement element : root.Children()) {
            if (element.Name() == w::docDefaults) {
                // The document defaults are set, not turned round: they are the state from which
                // the styles start turning.
                if (const auto run = element.FindChild(LocalName::rPrDefault))
                    Apply(SettingsIn(run->FindChild(LocalName::rPr)), defaults_, false);
                continue;
            }
            if (element.Name() != w::style)
                continue;
            // The key is a copy, so lookups do not depend on the text of the part.
            const std::u16string id(element.FindAttribute(w::styleId).value_or(u""));
            const auto [entry, isFirst] = stylesById_.try_emplace(id);
            if (!isFirst)
                continue; // The first style of an id is the one that counts.
            Style& style = entry->second;
            // A style that gives no type counts as a paragraph style.
            style.type = element.FindAttribute(w::type).value_or(u"paragraph");
            if (const auto basedOn = element.FindChild(LocalName::basedOn))
                style.basedOn = basedOn->FindAttribute(w::val).value_or(u"");
            style.own = SettingsIn(element.FindChild(LocalName::rPr));
            // A default style of another type, such as a character style, is not taken. If no
            // paragraph style is marked as the default, the id stays "Normal".
            if (style.type == u"paragraph" && element.FindAttribute(w::default_))
                defaultStyle_ = id;
        }
        // This part may go at the end of the constructor, since looks_ keeps strings of its own.
        const Xml document = package.Document();
        for (const XmlElement paragraph : Paragraphs(document.Root()))
            ReadParagraph(paragraph);
    }

    /// The look of the runs of each paragraph, by its text: "BIS" for bold, italic and struck out, "-" for each that
    /// it is not, and "mixed" where its runs differ.
    const std::map<std::string, std::string>& Looks() const { return looks_; }

private:
    // Holds what the style itself says. Bases are looked up when StyleSettings asks for them, so a
    // style may stand in the part before the one it is based on.
    struct Style {
        std::u16string_view type;
        std::u16string_view basedOn;
        std::vector<Setting> own;
    };

    // Takes the w:p elements two levels below the root, the direct children of the body.
    // Paragraphs deeper down, as in table cells, are not among them.
    static std::vector<XmlElement> Paragraphs(XmlElement root)
    {
        std::vector<XmlElement> paragraphs;
        for (const XmlElement body : root.Children()) {
            for (const XmlElement child : body.Children()) {
                if (child.Name() == w::p)
                    paragraphs.push_back(child);
            }
        }
        return paragraphs;
    }

    /// Its bases' settings come first.
    std::vector<Setting> StyleSettings(std::u16string_view id, std::u16string_view type = {}) const
    {
        const auto style = stylesById_.find(std::u16string(id));
        // The first call may leave the type empty and then accepts any style. The calls for the
        // bases pass the type on, so the chain ends at a base of another type as well as at an id
        // that is not in the map.
        if (style == stylesById_.end() || (!type.empty() && style->second.type != type))
            return {};
        // Nothing is merged, because each "on" along the chain is a turn of its own. StrongAgain
        // over Strong gives on, on, which cancel out; StrongRed over Strong gives the single on of
        // its base.
        std::vector<Setting> settings = StyleSettings(style->second.basedOn, style->second.type);
        settings.insert(settings.end(), style->second.own.begin(), style->second.own.end());
        return settings;
    }

    // The result is empty if the properties, the style element or its w:val is missing, so a
    // caller cannot tell these cases apart. The view points to text that it does not own.
    static std::optional<std::u16string_view> StyleOf(XmlElement element, LocalName properties, LocalName styleName)
    {
        if (const auto pr = element.FindChild(properties)) {
            if (const auto style = pr->FindChild(styleName))
                return style->FindAttribute(w::val);
        }
        return std::nullopt;
    }

    void ReadParagraph(XmlElement paragraph)
    {
        // A paragraph that names no paragraph style has the default one.
        std::u16string_view id = StyleOf(paragraph, LocalName::pPr, LocalName::pStyle).value_or(defaultStyle_);
        // A paragraph whose style is unknown, or is neither a paragraph nor a table style, falls
        // back to the default style instead of going without one.
        const auto named = stylesById_.find(std::u16string(id));
        if (named == stylesById_.end() || (named->second.type != u"paragraph" && named->second.type != u"table"))
            id = defaultStyle_;
        // The layers go on in a fixed order: document defaults, paragraph style, character style,
        // direct formatting. For Heading3 with StrongRed, bold starts off, the heading turns it on
        // and Strong, the base of StrongRed, turns it off again.
        std::bitset<kCount> base = defaults_;
        Apply(StyleSettings(id), base, true);
        std::string text;
        std::string look;
        for (const XmlElement run : paragraph.Children()) {
            // Runs without text are left out, so they can neither change the look nor make it
            // "mixed".
            if (run.Name() != w::r || !run.FindChild(LocalName::t))
                continue;
            // Each run starts again from the state of the paragraph, so that nothing carries over
            // from the run before it.
            std::bitset<kCount> properties = base;
            // A character style that is not in the map adds no settings; there is no default to
            // fall back on here.
            if (const auto style = StyleOf(run, LocalName::rPr, LocalName::rStyle))
                Apply(StyleSettings(*style), properties, true);
            // Direct formatting comes last because it has the final word: <w:b w:val='0'/> gives a
            // run that is not bold whatever the styles made of it.
            Apply(SettingsIn(run.FindChild(LocalName::rPr)), properties, false);
            // A right-to-left or complex-script run takes its bold and italic from bCs and iCs,
            // and b and i no longer count for it. So the style Complex shows nothing in an
            // ordinary run, but gives "BI-" once the run has w:rtl. Strike-out has no such twin.
            const bool complex = properties[kRightToLeft] || properties[kComplex];
            const std::string runLook = {properties[complex ? kComplexBold : kBold] ? 'B' : '-',
                                         properties[complex ? kComplexItalic : kItalic] ? 'I' : '-',
                                         properties[kStrike] ? 'S' : '-'};
            // Once it is "mixed" it stays so, since no run's look equals that word. Neighbouring
            // runs of one look give the same result as a single run, so a round trip may split a
            // run without changing what is read.
            look = look.empty() || look == runLook ? runLook : "mixed";
            text += ToUtf8(run.FindChild(LocalName::t)->Text());
        }
        // The text is the key, so of two paragraphs with the same text the later one wins. A
        // paragraph without text runs is entered under the empty text with an empty look.
        looks_[text] = look;
    }

    Xml styles_;
    std::map<std::u16string, Style> stylesById_;
    std::u16string defaultStyle_ = u"Normal";
    std::bitset<kCount> defaults_;
    std::map<std::string, std::string> looks_;
};

// The map is returned as a copy because the reader that holds it ends with this statement.
std::map<std::string, std::string> LooksOf(ByteSpan package)
{
    return LookReader(XmlPackage(package)).Looks();
}

/// The rules as the reader above applies them.
void ExpectTheRulesOfStyles(const std::map<std::string, std::string>& expected)
{
    // These looks hold for a package whose document defaults leave bold and italic off. A missing
    // paragraph makes at() throw.
    EXPECT_EQ(expected.at("Heading3 StrongRed b0"), "---");
    EXPECT_EQ(expected.at("Heading3 Strong none"), "---");
    EXPECT_EQ(expected.at("Heading3Big StrongRed none"), "---");
    EXPECT_EQ(expected.at("Heading3Again plain none"), "---");
    EXPECT_EQ(expected.at("Normal StrongRed none"), "B--");
    // Slanted turns italic and strike-out on and the direct settings switch both off, which leaves
    // the bold of the heading.
    EXPECT_EQ(expected.at("Heading3 Slanted i0+strikefalse"), "B--");
    EXPECT_EQ(expected.at("Heading3 Unset none"), "---");
    EXPECT_EQ(expected.at("Normal Complex bCs+iCs+rtl"), "BI-");
    EXPECT_EQ(expected.at("Heading3 plain bCs+iCs+rtl"), "BI-");
    EXPECT_EQ(expected.at("Heading3 Complex none"), "B--");
    // Two turns leave the state as they found it: bold under Heading3, not bold under Normal.
    EXPECT_EQ(expected.at("Heading3 StrongAgain none"), "B--");
    EXPECT_EQ(expected.at("Normal StrongAgain none"), "---");
    EXPECT_EQ(expected.at("Heading3 UnsetThenBold b0"), "---");
    // The "off" in Unset wipes out what the paragraph style gave, so the "on" after it leads to
    // bold under Heading3 and Normal alike.
    EXPECT_EQ(expected.at("Heading3 UnsetThenBold none"), "B--");
    EXPECT_EQ(expected.at("Normal UnsetThenBold none"), "B--");
    EXPECT_EQ(expected.at("Heading3OffOn plain none"), "B--");
    // On, off, on: the "off" of StrongOff drops whatever came before, and StrongOffOn then turns
    // bold on.
    EXPECT_EQ(expected.at("Heading3 StrongOffOnRed none"), "B--");
    EXPECT_EQ(expected.at("Normal StrongOffOnRed none"), "B--");
}

// Feeds the result of the first trip into the second, so that a small shift in the styles which
// would only show on reading them again is found too.
void ExpectTheirLookOverTwoTrips(const ByteBlock& input, const std::map<std::string, std::string>& expected)
{
    ByteBlock package = input;
    std::string firstStyles;
    for (const int trip : {1, 2}) {
        package = RoundTripBytes(package);
        if (trip == 1)
            firstStyles = XmlPackage(package).Part("word/styles.xml").Markup("//w:style");
        const std::map<std::string, std::string> looks = LooksOf(package);
        // The differences are gathered in one string, so a failure lists the changed paragraphs
        // together. A paragraph whose text has gone or changed is listed as "lost"; additional
        // paragraphs are not noticed.
        std::string changes;
        for (const auto& [text, look] : expected) {
            const std::string now = looks.contains(text) ? looks.at(text) : "lost";
            if (now != look)
                changes += text + ": " + look + " became " + now + "\n";
        }
        EXPECT_EQ(changes, "") << "after trip " << trip;
        // A style that sets no bold of its own gets none.
        const Xml styles = XmlPackage(package).Part("word/styles.xml");
        // A w:b here would be one more turn on top of the base: StrongRed would go from on to off
        // under Normal.
        EXPECT_FALSE(styles.Has("//w:style[@w:styleId='StrongRed']/w:rPr/w:b")) << trip;
        EXPECT_FALSE(styles.Has("//w:style[@w:styleId='StrongOffOnRed']/w:rPr/w:b")) << trip;
    }
    // The second trip writes the styles of the first.
    EXPECT_EQ(XmlPackage(package).Part("word/styles.xml").Markup("//w:style"), firstStyles);
}

// Crosses 5 paragraph styles, 9 character styles and 10 kinds of direct formatting into 450
// paragraphs.
TEST(RoundTrip, RunsKeepTheirBoldItalicAndStrikeUnderTheirStyles)
{
    // The first of a pair goes into the text, the second is the style id. An empty id writes no
    // w:pStyle, so the Normal paragraphs get their style as the default one.
    const std::pair<const char*, const char*> paragraphStyles[] = {{"Normal", ""},
                                                                   {"Heading3", "Heading3"},
                                                                   {"Heading3Big", "Heading3Big"},
                                                                   {"Heading3Again", "Heading3Again"},
                                                                   {"Heading3OffOn", "Heading3OffOn"}};
    const std::pair<const char*, const char*> characterStyles[] = {
        {"plain", ""},
        {"Strong", "Strong"},
        {"StrongRed", "StrongRed"},
        {"Slanted", "Slanted"},
        {"Unset", "Unset"},
        {"Complex", "Complex"},
        // Styles that set bold themselves over a base that sets it too.
        {"StrongAgain", "StrongAgain"},
        {"UnsetThenBold", "UnsetThenBold"},
        // On, off and on again along the bases, then a style that adds only a colour.
        {"StrongOffOnRed", "StrongOffOnRed"}};
    // b0, bfalse and boff cover the three spellings of off that IsOn knows.
    const std::pair<const char*, const char*> direct[] = {
        {"none", ""},
        {"b", "<w:b/>"},
        {"b0", "<w:b w:val='0'/>"},
        {"bfalse", "<w:b w:val='false'/>"},
        {"boff", "<w:b w:val='off'/>"},
        {"i+strike", "<w:i/><w:strike/>"},
        {"i0+strikefalse", "<w:i w:val='0'/><w:strike w:val='false'/>"},
        {"ioff+strike0", "<w:i w:val='off'/><w:strike w:val='0'/>"},
        {"bCs+iCs+rtl", "<w:bCs/><w:iCs/><w:rtl/>"},
        {"b+bCs0", "<w:b/><w:bCs w:val='0'/>"},
    };
    std::string body;
    for (const auto& [paragraphName, paragraphStyle] : paragraphStyles) {
        for (const auto& [characterName, characterStyle] : characterStyles) {
            for (const auto& [directName, properties] : direct) {
                const std::string style =
                    *characterStyle ? "<w:rStyle w:val='" + std::string(characterStyle) + "'/>" : "";
                // The three names make the text of each paragraph unique, which lets it serve as
                // the key in the maps of looks.
                const std::string text = std::string(paragraphName) + " " + characterName + " " + directName;
                body += ParagraphXml(RunXml(text, style + properties),
                                     *paragraphStyle ? "<w:pStyle w:val='" + std::string(paragraphStyle) + "'/>" : "");
            }
        }
    }
    // Heading3Off, StrongOff and StrongOffOn are used by no paragraph directly. They are links in
    // the chains that switch bold off and on again.
    const std::string styles =
        "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='Heading3'><w:name w:val='heading 3'/>"
        "<w:basedOn w:val='Normal'/><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type='paragraph' w:styleId='Heading3Big'><w:name w:val='Heading3Big'/>"
        "<w:basedOn w:val='Heading3'/><w:rPr><w:sz w:val='32'/></w:rPr></w:style>"
        "<w:style w:type='paragraph' w:styleId='Heading3Again'><w:name w:val='Heading3Again'/>"
        "<w:basedOn w:val='Heading3'/><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type='paragraph' w:styleId='Heading3Off'><w:name w:val='Heading3Off'/>"
        "<w:basedOn w:val='Heading3'/><w:rPr><w:b w:val='0'/></w:rPr></w:style>"
        "<w:style w:type='paragraph' w:styleId='Heading3OffOn'><w:name w:val='Heading3OffOn'/>"
        "<w:basedOn w:val='Heading3Off'/><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='Strong'><w:name w:val='Strong'/><w:rPr><w:b/></w:rPr>"
        "</w:style>"
        "<w:style w:type='character' w:styleId='StrongRed'><w:name w:val='StrongRed'/>"
        "<w:basedOn w:val='Strong'/><w:rPr><w:color w:val='FF0000'/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='Slanted'><w:name w:val='Slanted'/>"
        "<w:rPr><w:i/><w:iCs/><w:strike/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='Unset'><w:name w:val='Unset'/>"
        "<w:rPr><w:b w:val='0'/><w:i w:val='false'/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='Complex'><w:name w:val='Complex'/>"
        "<w:rPr><w:bCs/><w:iCs/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='StrongAgain'><w:name w:val='StrongAgain'/>"
        "<w:basedOn w:val='Strong'/><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='UnsetThenBold'><w:name w:val='UnsetThenBold'/>"
        "<w:basedOn w:val='Unset'/><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='StrongOff'><w:name w:val='StrongOff'/>"
        "<w:basedOn w:val='Strong'/><w:rPr><w:b w:val='0'/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='StrongOffOn'><w:name w:val='StrongOffOn'/>"
        "<w:basedOn w:val='StrongOff'/><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='StrongOffOnRed'><w:name w:val='StrongOffOnRed'/>"
        "<w:basedOn w:val='StrongOffOn'/><w:rPr><w:color w:val='FF0000'/></w:rPr></w:style>";

    // Without document defaults, and with defaults that switch bold and italic on, which the styles then turn round.
    for (const std::string defaults : {"", "<w:b/><w:i/>"}) {
        SCOPED_TRACE(defaults);
        Docx docx(body);
        docx.Styles("<w:docDefaults><w:rPrDefault><w:rPr>" + defaults + "</w:rPr></w:rPrDefault></w:docDefaults>" +
                    styles);
        const ByteBlock input = docx.Build();
        const std::map<std::string, std::string> expected = LooksOf(input);
        // The count shows that no two paragraphs share a text and that none is missing. The test
        // stops here if it is wrong, as the lookups below need the entries.
        ASSERT_EQ(expected.size(), std::size(paragraphStyles) * std::size(characterStyles) * std::size(direct));
        // The fixed looks assume defaults that are off. With bold and italic on by default, Strong
        // turns bold off and leaves italic alone, hence "-I-".
        if (defaults.empty())
            ExpectTheRulesOfStyles(expected);
        else
            EXPECT_EQ(expected.at("Normal Strong none"), "-I-");
        ExpectTheirLookOverTwoTrips(input, expected);
    }
}

TEST(Export, RunsUnderStylesOfTheHostLookAsTheHostHasThem)
{
    // Character styles 3 to 6, each based on the one before it and with bold and a colour in its record.
    struct CharacterStyle {
        const char16_t* name;
        bool bold;
        std::int16_t basedOn;
    };
    const CharacterStyle characterStyles[] = {
        {u"Strong", true, 0}, {u"StrongRed", true, 3}, {u"StrongNot", false, 4}, {u"StrongAgain", true, 5}};
    StreamBuilder stream;
    stream.AddStyle(u"Normal");
    // Normal and Heading take the numbers 1 and 2, so the character styles below begin at 3.
    stream.AddStyle(u"Heading").font.weight = kBoldWeight;
    for (const auto& [name, bold, basedOn] : characterStyles) {
        HostStyleRecord& style = stream.AddStyle(name, HostStyleKind::kCharacter);
        style.font.weight = bold ? kBoldWeight : kNormalWeight;
        // The mask lists bold for StrongNot as well, whose weight is normal, so that style states
        // that it is not bold.
        style.runMask = {HostRunProperty::kBold, HostRunProperty::kColor};
        style.basedOn = basedOn;
    }
    constexpr std::uint16_t kParagraphStyles[] = {1, 2};
    constexpr std::uint16_t kCharacterStyles[] = {0, 3, 4, 5, 6};
    struct Paragraph {
        std::uint16_t paragraphStyle;
        std::uint16_t characterStyle;
        bool bold;
        std::string text;
    };
    std::vector<Paragraph> paragraphs;
    std::u16string text;
    std::map<std::string, std::string> expected;
    for (const std::uint16_t paragraphStyle : kParagraphStyles) {
        for (const std::uint16_t characterStyle : kCharacterStyles) {
            for (const bool bold : {false, true}) {
                // The reference holds until the next emplace_back, which may move the elements, so
                // it is used within this round alone.
                const Paragraph& paragraph =
                    paragraphs.emplace_back(paragraphStyle, characterStyle, bold,
                                            std::to_string(paragraphStyle) + " " + std::to_string(characterStyle) +
                                                (bold ? " bold" : " plain"));
                text += (text.empty() ? u"" : u"\n") + FromUtf8(paragraph.text);
                // The look expected follows from the font of the run alone, whatever its styles
                // say. A plain run under the bold Heading must therefore come out as "---".
                expected[paragraph.text] = bold ? "B--" : "---";
            }
        }
    }
    HostBlock& block = stream.AddBlock(text);
    // This second font is the bold one. The runs below choose it as 2 and the ordinary one as 1.
    block.fonts.push_back(MakeFont());
    block.fonts.back().weight = kBoldWeight;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        block.paragraphs[i].style = paragraphs[i].paragraphStyle;
        // The run covers the text of the paragraph without its mark. The text is ASCII, so its
        // length in bytes is also its length in UTF-16 units.
        HostRun& run = SplitRun(block, block.paragraphs[i].first, Narrow<std::uint16_t>(paragraphs[i].text.size()));
        run.style = paragraphs[i].characterStyle;
        run.font = paragraphs[i].bold ? 2 : 1;
    }
    const XmlPackage package = Export(stream);
    EXPECT_EQ(LookReader(package).Looks(), expected);
    // StrongRed, bold like its base, says nothing of bold; StrongNot switches it off and StrongAgain turns it on.
    const Xml styles = package.Part("word/styles.xml");
    EXPECT_FALSE(styles.Has("//w:style[@w:styleId='StrongRed']/w:rPr/w:b"));
    // Three elements for four styles, in the order of the styles: Strong, StrongNot and
    // StrongAgain.
    EXPECT_EQ(styles.Markup("//w:style[@w:type='character']/w:rPr/w:b"), "<w:b/><w:b w:val='off'/><w:b/>");
}

} // namespace
} // namespace zk::test
