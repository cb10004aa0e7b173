// Paragraph and run properties against their styles, and the styles themselves.
#include "support/export.h"

#include <gmock/gmock.h>

#include <functional>

namespace zk::test {
namespace {

using enum HostParagraphFlag;
using testing::ElementsAre;

TEST(ExportFormats, AParagraphSaysWhatDiffersFromItsStyle)
{
    using Format = HostParagraphFormat;
    // Each case changes the paragraph's own format, its style's format or both, and names the
    // markup expected behind the style's id. The first case shows that the two widow flags mean
    // the same, so there is nothing to write. A style's numbering is taken back with list id 0. A
    // line spacing below 0x8000 is a percentage of a line of 240: 150 gives 360.
    const std::pair<std::function<void(Format & own, Format & style)>, const char*> cases[] = {
        {[](Format& own, Format& style) { own.flags = kWidowControl2, style.flags = kWidowControl; }, ""},
        {[](Format& own, Format& style) {
             // A flag that only the paragraph has is switched on, and one that only the style has
             // must be switched off by name, or the paragraph would inherit it.
             own.flags = {kKeepNext, kPageBreakBefore}, style.flags = {kKeepLines, kWidowControl};
         },
         "<w:keepNext/><w:keepLines w:val='off'/><w:pageBreakBefore/><w:widowControl w:val='off'/>"},
        {[](Format&, Format& style) { style.label.kind = HostListKind::kDecimal; },
         "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='0'/></w:numPr>"},
        {[](Format& own, Format&) { own.lineSpacing = 150, own.spaceAfter = 120; },
         "<w:spacing w:after='120' w:line='360' w:lineRule='auto'/>"},
        {[](Format& own, Format& style) {
             // From 0x8000 on the rest is a fixed height, here 300. Both sides have the same
             // number, but the flag makes it exact only in the paragraph, so it has to be written.
             // Without the flag, as in the next case, it is a minimum; there the negative space
             // before becomes 0.
             own.lineSpacing = style.lineSpacing = 0x8000 + 300, own.flags = kExactLineHeight;
         },
         "<w:spacing w:line='300' w:lineRule='exact'/>"},
        {[](Format& own, Format&) { own.lineSpacing = 0x8000 + 300, own.spaceBefore = -5; },
         "<w:spacing w:before='0' w:line='300' w:lineRule='atLeast'/>"},
        {[](Format& own, Format&) { own.leftIndent = -100, own.firstLineIndent = -360; },
         "<w:ind w:left='-100' w:hanging='360'/>"},
        {[](Format& own, Format&) { own.flags = kKashida, own.SetAlignment(HostAlignment::kJustified); },
         "<w:jc w:val='mediumKashida'/>"},
        {[](Format& own, Format&) {
             // Sides are swapped in a right-to-left paragraph: the left tab is written as a right
             // one at the same position, and the alignment, left as it was, is written as right.
             own.flags = kRightToLeft, own.tabs[0] = {HostTabKind::kLeft, 500};
         },
         "<w:tabs><w:tab w:val='right' w:pos='500'/></w:tabs><w:bidi/><w:jc w:val='right'/>"},
        {[](Format& own, Format& style) {
             // The tab at 100 is the same in both and is not written. The one at 200 differs in
             // kind and is set anew, and the one at 300 is missing in the paragraph and must be
             // cleared. The tab at the right margin has no position of its own and gets 8640 in
             // this document.
             style.tabs = {{{HostTabKind::kLeft, 100}, {HostTabKind::kLeft, 200}, {HostTabKind::kLeft, 300}}};
             own.tabs = {{{HostTabKind::kLeft, 100}, {HostTabKind::kCenter, 200}, {HostTabKind::kRightMargin}}};
         },
         "<w:tabs><w:tab w:val='center' w:pos='200'/><w:tab w:val='right' w:pos='8640'/>"
         "<w:tab w:val='clear' w:pos='300'/></w:tabs>"},
        {[](Format& own, Format&) {
             own.borderFlags.Set({HostBorderFlag::kTop, HostBorderFlag::kDoubleLine});
             // Both values are beyond what the markup takes and are cut to its limits, 255 and 31.
             own.borderWidth = 800, own.borderDistance = 700;
             // Host colours have red in the lowest byte, so 0x0000FF is written as FF0000 and
             // 0x00FFFF as FFFF00.
             own.label.borderColor = 0x0000FF, own.label.shadingColor = 0x00FFFF;
         },
         "<w:pBdr><w:top w:val='double' w:sz='255' w:space='31' w:color='FF0000'/><w:left w:val='none'/>"
         "<w:bottom w:val='none'/><w:right w:val='none'/>"
         "<w:between w:val='double' w:sz='255' w:space='31' w:color='FF0000'/></w:pBdr>"
         "<w:shd w:val='clear' w:color='auto' w:fill='FFFF00'/>"},
        {[](Format& own, Format&) {
             // With the flag for no line between, w:between is left out; in the case above,
             // without the flag, it repeats the top line. A width and a colour that are not set
             // come out as 6 and auto.
             own.borderFlags.Set({HostBorderFlag::kTop, HostBorderFlag::kBottom, HostBorderFlag::kNoneBetween});
         },
         "<w:pBdr><w:top w:val='single' w:sz='6' w:space='0' w:color='auto'/><w:left w:val='none'/>"
         "<w:bottom w:val='single' w:sz='6' w:space='0' w:color='auto'/><w:right w:val='none'/></w:pBdr>"},
        {[](Format&, Format& style) { style.borderFlags.Set(HostBorderFlag::kBottom); },
         "<w:pBdr><w:top w:val='none'/><w:left w:val='none'/><w:bottom w:val='none'/><w:right w:val='none'/>"
         "<w:between w:val='nil'/></w:pBdr>"},
    };
    for (const auto& [change, expected] : cases) {
        StreamBuilder stream;
        // The new paragraph refers to style 1, the only one added here, which is why each expected
        // text starts with Normal.
        change(stream.AddBlock(u"x").paragraphFormats[0], stream.AddStyle(u"Normal").paragraph);
        EXPECT_EQ(Export(stream).Document().Markup("//w:pPr/*"), std::string("<w:pStyle w:val='Normal'/>") + expected);
    }
}

TEST(ExportFormats, ARunSaysWhatDiffersFromItsStyles)
{
    // Styles are numbered from 1 in the order they are added, so this is the second one.
    constexpr std::uint16_t kStrong = 2;
    // Sizes are written in half points, ten host units each: a height of -215 gives 21, and an
    // offset of -15 gives -2. Face names are compared without regard to case, so ARIAL is no
    // change. The Hebrew charset 177 makes the run right-to-left and adds the bold for complex
    // scripts. A style number that does not exist, 99, is dropped without an error.
    const std::pair<std::function<void(HostRun&, HostFont&)>, const char*> cases[] = {
        {[](HostRun&, HostFont& font) { font.SetFace(u"ARIAL"); }, ""},
        {[](HostRun&, HostFont& font) { font.weight = 700, font.italic = 1, font.strikeOut = 1, font.height = -215; },
         "<w:b/><w:i/><w:strike/><w:sz w:val='21'/>"},
        {[](HostRun& run, HostFont&) { run.baselineOffset = -15, run.backgroundColor = 0x01000000; },
         "<w:position w:val='-2'/><w:shd w:val='clear' w:color='auto' w:fill='auto'/>"},
        {[](HostRun&, HostFont& font) {
             // Both underline kinds are set at once, and the narrower one, words only, is written.
             font.underline = {HostUnderline::kSingle, HostUnderline::kWordsOnly};
         },
         "<w:u w:val='words'/>"},
        {[](HostRun&, HostFont& font) { font.charset = 177, font.weight = 700; },
         "<w:rFonts w:ascii='Arial' w:hAnsi='Arial' w:eastAsia='Arial' w:cs='Arial'/><w:b/><w:bCs/><w:rtl/>"},
        {[](HostRun& run, HostFont&) { run.language = 0x0407, run.flags = HostRunFlag::kNoProofing; },
         "<w:noProof/><w:lang w:val='de-DE' w:eastAsia='de-DE' w:bidi='de-DE'/>"},
        {[](HostRun& run, HostFont& font) { run.style = kStrong, font.weight = 700; }, "<w:rStyle w:val='Strong'/>"},
        {[](HostRun& run, HostFont&) { run.style = kStrong; }, "<w:rStyle w:val='Strong'/><w:b w:val='off'/>"},
        {[](HostRun& run, HostFont&) { run.style = 99; }, ""},
    };
    for (const auto& [change, expected] : cases) {
        StreamBuilder stream;
        stream.AddStyle(u"Normal");
        HostStyleRecord& strong = stream.AddStyle(u"Strong", HostStyleKind::kCharacter);
        strong.font = MakeFont("Courier New", 30);
        strong.font.weight = kBoldWeight;
        // Only bold counts as set by this style. Its face and size differ from the run's on
        // purpose: if they were taken as the style's, each run with this style would have to write
        // its own font again.
        strong.runMask = HostRunProperty::kBold;
        HostBlock& block = stream.AddBlock(u"x");
        change(block.runs[0], block.fonts[0]);
        EXPECT_EQ(Export(stream).Document().Markup("//w:r/w:rPr/*"), expected);
    }
}

TEST(ExportFormats, ACharacterStyleThatSwitchesAToggleOnTurnsItRound)
{
    // A paragraph style, a character style that switches bold, italic and strike-out on, switches them off or does not
    // set them (though its record has them), and a run that is or is not so.
    enum class Strong { kOn, kOff, kSilent };
    struct Case {
        Strong strong;
        bool paragraphStyleHasThem;
        bool runHasThem;
        const char* expected;
    };
    // Switched on by the character style, a toggle reverses what the paragraph style says: on with
    // on gives off, so a bold run has to say so itself, and a plain one says nothing. With the
    // paragraph style off the result is on, and it is the plain run that must write "off". A
    // character style that switches it off gives off, whatever the paragraph style has.
    const Case cases[] = {
        {Strong::kOn, true, true, "<w:b/><w:i/><w:strike/>"},
        {Strong::kOn, true, false, ""},
        {Strong::kOn, false, true, ""},
        {Strong::kOn, false, false, "<w:b w:val='off'/><w:i w:val='off'/><w:strike w:val='off'/>"},
        {Strong::kOff, false, true, "<w:b/><w:i/><w:strike/>"},
        {Strong::kOff, true, false, ""},
        {Strong::kSilent, true, true, ""},
    };
    const auto setAll = [](HostFont& font, bool on) {
        font.weight = on ? kBoldWeight : kNormalWeight;
        font.italic = on, font.strikeOut = on;
    };
    for (const auto& [strongSets, paragraphStyleHasThem, runHasThem, expected] : cases) {
        StreamBuilder stream;
        setAll(stream.AddStyle(u"Normal").font, paragraphStyleHasThem);
        HostStyleRecord& strong = stream.AddStyle(u"Strong", HostStyleKind::kCharacter);
        // For kSilent the record has the properties on while the mask below names only underline,
        // so code that reads the record without its mask would fail the last case.
        setAll(strong.font, strongSets != Strong::kOff);
        strong.runMask = strongSets == Strong::kSilent
                             ? Flags{HostRunProperty::kUnderline}
                             : Flags{HostRunProperty::kBold, HostRunProperty::kItalic, HostRunProperty::kStrikeOut};
        HostBlock& block = stream.AddBlock(u"x");
        // Style 2 is the character style, as Normal was added first.
        block.runs[0].style = 2;
        setAll(block.fonts[0], runHasThem);
        EXPECT_EQ(Export(stream).Document().Markup("//w:r/w:rPr/*"),
                  std::string("<w:rStyle w:val='Strong'/>") + expected)
            << static_cast<int>(strongSets) << paragraphStyleHasThem << runHasThem;
    }
}

TEST(ExportStyles, AParagraphStyleKeepsItsColours)
{
    // A style with a red bottom line and a grey fill; what its paragraphs say of both.
    using Format = HostParagraphFormat;
    // An unchanged copy writes nothing. An empty format has to take back the line and the fill
    // side by side. If only the colour differs, the whole set of borders is written again, not
    // just the colour.
    const std::pair<std::function<void(Format&)>, const char*> cases[] = {
        {[](Format&) {}, ""},
        {[](Format& own) { own = {}; },
         "<w:pBdr><w:top w:val='none'/><w:left w:val='none'/><w:bottom w:val='none'/><w:right w:val='none'/></w:pBdr>"
         "<w:shd w:val='clear' w:color='auto' w:fill='auto'/>"},
        {[](Format& own) { own.label.borderColor = 0xFF0000; },
         "<w:pBdr><w:top w:val='none'/><w:left w:val='none'/>"
         "<w:bottom w:val='single' w:sz='6' w:space='0' w:color='0000FF'/><w:right w:val='none'/></w:pBdr>"},
    };
    for (const auto& [change, expected] : cases) {
        StreamBuilder stream;
        Format& style = stream.AddStyle(u"Normal").paragraph;
        style.borderFlags.Set({HostBorderFlag::kBottom, HostBorderFlag::kNoneBetween});
        style.label.borderColor = 0x0000FF, style.label.shadingColor = 0xD9D9D9;
        // The paragraph starts as an exact copy of the style, and the reference is to the copy in
        // the block, so the change below reaches the stream but not the style.
        Format& own = stream.AddBlock(u"x").paragraphFormats[0] = style;
        change(own);
        const XmlPackage package = Export(stream);
        EXPECT_EQ(package.Document().Markup("//w:pPr/*"), std::string("<w:pStyle w:val='Normal'/>") + expected);
        const Xml styles = package.Part("word/styles.xml");
        // The style must keep its own red line whatever the paragraph says, so this is checked for
        // each case.
        EXPECT_EQ(styles.Markup("//w:style/w:pPr/w:pBdr/w:bottom"),
                  "<w:bottom w:val='single' w:sz='6' w:space='0' w:color='FF0000'/>");
        EXPECT_EQ(styles.Value("//w:style/w:pPr/w:shd/@w:fill"), "D9D9D9");
    }
}

TEST(ExportStyles, AStyleSaysWhatDiffersFromItsBase)
{
    StreamBuilder stream;
    stream.AddBlock(u"");
    stream.AddStyle(u"Normal");
    HostStyleRecord& title = stream.AddStyle(u"Title");
    // Base and next are style numbers counted from 1, and 3 is "Code", which is added only further
    // down; a base may therefore stand behind the style that uses it.
    title.basedOn = 3;
    title.next = 1;
    // The face is the same as in the base, so only the size is left to write: 20 points, as 40
    // half points.
    title.font = MakeFont("Courier New", 20);
    title.paragraph.flags = kKeepNext;
    stream.AddStyle(u"Code").font = MakeFont("Courier New");
    HostStyleRecord& emphasis = stream.AddStyle(u"Emphasis", HostStyleKind::kCharacter);
    emphasis.font.italic = 1;
    // The mask limits what this style sets to italic. The neutral language and the switched-off
    // direction in the expected text are written all the same.
    emphasis.runMask = HostRunProperty::kItalic;

    const Xml styles = Export(stream).Part("word/styles.xml");
    EXPECT_THAT(styles.Values("//w:style[@w:default]/@w:styleId"), ElementsAre("Normal"));
    // Code names no next style and is written as followed by itself. The character style has no
    // w:next, so four styles give three values.
    EXPECT_THAT(styles.Values("//w:next/@w:val"), ElementsAre("Normal", "Normal", "Code"));
    // Title is the second style; it shows its base and only what differs from it, not from Normal.
    EXPECT_EQ(styles.Markup("//w:style[2]/*"),
              "<w:name w:val='Title'/><w:basedOn w:val='Code'/><w:next w:val='Normal'/><w:qFormat/>"
              "<w:pPr><w:keepNext/></w:pPr><w:rPr><w:sz w:val='40'/><w:szCs w:val='40'/></w:rPr>");
    EXPECT_EQ(
        styles.Markup("//w:style[4]"),
        "<w:style w:type='character' w:styleId='Emphasis'><w:name w:val='Emphasis'/><w:qFormat/><w:rPr><w:i/><w:iCs/>"
        "<w:rtl w:val='off'/><w:lang w:val='x-none' w:eastAsia='x-none' w:bidi='x-none'/></w:rPr></w:style>");
}

TEST(ExportStyles, IdsAreUniqueAndNeverEmpty)
{
    StreamBuilder stream;
    // The paragraph refers to the third style, the second paragraph style called Normal. This pins
    // down that the number is mapped to the final id, here Normal11, and not to the shared name.
    stream.AddBlock(u"x").paragraphs[0].style = 3;
    // This character style comes first and still does not get the plain id: the paragraph style of
    // that name keeps it, and this one becomes Normal1. The next Normal then finds both taken and
    // becomes Normal11.
    stream.AddStyle(u"Normal", HostStyleKind::kCharacter);
    // The second "A" would become A1, but that is the real name of a later style, so it gets A11.
    // The last "A" finds these taken as well and gets a longer ending. The empty name gets an id
    // made up for it.
    for (const auto* name : {u"Normal", u"Normal", u"", u"A", u"A", u"A1", u"A"})
        stream.AddStyle(name);
    const XmlPackage package = Export(stream);
    EXPECT_THAT(package.Part("word/styles.xml").Values("//w:style/@w:styleId"),
                ElementsAre("Normal1", "Normal", "Normal11", "Style1", "A", "A11", "A1", "A11_7_1"));
    EXPECT_EQ(package.Document().Value("//w:pStyle/@w:val"), "Normal11");
}

TEST(ExportStyles, BasesNeverGoRound)
{
    StreamBuilder stream;
    stream.AddBlock(u"");
    // Body refers forward to Root, which is allowed. Ping and Pong refer to each other, so one of
    // the two links has to go: Ping keeps its base and Pong loses it.
    stream.AddStyle(u"Body").basedOn = 2;
    stream.AddStyle(u"Root");
    stream.AddStyle(u"Ping").basedOn = 4;
    stream.AddStyle(u"Pong").basedOn = 3;
    // A style without a base is put on the first style, so Loose gets Body. Root has no base
    // either but is written without one, because Body already rests on it and the chain would
    // close.
    stream.AddStyle(u"Loose");
    const Xml styles = Export(stream).Part("word/styles.xml");
    EXPECT_THAT(styles.Values("//w:style[w:basedOn]/@w:styleId"), ElementsAre("Body", "Ping", "Loose"));
    EXPECT_THAT(styles.Values("//w:basedOn/@w:val"), ElementsAre("Root", "Pong", "Body"));
}

} // namespace
} // namespace zk::test
