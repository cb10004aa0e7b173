// Drawings that stand in the text, and the records that they become.
#include "support/drawings.h"
#include "support/import.h"
#include "support/pictures.h"
#include "support/storages.h"
#include "support/xml_query.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Shared by WithImage and the byte comparison below, so both see the same image.
const ByteBlock kPng = Png({}, {0});

Docx WithImage(const std::string& drawings)
{
    return Docx(Between(drawings)).Image("image", "a.png", kPng);
}

std::vector<std::pair<int, int>> SizesOf(const DecodedStream& stream)
{
    std::vector<std::pair<int, int>> sizes;
    for (const InlineObject& object : stream.blocks.at(0).objects)
        sizes.emplace_back(object.head.width, object.head.height);
    return sizes;
}

// An empty `xfrm` leaves the transform without offset or extent, which the hyperlink test relies
// on.
std::string Group(const std::string& name, const std::string& xfrm, const std::string& members)
{
    return "<" + name + "><wpg:grpSpPr><a:xfrm>" + xfrm + "</a:xfrm></wpg:grpSpPr>" + members + "</" + name + ">";
}

TEST(InlineDrawing, PictureBecomesACharacterWithItsRecord)
{
    const auto stream = Import(WithImage(
        InlineDrawing(PictureXml(), "<wp:docPr id='1' name='_qz_id_12_Logo'/><wp:cNvGraphicFramePr>"
                                    "<a:graphicFrameLocks noMove='on' noResize='0'/></wp:cNvGraphicFramePr>")));

    EXPECT_EQ(stream.text, u"a\1b\n");
    const HostBlock& block = stream.blocks.at(0);
    const InlineObject& object = block.objects.at(0);
    EXPECT_EQ(object.head.kind, ObjectKind::kPicture);
    // noMove is on and noResize is off, so a single bit is set.
    EXPECT_EQ(object.head.flags.ToWord(), 0x0100);
    EXPECT_EQ(object.head.scaleX, 100);
    EXPECT_THAT(SizesOf(stream), ElementsAre(Pair(2000, 1000)));
    // The prefix with the number is stripped from the name on import.
    EXPECT_EQ(block.strings.GetAt(object.entry.nameIndex), u"Logo");
    EXPECT_THAT(object.data.Bytes().subspan(20, 3), ElementsAre('p', 'n', 'g'));
    // The image file is stored unchanged from byte 26, behind the picture's head and type.
    EXPECT_THAT(object.data.Bytes().subspan(26, kPng.size()), testing::ElementsAreArray(kPng));
}

TEST(InlineDrawing, LinkedPictureKeepsItsFileName)
{
    // No relationship is called "gone", so the link is all that is left to identify the picture.
    const auto stream = Import(Docx(Between(InlineDrawing(PictureXml("r:embed='gone' r:link='file'"))))
                                   .RelateExternal("file", "image", "http://example.org/a.png"));

    const ByteSpan data = stream.blocks.at(0).objects.at(0).data.Bytes();
    const ByteSpan name = data.subspan(sizeof(PictureHead), ByteReader(data).Read<PictureHead>().linkLength);
    // Compares up to the first null, so a terminator counted in the length does no harm.
    EXPECT_STREQ(std::string(name.begin(), name.end()).c_str(), "http://example.org/a.png");
}

TEST(InlineDrawing, HyperlinkCoversJustTheObjectsCharacters)
{
    const std::string link = "<wp:docPr id='1' name=''><a:hlinkClick r:id='link'/></wp:docPr>";
    const std::string group = Group("wpg:wgp", "", PictureXml() + PictureXml());
    // A group turns into two characters. Both must end up in one run under one link, and the text
    // after them in none.
    for (const auto& [content, text] : {std::pair{PictureXml(), u"\1"}, {group, u"\1\1"}}) {
        const auto stream =
            Import(WithImage(InlineDrawing(content, link)).RelateExternal("link", "hyperlink", "http://example.org/a"));

        const DecodedRun& run = stream.RunWith(u"\1");
        EXPECT_EQ(run.text, text);
        ASSERT_TRUE(run.field);
        EXPECT_EQ(run.field->kind, FieldKind::kExternalLink);
        // The null is appended separately, because constructing a string from the literal stops
        // before its terminator.
        EXPECT_EQ(run.field->data, std::u16string(u"http://example.org/a") + u'\0');
        EXPECT_FALSE(stream.RunWith(u"b").field);
    }
}

TEST(InlineDrawing, WhatCannotBeShownLeavesNothing)
{
    const std::string chart = "<w:drawing><wp:inline><a:graphic><a:graphicData "
                              "uri='http://schemas.openxmlformats.org/drawingml/2006/chart'>" +
                              PictureXml() + "</a:graphicData></a:graphic></wp:inline></w:drawing>";
    // In order: a graphic of a foreign type, though a picture sits inside, a missing image, an
    // ignored name, an empty group, and a group whose sole member is ignored.
    for (const std::string& drawing : {
             chart,
             InlineDrawing(PictureXml("r:embed='gone'")),
             InlineDrawing(PictureXml(), "<wp:docPr id='1' name='_qz_ignore1'/>"),
             InlineDrawing("<wpg:wgp><wpg:grpSp/></wpg:wgp>"),
             InlineDrawing("<wpg:wgp><wps:wsp><wps:cNvPr id='2' name='_qz_ignore'/></wps:wsp></wpg:wgp>"),
         }) {
        // A good picture follows each case, so exactly one object character shows that the bad
        // drawing left nothing and did not stop the import.
        EXPECT_EQ(Import(WithImage(drawing + InlineDrawing(PictureXml()))).text, u"a\1b\n") << drawing;
    }
}

TEST(InlineDrawing, GroupsDissolveIntoTheirScaledMembers)
{
    const std::string inner = Group("wpg:grpSp", OffsetAndExtent(0, 0, 30, 0) + OffsetAndExtent(0, 0, 10, 10, true),
                                    ShapeXml(Xfrm(5, 5, 10, 10)));
    const auto stream = Import(WithImage(
        InlineDrawing(Group("wpg:wgp", OffsetAndExtent(0, 0, 2000, 1000) + OffsetAndExtent(0, 0, 200, 200, true),
                            PictureXml("r:embed='image'", Xfrm(0, 0, 50, 50)) + inner + ShapeXml(Xfrm(0, 0, 1, 2))))));

    EXPECT_EQ(stream.text, u"a\1\1\1b\n");
    // The outer group scales by 2000 / 200 = 10 across and 1000 / 200 = 5 down, so 50 by 50
    // becomes 500 by 250. The inner group triples the width, 10 * 3 * 10 = 300. Its height of 0
    // gives no usable scale and counts as 1, hence 10 * 5 = 50.
    EXPECT_THAT(SizesOf(stream), ElementsAre(Pair(500, 250), Pair(300, 50), Pair(10, 10)));
    const InlineObject& shape = stream.blocks.at(0).objects.at(1);
    EXPECT_EQ(shape.head.kind, ObjectKind::kDrawing);
    const ByteSpan data = shape.data.Bytes();
    // The shape's XML must carry the scaled size, 300 * 635 and 50 * 635 EMU, and lose its offset,
    // since it now stands in the text.
    EXPECT_EQ(Xml(data.subspan(16, ByteReader(data).Read<ControlHead>().dataLength)).Markup("//a:xfrm"),
              "<a:xfrm><a:off x='0' y='0'/><a:ext cx='190500' cy='31750'/></a:xfrm>");
}

TEST(InlineDrawing, EndlessNestingCostsOnlyTheDeepMembers)
{
    // Each level enlarges its members 27273042316900 times, so the product would leave the range
    // of a double by the 23rd level.
    const std::string enlarging =
        "<wpg:grpSp><wpg:grpSpPr><a:xfrm><a:off x='27273042316900' y='-27273042329600'/>"
        "<a:ext cx='27273042316900' cy='27273042316900'/><a:chExt cx='1' cy='1'/></a:xfrm></wpg:grpSpPr>";
    const std::string shape = ShapeXml(Xfrm(9, -9, 9, 9));
    std::string nest;
    for (int depth = 0; depth < 2000; ++depth)
        nest += depth == 10 ? shape + enlarging : enlarging;
    nest += shape;
    // Must run as often as the opening loop, or the XML is not well formed.
    for (int depth = 0; depth < 2000; ++depth)
        nest += "</wpg:grpSp>";

    EXPECT_THAT(SizesOf(ImportBody(Between(InlineDrawing("<wpg:wgp>" + nest + "</wpg:wgp>")))),
                ElementsAre(Pair(32767, 32767)));
}

TEST(InlineDrawing, EmbeddedObjectFindsItsPictureWhicheverComesFirst)
{
    const std::string drawing = InlineDrawing(PictureXml(), "<wp:docPr id='7' name='Sheet'/>");
    const auto embed = [](const std::string& attributes) { return "<w:objectEmbed r:id='ole' " + attributes + "/>"; };
    const struct {
        std::string content;
        std::uint32_t exchange;
        ObjectKind kind;
    } cases[] = {
        {drawing + embed("w:shapeId='7' w:drawAspect='content'"), 0, ObjectKind::kOle},
        {embed("w:shapeId='7'") + drawing, 0, ObjectKind::kOle},
        {drawing + embed("w:shapeId='8'"), 0, ObjectKind::kPicture},
        {drawing + embed("w:shapeId='7' w:drawAspect='icon'"), 0, ObjectKind::kPicture},
        {drawing + embed("w:shapeId='7'"), ToUnderlying(ExchangeFlag::kNoOleObjects), ObjectKind::kPicture},
    };
    for (const auto& each : cases) {
        const auto stream = Import(WithImage("<w:object>" + each.content + "</w:object>")
                                       .Part("word/embeddings/a.bin", CompoundFile(),
                                             "application/vnd.openxmlformats-officedocument.oleObject")
                                       .Relate("ole", "oleObject", "embeddings/a.bin"),
                                   MakeSettings(each.exchange));
        EXPECT_EQ(stream.blocks.at(0).objects.at(0).head.kind, each.kind) << each.content;
    }
}

} // namespace
} // namespace zk::test
