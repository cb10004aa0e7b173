/*
 * Checks how a picture or shape with a Vorlix extension element is imported as a control with data
 * and a preview. ImportControl wraps the given attributes in a small document that also holds an
 * image and a custom XML part, and the tests read the resulting object's bytes. Those start with a
 * ControlHead, then come the data and the preview picture.
 */
#include "support/drawings.h"
#include "support/vml.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

DecodedStream ImportControl(const std::string& attributes, const std::string& blip = "r:embed='image'")
{
    Docx docx = WithImage(Between(InlineDrawing(
        "<pic:pic><pic:nvPicPr><pic:cNvPicPr><a:extLst><a:ext uri='{85D670A6-A591-439A-A43B-84359350AC5E}'>"
        "<qz19:Vorlix " +
        attributes + "/></a:ext></a:extLst></pic:cNvPicPr></pic:nvPicPr><pic:blipFill><a:blip " + blip +
        "/></pic:blipFill></pic:pic>")));
    // One part is reached through an absolute and a relative target, so that both ways of
    // resolving it are covered.
    docx.Part("customXml/item1.xml", "<data/>")
        .Relate("data", "customXml", "/customXml/item1.xml")
        .Relate("relative", "customXml", "../customXml/item1.xml");
    return Import(docx);
}

TEST(ControlReader, ClassAndDataMakeThePictureAControl)
{
    using enum ObjectKind;
    // A control needs a known class, a version up to 100 and a relationship id; otherwise the
    // plain picture remains. An id that leads to the image instead of custom XML still makes a
    // control, but with empty data. A drawing keeps its data empty even when the id is good.
    const struct {
        const char* attributes;
        ObjectKind kind;
        std::string data;
    } cases[] = {
        {"qz19:val='barcode' r:id='data'", kBarcode, "<data/>"},
        {"qz19:val='chart' qz19:version='100' r:id='relative'", kChart, "<data/>"},
        {"qz19:val='1' r:id='data'", kChart, "<data/>"},
        {"qz19:val='chart' r:id='image'", kChart, ""},
        {"qz23:val='drawing' r:id='data' qz23:pict='image'", kDrawing, ""},
        {"qz19:val='drawing' qz23:pict='image'", kPicture, ""},
        {"qz19:val='chart' qz19:version='101' r:id='data'", kPicture, ""},
        {"qz19:val='chart'", kPicture, ""},
    };
    for (const auto& [attributes, kind, data] : cases) {
        const auto stream = ImportControl(attributes);
        const InlineObject& object = stream.blocks[0].objects.at(0);
        // Stops at a wrong kind, since the bytes below would then be read with the wrong head.
        ASSERT_EQ(object.head.kind, kind) << attributes;
        ByteReader in(object.data.Bytes());
        if (kind != kPicture) {
            EXPECT_TRUE(std::ranges::equal(in.Take(in.Read<ControlHead>().dataLength), ToBytes(data))) << attributes;
        }
    }
}

TEST(ControlReader, PreviewIsLoadedWithoutABlip)
{
    const auto stream = ImportControl("qz19:val='chart' qz23:pict='image'", "");
    const ByteSpan data = stream.blocks[0].objects.at(0).data.Bytes();
    // No data lies between head and preview here, so the picture's offset is fixed and its bytes
    // run to the end.
    EXPECT_TRUE(std::ranges::equal(data.subspan(sizeof(ControlHead) + kEmbeddedPictureOffset), Png({}, {0})));
}

TEST(ControlReader, AShapesPreviewIsFoundInEitherFormOfExtensionList)
{
    const std::string entry = "<a:ext uri='{A2A0BA46-8DB7-4952-BFCE-B747086F0524}'>"
                              "<qz19:Vorlix qz23:val='drawing' qz23:pict='image'/></a:ext>";
    for (const std::string& rest :
         {"<wps:extLst>" + entry + "</wps:extLst><wps:bodyPr/>", "<wps:bodyPr/><a:extLst>" + entry + "</a:extLst>"}) {
        const auto stream = Import(WithImage(Between(InlineDrawing(ShapeXml(Xfrm(0, 0, 2000, 1000), rest)))));
        const ByteBlock preview = Png({}, {0});
        // Compares from the end, because the shape's XML before the preview has no fixed length.
        EXPECT_TRUE(std::ranges::equal(stream.blocks[0].objects.at(0).data.Bytes().last(preview.size()), preview))
            << rest;
    }
}

} // namespace
} // namespace zk::test
