// From the characters, runs and paragraphs of a block to those of the document.
#include "support/export.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

/// A style that the blocks' default formats agree with, so that nothing but the text is written.
StreamBuilder StyledStream()
{
    StreamBuilder stream;
    stream.AddStyle(u"Normal");
    return stream;
}

TEST(ExportText, ControlCharactersBecomeElementsOrVanish)
{
    StreamBuilder stream = StyledStream();
    // The literal is broken before the c because a \x escape takes in all the hex digits that
    // follow it: \x0Ec would be the single character 0xEC.
    stream.AddBlock(u"a\tb <&>\v\f\x0E"
                    u"c\x1F\x1E\x02\u202A\u202E"
                    u"d\uFFFF");
    // A break or a soft hyphen closes its run, so what follows starts a new w:r. Both \x1F and
    // \x1E come out as w:softHyphen, while \x02, the two direction marks and U+FFFF leave nothing
    // behind.
    EXPECT_EQ(Export(stream).Document().Markup("//w:r"),
              "<w:r><w:t xml:space='preserve'>a\tb <&></w:t><w:br w:type='textWrapping'/></w:r>"
              "<w:r><w:br w:type='page'/></w:r><w:r><w:br w:type='column'/></w:r>"
              "<w:r><w:t xml:space='preserve'>c</w:t><w:softHyphen/></w:r><w:r><w:softHyphen/></w:r>"
              "<w:r><w:t xml:space='preserve'>d</w:t></w:r>");
}

TEST(ExportText, OnlyWholeSurrogatePairsSurvive)
{
    StreamBuilder stream = StyledStream();
    HostBlock& block = stream.AddBlock(u"\U0001F600|\xD83D|\xDE00|\U0001F600|\xD83D");
    // SplitRun counts from one, so the new run begins at the ninth unit, the low half of the
    // second emoji. A lone half becomes a space, but the pair cut in two leaves only one, at the
    // head of the second run.
    SplitRun(block, 9, 3);
    EXPECT_THAT(Export(stream).Document().Values("//w:t"), ElementsAre("\U0001F600| | |", " | "));
}

TEST(ExportText, BlocksJoinWithoutTheirClosingMarks)
{
    StreamBuilder stream = StyledStream();
    // Strung together, the texts read one\n\ntwo\nthree, so the empty block adds no paragraph of
    // its own.
    stream.AddBlock(u"one\n\n");
    stream.AddBlock(u"");
    stream.AddBlock(u"two\nthree");
    const Xml document = Export(stream).Document();
    EXPECT_THAT(document.Values("//w:p"), ElementsAre("one", "", "two", "three"));
    EXPECT_THAT(document.Names("//w:body/*[last()]"), ElementsAre("w:sectPr"));
}

TEST(ExportText, RunsAreSplitAtTheirEndsAndTheMarkKeepsItsFormat)
{
    StreamBuilder stream = StyledStream();
    HostBlock& block = stream.AddBlock(u"plain red\nred plain");
    // The seven units from the seventh on are red\nred, so the first paragraph's mark is coloured
    // too and its w:pPr gets the colour. The host keeps red in the low byte: 0x0000FF is written
    // as FF0000.
    SplitRun(block, 7, 7).textColor = 0x0000FF;
    // An empty run still splits the text into "pl" and "ain ", but its colour reaches no w:r.
    SplitRun(block, 3, 0).textColor = 0x00FF00;
    const Xml document = Export(stream).Document();
    EXPECT_THAT(document.Values("//w:r"), ElementsAre("pl", "ain ", "red", "red", " plain"));
    EXPECT_THAT(document.Values("//w:r[w:rPr/w:color]"), ElementsAre("red", "red"));
    EXPECT_EQ(document.Markup("//w:pPr"),
              "<w:pPr><w:pStyle w:val='Normal'/><w:rPr><w:color w:val='FF0000'/></w:rPr></w:pPr>"
              "<w:pPr><w:pStyle w:val='Normal'/></w:pPr>");
}

TEST(ExportText, AStreamWithoutStylesKeepsItsTextAndSpellsOutItsFormats)
{
    StreamBuilder stream;
    stream.AddBlock(u"one\ntwo");
    const Xml document = Export(stream).Document();
    EXPECT_THAT(document.Values("//w:p"), ElementsAre("one", "two"));
    // ElementsAre pins the order as well, which the WordprocessingML schema prescribes for the
    // children of w:pPr and w:rPr.
    EXPECT_THAT(document.Names("//w:p[1]/w:pPr/*"),
                ElementsAre("w:widowControl", "w:shd", "w:spacing", "w:ind", "w:jc", "w:rPr"));
    EXPECT_THAT(document.Names("//w:p[1]/w:r/w:rPr/*"),
                ElementsAre("w:rFonts", "w:b", "w:i", "w:strike", "w:color", "w:position", "w:sz", "w:shd", "w:rtl"));
}

TEST(ExportText, TakesEightBitBlocksWithoutTheirOptionalParts)
{
    // The digits only give the block's ranges a length of six. The text that is read comes from
    // the bytes passed below, six in both cases.
    HostBlock block = MakeBlock(u"123456");
    block.tails = {};
    block.fonts = {MakeFont("Courier New")};
    StreamBuilder cyrillic = StyledStream();
    cyrillic.AddBlockBytes(SerializeAnsiBlock(block, "\xCF\xF0\xE8\xE2\xE5\xF2", 1251));
    const Xml document = Export(cyrillic).Document();
    EXPECT_EQ(document.Text("//w:t"), "Привет");
    EXPECT_EQ(document.Value("//w:pStyle/@w:val"), "Normal");
    EXPECT_EQ(document.Value("//w:r//w:rFonts/@w:ascii"), "Courier New");

    StreamBuilder western = StyledStream();
    western.AddBlockBytes(SerializeAnsiBlock(block, "\x80 caf\xE9", 1252));
    EXPECT_EQ(Export(western).Document().Text("//w:t"), "€ café");
}

} // namespace
} // namespace zk::test
