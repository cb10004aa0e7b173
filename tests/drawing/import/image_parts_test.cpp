/*
 * Checks how a picture part is found through its relationship, which format it is taken for and
 * what stands in for it when it cannot be loaded. Most tests build a document in memory, open it
 * as a package and then go through two steps: the relationship is resolved into an object, and the
 * part is loaded into that same object. The second step relies on what the first one left there.
 * One test goes through import and export instead, to see the format survive the whole way.
 */
#include "core/pictures/metafile.h"
#include "drawing/import/objects/image_parts.h"
#include "import/document/link_resolver.h"
#include "package/opc/package_reader.h"
#include "support/docx_builder.h"
#include "support/drawings.h"
#include "support/export.h"
#include "support/pictures.h"
#include "support/storages.h"

#include <gtest/gtest.h>

namespace zk::test {
namespace {

using Source = ImageParts::Source;

// Holds a package and all that is needed to load pictures from it. Members are initialised in the
// order of their declaration, so the budget must stay ahead of the package and the resolver that
// take it, and images must stay last because it takes both of those.
struct OpenPackage {
    explicit OpenPackage(const Docx& docx) : bytes(docx.Build()) { package.Open(bytes); }

    // Resolves the id as an embedded image and loads the part. The object is passed in so that a
    // display size set beforehand is still there when the part turns out to be absent.
    CFObj Load(std::u16string_view id, CFObj object = {})
    {
        EXPECT_TRUE(images.ResolveImageRelationship(object, id, Source::kEmbedded));
        images.LoadImagePart(object);
        return object;
    }

    ByteBlock bytes;
    Budget budget;
    PackageReader package{budget};
    LinkResolver links{budget};
    ImageParts images{package, links};
};

/// A picture part, and the format that it is taken for.
struct FormatCase {
    const char* contentType;
    ByteBlock bytes;
    ImageFormat format;
    // Whether the metafile begins with a placeable header; false for the cases that do not say.
    bool placeable = false;
};

TEST(ImageParts, FormatComesFromTheBytesWhereTheyTellItAndElseFromTheContentType)
{
    // Bytes such as the text "jpeg" prove nothing, so the content type decides. Where the bytes
    // have a known signature it wins: a PNG declared as image/x-wmf is a PNG, and "BM" makes a BMP
    // of a part declared as image/gif.
    const FormatCase cases[] = {
        {"image/jpeg", ToBytes("jpeg"), ImageFormat::kJpeg},
        {"image/tif", ToBytes("tiff"), ImageFormat::kTiff},
        {"image/svg+xml", ToBytes("<svg/>"), ImageFormat::kOther},
        {"image/x-wmf", SmallMetafile(), ImageFormat::kWmf},
        {"image/x-wmf", Png({}, {0}), ImageFormat::kPng},
        {"image/x-wmf", SmallEnhancedMetafile(), ImageFormat::kEmf},
        {"image/unknown", PlaceableMetafile(), ImageFormat::kWmf, true},
        {"image/gif", ToBytes("BM...."), ImageFormat::kBmp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        OpenPackage docx(Docx().Part("word/p", c.bytes, c.contentType).Relate("id", "image", "p"));
        const Picture picture = docx.Load(u"id").picture;
        ASSERT_TRUE(picture.bytes);
        EXPECT_EQ(*picture.bytes, c.bytes);
        EXPECT_EQ(picture.format, c.format);
        EXPECT_EQ(picture.hasPlaceableHeader, c.placeable);
        // Compares the handles and not the contents: a second load must give the same buffer as
        // the first.
        EXPECT_EQ(docx.Load(u"id").picture.bytes, picture.bytes) << "inflated twice";
    }
}

TEST(ImageParts, APartWhoseTypeNamesNoFormatHasTheOneItsBytesProve)
{
    // The byte order, the number 42 in it, and where the first directory lies.
    const ByteBlock intelTiff{'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0};
    const ByteBlock motorolaTiff{'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0};
    // The text with "GIF88a" and "MM*" resembles signatures without having one at its start, so it
    // stays kOther. The last case sets a limit: JPEG bytes do not override a content type that
    // names another format, unlike the PNG, BMP and EMF signatures in the test above.
    const FormatCase cases[] = {
        {"image/jpg", ToBytes("jpeg"), ImageFormat::kJpeg},
        {"application/octet-stream", Jpeg(), ImageFormat::kJpeg},
        {"", Gif(), ImageFormat::kGif},
        {"image/unknown", intelTiff, ImageFormat::kTiff},
        {"application/xml", motorolaTiff, ImageFormat::kTiff},
        {"application/octet-stream", SmallMetafile(), ImageFormat::kWmf},
        {"application/octet-stream", PlaceableMetafile(), ImageFormat::kWmf, true},
        {"application/octet-stream", SmallEnhancedMetafile(), ImageFormat::kEmf},
        {"application/octet-stream", ToBytes("GIF88a, MM*, \xFF\xD8"), ImageFormat::kOther},
        {"image/png", Jpeg(), ImageFormat::kPng},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        OpenPackage docx(Docx().Part("word/p", c.bytes, c.contentType).Relate("id", "image", "p"));
        const Picture picture = docx.Load(u"id").picture;
        EXPECT_EQ(picture.format, c.format);
        EXPECT_EQ(picture.hasPlaceableHeader, c.placeable);
    }
}

// The part has no extension and a content type that is not the registered one. On export the name,
// the extension and the content type follow from the recognised format, and the bytes stay as they
// were.
TEST(ImageParts, AJpegDeclaredAsImageJpgComesBackAsAJpeg)
{
    const std::string picture = InlineDrawing(PictureXml());
    const XmlPackage package = RoundTrip(Docx("<w:p><w:r>" + picture + "</w:r></w:p>")
                                             .Part("word/media/photo", Jpeg(), "image/jpg")
                                             .Relate("image", "image", "media/photo"));

    const std::string target = package.TargetOf(package.Document().Value("//a:blip/@r:embed"));
    EXPECT_EQ(target, "word/media/image0001.jpg");
    EXPECT_EQ(package.Bytes(target), Jpeg());
    EXPECT_EQ(package.ContentTypes().Value("//*[@Extension='jpg']/@ContentType"), "image/jpeg");
}

TEST(ImageParts, MissingPartGivesAFrameOrWithoutASizeAMarker)
{
    OpenPackage docx(Docx().Relate("id", "image", "gone.png"));
    CFObj sized;
    sized.SetDisplaySize(300, 200);

    // The relationship exists, so resolving succeeds and only loading finds no part. With a size
    // of 300 by 200 the object gets a placeholder metafile of that size; without one it gets a
    // text in linkedFileName, as the last check shows.
    sized = docx.Load(u"id", sized);

    ASSERT_TRUE(sized.picture.bytes);
    EXPECT_EQ(*sized.picture.bytes, MakePlaceholderMetafile(300, 200));
    EXPECT_EQ(sized.picture.format, ImageFormat::kWmf);
    EXPECT_EQ(sized.partName, u"");
    EXPECT_EQ(docx.Load(u"id").linkedFileName, u"Unknown Format");
}

TEST(ImageParts, RelationshipMustBeOfTheTypeAndModeAskedFor)
{
    const std::string oleType = "application/vnd.openxmlformats-officedocument.oleObject";
    // "mistyped" has the relationship type of an OLE object but leads to a PNG, so the
    // relationship type alone does not make LoadOleStorage succeed.
    OpenPackage docx(Docx()
                         .Image("inside", "a.png", Png({}, {0}))
                         .RelateExternal("outside", "image", "http://example.com/a.png?query")
                         .Part("word/ole", CompoundFile(), oleType)
                         .Relate("ole", "oleObject", "ole")
                         .Relate("mistyped", "oleObject", "media/a.png"));
    CFObj object;

    EXPECT_FALSE(docx.images.ResolveImageRelationship(object, u"inside", Source::kLinked));
    EXPECT_FALSE(docx.images.ResolveImageRelationship(object, u"outside", Source::kEmbedded));
    EXPECT_FALSE(docx.images.ResolveImageRelationship(object, u"ole", Source::kEmbedded));
    EXPECT_TRUE(docx.images.ResolveImageRelationship(object, u"outside", Source::kLinked));
    // The query is cut off the address of a linked picture.
    EXPECT_EQ(object.linkedFileName, u"http://example.com/a.png");
    EXPECT_TRUE(docx.images.LoadOleStorage(u"ole"));
    EXPECT_FALSE(docx.images.LoadOleStorage(u"mistyped"));
}

} // namespace
} // namespace zk::test
