/*
 * Imports small Word documents put together in memory and checks how styles reach paragraphs, runs
 * and the host's style sheet. Helpers return fragments of markup that nest by concatenation; Docx
 * joins body, styles, numbering, theme and headers, and Import returns the decoded stream. Tests
 * then look up text by its content or a style by its name. In the stream, style numbers count from
 * 1, heights are negative twentieths of a point, and colours hold red in the lowest byte.
 */
#include "support/import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

/// Its name is its id.
std::string Style(const std::string& id, const std::string& content = {}, const std::string& attributes = {})
{
    return "<w:style w:styleId='" + id + "' " + attributes + "><w:name w:val='" + id + "'/>" + content + "</w:style>";
}

std::string CharacterStyle(const std::string& id, const std::string& content)
{
    return Style(id, content, "w:type='character'");
}

std::string BasedOn(const std::string& id)
{
    return "<w:basedOn w:val='" + id + "'/>";
}

std::string RunProperties(const std::string& content)
{
    return "<w:rPr>" + content + "</w:rPr>";
}

/// Its text is the id of its style.
std::string StyledParagraph(const std::string& id, const std::string& properties = {})
{
    return TextParagraph(id, "<w:pStyle w:val='" + id + "'/>" + properties);
}

std::vector<std::u16string> NamesOf(const DecodedStream& stream)
{
    std::vector<std::u16string> names;
    for (const HostStyle& style : stream.styles)
        names.push_back(style.name);
    return names;
}

// Sizes in the markup are half-points, so 22 gives a height of -220.
const std::string kDefaults = "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault>"
                              "<w:pPrDefault><w:pPr><w:spacing w:after='160'/></w:pPr></w:pPrDefault></w:docDefaults>";

TEST(Styles, DefaultsBasesStyleAndOwnPropertiesAreLaidOverEachOther)
{
    // Child stands before its base, so a base may be unknown when a style is read. Its alignment,
    // shading and size hold no usable value and must leave the parent's in place, while its clear
    // tab removes the parent's stop at 100.
    const std::string styles =
        kDefaults + Style("Normal") +
        Style("Child", BasedOn("Parent") +
                           "<w:pPr><w:ind w:hanging='-200'/><w:jc w:val='sideways'/><w:shd/><w:tabs>"
                           "<w:tab w:val='clear' w:pos='100'/></w:tabs></w:pPr>" +
                           RunProperties("<w:sz w:val='0'/><w:i/>")) +
        Style("Parent", "<w:pPr><w:ind w:left='500' w:firstLine='50'/><w:jc w:val='center'/><w:keepNext/>"
                        "<w:shd w:val='clear' w:fill='EEEEEE'/><w:tabs><w:tab w:val='left' w:pos='100'/>"
                        "<w:tab w:val='center' w:pos='200'/></w:tabs></w:pPr>" +
                            RunProperties("<w:sz w:val='30'/>"));
    const auto stream =
        Import(Docx(StyledParagraph("Child", "<w:keepNext w:val='0'/>") + StyledParagraph("child")).Styles(styles));

    const DecodedParagraph& paragraph = stream.ParagraphWith(u"Child");
    EXPECT_EQ(paragraph.style, stream.StyleNumber(u"Child"));
    EXPECT_EQ(paragraph.flags.ToWord(), 0x8020);
    EXPECT_EQ(paragraph.leftIndent, 500);
    // The hanging indent replaces the parent's first-line indent of 50, while the parent's left
    // indent of 500 comes through.
    EXPECT_EQ(paragraph.firstLineIndent, -200);
    EXPECT_EQ(paragraph.spaceAfter, 160);
    EXPECT_EQ(paragraph.label.shadingColor, 0xEEEEEEu);
    EXPECT_EQ(paragraph.tabs[0].position, 200);
    EXPECT_EQ(stream.RunWith(u"Child").format.height, -300);
    EXPECT_EQ(stream.RunWith(u"Child").format.italic, 1);

    // Lower-case child names no style, so the paragraph falls back to the default style and the 22
    // half-points of the defaults.
    EXPECT_EQ(stream.ParagraphWith(u"child").style, stream.StyleNumber(u"Normal")) << "ids are compared exactly";
    EXPECT_EQ(stream.RunWith(u"child").format.height, -220);
}

TEST(Styles, AParagraphsStyleLiesBelowItsOtherPropertiesWhereverItStands)
{
    const std::string styles =
        Style("Normal") +
        Style("S", "<w:pPr><w:ind w:left='100'/><w:jc w:val='right'/><w:keepNext/></w:pPr>" + RunProperties("<w:b/>"));
    const std::string numbering =
        "<w:abstractNum w:abstractNumId='1'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/><w:lvlText w:val='%1.'/>"
        "<w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr></w:lvl></w:abstractNum>"
        "<w:num w:numId='1'><w:abstractNumId w:val='1'/></w:num>";
    const std::string item = "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr>";
    const std::string style = "<w:pStyle w:val='S'/>";
    using enum HostAlignment;
    // Precedence, lowest first: style, list level, own properties. The level's 720 beats the
    // style's 100, an own indent of 2000 beats both, and the style's right alignment stays until
    // the paragraph states another.
    const struct {
        std::string properties;
        int left;
        HostAlignment alignment;
        bool listed;
    } cases[] = {
        {item, 720, kRight, true},
        {"<w:ind w:left='2000'/>", 2000, kRight, false},
        {"<w:jc w:val='center'/>", 100, kCenter, false},
        {item + "<w:ind w:left='2000'/>", 2000, kRight, true},
    };
    for (const auto& [properties, left, alignment, listed] : cases) {
        for (const bool inTable : {false, true}) {
            // Both paragraphs must come out alike. In the second the style is named after the
            // properties that lie over it, so it must not overwrite what was already read.
            std::string body = TextParagraph("first", style + properties) + TextParagraph("late", properties + style);
            if (inTable)
                body = "<w:tbl><w:tr><w:tc>" + body + "</w:tc></w:tr></w:tbl><w:p/>";
            const auto stream = Import(Docx(body).Styles(styles).Numbering(numbering));
            for (const std::u16string_view text : {u"first", u"late"}) {
                const DecodedParagraph& paragraph = stream.ParagraphWith(text);
                const std::string what = properties + (inTable ? " in a table" : "");
                EXPECT_EQ(paragraph.style, stream.StyleNumber(u"S")) << what;
                EXPECT_EQ(paragraph.leftIndent, left) << what;
                EXPECT_EQ(paragraph.Alignment(), alignment) << what;
                EXPECT_EQ(paragraph.label.kind != HostListKind::kNone, listed) << what;
                EXPECT_TRUE(paragraph.flags.Has(HostParagraphFlag::kKeepNext)) << what;
                EXPECT_EQ(stream.RunWith(text).format.weight, kBoldWeight) << what;
            }
        }
    }

    // A header is a story of its own, and so are its paragraphs.
    const std::string section = "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>";
    const auto header = Import(Docx(TextParagraph("body") + section)
                                   .Header("h", TextParagraph("late", cases[2].properties + style))
                                   .Styles(styles));
    EXPECT_EQ(header.Story(0, HeaderFooterSlot::kHeader).ParagraphWith(u"late").Alignment(), kCenter);

    // The run properties of the mark lie over the style's too.
    const auto marked =
        Import(Docx(TextParagraph("late", RunProperties("<w:i/>") + style) + TextParagraph("next")).Styles(styles));
    // Run 0 holds the text and run 1 the mark; the check guards the two that follow, which could
    // otherwise look at another run.
    ASSERT_EQ(marked.runs.at(1).text, std::u16string(1, kParagraphMark));
    EXPECT_EQ(marked.runs[1].format.weight, kBoldWeight);
    EXPECT_EQ(marked.runs[1].format.italic, 1);
}

TEST(Styles, TogglesInvertAlongBasesAndUnderCharacterStyles)
{
    // Bold is a toggle, so stating it again in a derived style turns it off; double strike is not
    // and stays on.
    const std::string bold = RunProperties("<w:b/><w:dstrike/>");
    const std::string styles = Style("Normal") + Style("Once", bold) + Style("Twice", BasedOn("Once") + bold) +
                               Style("Silent", BasedOn("Twice")) + Style("Thrice", BasedOn("Silent") + bold) +
                               Style("Off", BasedOn("Once") + RunProperties("<w:b w:val='0'/>")) +
                               Style("Again", BasedOn("Off") + bold) + CharacterStyle("Strong", bold);
    // Along the bases, Once is on, Twice off, Silent states nothing and keeps that, and Thrice is
    // on again. The 0 in Off clears the state instead of inverting it, so Again starts from off
    // and ends bold.
    const std::pair<const char*, bool> cases[] = {{"Normal", false}, {"Once", true},   {"Twice", false},
                                                  {"Silent", false}, {"Thrice", true}, {"Off", false},
                                                  {"Again", true}};
    for (const auto& [id, isBold] : cases) {
        const std::string runs = RunXml("plain") + RunXml("strong", "<w:rStyle w:val='Strong'/>") +
                                 RunXml("direct", "<w:rStyle w:val='Strong'/><w:b/><w:i/>");
        const auto stream =
            Import(Docx(ParagraphXml(runs, "<w:pStyle w:val='" + std::string(id) + "'/>")).Styles(styles));
        EXPECT_EQ(stream.RunWith(u"plain").format.weight == kBoldWeight, isBold) << id;
        // The character style inverts what the paragraph style gives: over Once the text loses its
        // bold, over Twice it becomes bold.
        EXPECT_EQ(stream.RunWith(u"strong").format.weight == kBoldWeight, !isBold) << id;
        EXPECT_EQ(stream.RunWith(u"strong").format.strikeOut, 1) << id;
        // Bold stated on the run itself is final, whatever the styles add up to.
        EXPECT_EQ(stream.RunWith(u"direct").format.weight, kBoldWeight) << id;
    }
}

TEST(Styles, WhatAStyleStatesGoesBeforeAnInheritedThemeFontOrColour)
{
    const auto theme = "<a:themeElements><a:clrScheme name='c'><a:accent1><a:srgbClr val='0000FF'/></a:accent1>"
                       "</a:clrScheme><a:fontScheme name='f'><a:majorFont><a:latin typeface='Major'/></a:majorFont>"
                       "<a:minorFont><a:latin typeface='Minor'/></a:minorFont></a:fontScheme></a:themeElements>";
    // Within one rFonts the theme font goes before the plain name, so Loser must not appear. Own
    // states a plain font and colour in a derived style, and these replace the theme values
    // inherited from Themed.
    const std::string styles =
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts "
        "w:asciiTheme='minorHAnsi'/></w:rPr></w:rPrDefault></w:docDefaults>" +
        Style("Normal") +
        Style("Themed",
              RunProperties("<w:rFonts w:asciiTheme='majorHAnsi' w:ascii='Loser'/><w:color w:themeColor='accent1'/>")) +
        Style("Own", BasedOn("Themed") + RunProperties("<w:rFonts w:ascii='Arial'/><w:color w:val='auto'/>"));
    const auto stream = Import(Docx().Styles(styles).Theme(theme));
    EXPECT_EQ(stream.Style(u"Normal").font.Face(), u"Minor");
    EXPECT_EQ(stream.Style(u"Themed").font.Face(), u"Major");
    EXPECT_EQ(stream.Style(u"Themed").textColor, 0xFF0000u);
    EXPECT_EQ(stream.Style(u"Own").font.Face(), u"Arial");
    EXPECT_EQ(stream.Style(u"Own").textColor, kHostAutoColor);
}

TEST(Styles, BasesThatCannotBeAreDropped)
{
    const auto stream = Import(Docx().Styles(Style("Normal") + Style("A", BasedOn("B")) + Style("B", BasedOn("A")) +
                                             Style("Self", BasedOn("Self")) + Style("Lost", BasedOn("Nowhere")) +
                                             CharacterStyle("Mixed", BasedOn("A"))));
    // A comes first and keeps its base; B would close the circle and loses its own.
    EXPECT_EQ(stream.Style(u"A").basedOn, stream.StyleNumber(u"B"));
    for (const auto name : {u"B", u"Self", u"Lost", u"Mixed"})
        EXPECT_EQ(stream.Style(name).basedOn, 0);
}

TEST(Styles, AVeryLongChainOfBasesIsFollowed)
{
    // Long enough that following the bases by recursion could exhaust the stack, yet below the
    // count at which a style part is refused.
    constexpr int kLength = 20000;
    std::string styles;
    for (int i = 0; i < kLength; ++i)
        styles += Style(std::to_string(i), BasedOn(std::to_string(i + 1)) + RunProperties("<w:b/>"));
    styles += Style(std::to_string(kLength), RunProperties("<w:b/><w:sz w:val='50'/>"));
    const HostFont font = Import(Docx(StyledParagraph("0")).Styles(styles)).runs.at(0).format;
    // The size comes from the far end of the chain. Bold is stated 20001 times on the way, an odd
    // number, so the toggles end on.
    EXPECT_EQ(font.height, -500);
    EXPECT_EQ(font.weight, kBoldWeight);
}

TEST(HostStyleSheet, HoldsParagraphAndCharacterStylesWithTheDefaultFirst)
{
    // Two paragraph styles claim to be the default, and the later one, Body, is taken.
    const std::string styles = Style("Heading1", "<w:next w:val='Body'/>") + Style("Normal", "", "w:default='1'") +
                               Style("Grid", "", "w:type='table'") + CharacterStyle("DefaultParagraphFont", "") +
                               Style("Body", "<w:next w:val='Body'/>", "w:default='on'") +
                               Style("Heading2", "", "w:customStyle='1'") + Style("Odd", "", "w:type='odd'") +
                               CharacterStyle("Strong", BasedOn("DefaultParagraphFont"));
    const std::string runs =
        RunXml("a", "<w:rStyle w:val='Strong'/>") + RunXml("b", "<w:rStyle w:val='DefaultParagraphFont'/>");
    const auto stream = Import(
        Docx(ParagraphXml(runs, "<w:pStyle w:val='Heading1'/>") + StyledParagraph("Grid") + StyledParagraph("Strong"))
            .Styles(styles));

    // The default moves to the front and the rest keep their order. The table style, the one of
    // unknown type and the default character style get no record.
    EXPECT_THAT(NamesOf(stream), ElementsAre(u"Body", u"Heading1", u"Normal", u"Heading2", u"Strong"));
    const HostStyleRecord& heading = stream.Style(u"Heading1");
    EXPECT_EQ(heading.kind, HostStyleKind::kParagraph);
    EXPECT_EQ(heading.isBuiltin, 1);
    EXPECT_EQ(heading.builtinNumber, 1);
    EXPECT_EQ(heading.next, 1);
    EXPECT_EQ(heading.font.AnsiFace(), "Times New Roman");
    EXPECT_TRUE(heading.paragraph.tabs[0].EndsList()) << "a style gets no default stops";
    // A style followed by itself is written as 0, whereas Heading1 names Body by its number, 1.
    EXPECT_EQ(stream.Style(u"Body").next, 0);
    EXPECT_EQ(stream.Style(u"Heading2").isBuiltin, 0);
    EXPECT_EQ(stream.Style(u"Strong").kind, HostStyleKind::kCharacter);
    // Its base has no record, so the number of the default style stands in.
    EXPECT_EQ(stream.Style(u"Strong").basedOn, 1);

    EXPECT_EQ(stream.RunWith(u"a").style, 5);
    // The default character style has no record, so the run carries the number of its paragraph's
    // style, Heading1.
    EXPECT_EQ(stream.RunWith(u"b").style, 2);
    EXPECT_EQ(stream.ParagraphWith(u"Grid").style, 1);
    EXPECT_EQ(stream.ParagraphWith(u"Strong").style, 1);
}

TEST(HostStyleSheet, ACharacterStyleKeepsOnlyWhatItOrItsBasesState)
{
    const auto stream = Import(
        Docx().Styles(Style("Normal") + CharacterStyle("Red", RunProperties("<w:color w:val='FF0000'/>")) +
                      CharacterStyle("Loud", BasedOn("Red") + RunProperties("<w:b/>")) + CharacterStyle("Mute", "")));
    const HostStyleRecord& loud = stream.Style(u"Loud");
    // Two bits are set, and the chain states two properties: bold in Loud and the colour in Red.
    // What neither states stays zero or empty, even the font height.
    EXPECT_EQ(loud.runMask.ToWord(), 0x84u);
    EXPECT_EQ(loud.font.weight, kBoldWeight);
    EXPECT_EQ(loud.textColor, 0x0000FFu);
    EXPECT_EQ(loud.font.height, 0);
    EXPECT_EQ(loud.backgroundColor, 0u);
    EXPECT_TRUE(loud.font.Face().empty() && loud.font.AnsiFace().empty());
    // A style that states nothing at all is different: it carries the default height.
    EXPECT_EQ(stream.Style(u"Mute").font.height, -200);
}

TEST(HostStyleSheet, AMissingDefaultStyleIsMadeUpUnderAFreeName)
{
    const auto stream =
        Import(Docx(TextParagraph("x")).Styles(kDefaults + CharacterStyle("Normal", "") + Style("Normal1")));
    // Normal belongs to a character style and Normal1 to a paragraph style not marked as default,
    // so the made-up style takes the next number and goes first.
    EXPECT_THAT(NamesOf(stream), ElementsAre(u"Normal2", u"Normal", u"Normal1"));
    EXPECT_EQ(stream.paragraphs[0].style, 1);
    // Text in the made-up style has 10 points, not the 11 of kDefaults.
    EXPECT_EQ(stream.runs[0].format.height, -200);
}

TEST(Styles, APartThatCannotBeUsedLeavesTheDocumentWithoutStyles)
{
    std::string tooMany;
    // The loop includes its bound, so this makes 32768 styles, one more than INT16_MAX.
    for (int i = 0; i <= INT16_MAX; ++i)
        tooMany += "<w:style/>";
    const std::string large = Style("Large", RunProperties("<w:sz w:val='50'/>"));
    // Defaults read before the error stay in force, hence -220; an error ahead of them leaves
    // -200. Styles are dropped together, so Large does not give its -500 even where it stands
    // before the error. Defaults alone also give an empty sheet: no default style is made up for
    // them.
    const std::pair<std::string, int> cases[] = {{kDefaults, -220},
                                                 {"<w:broken>" + kDefaults, -200},
                                                 {kDefaults + large + "<w:broken>", -220},
                                                 {kDefaults + large + "<undeclared:x w:val='1'/>", -220},
                                                 {kDefaults + large + tooMany, -220}};
    for (const auto& [styles, height] : cases) {
        const auto stream = Import(Docx(StyledParagraph("Large")).Styles(styles));
        EXPECT_TRUE(stream.styles.empty());
        EXPECT_EQ(stream.paragraphs[0].style, 0);
        EXPECT_EQ(stream.runs[0].style, 0);
        EXPECT_EQ(stream.runs[0].format.height, height);
    }
}

} // namespace
} // namespace zk::test
