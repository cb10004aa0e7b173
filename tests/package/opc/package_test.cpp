/*
 * Checks that a document package can be opened from archive bytes and saved to them again. The
 * reading tests build a small archive, open it and ask for part names, content types or
 * relationships. The relationships at hand belong to one part at a time, so ReadPartRelationships
 * changes what later lookups see. The writing tests fill a package, save it and inspect the
 * archive twice, as plain XML and through the reader. Refusals are compared by the error code that
 * ErrorOf gets from the call.
 */
#include "core/text/utf8.h"
#include "package/opc/package_reader.h"
#include "package/opc/package_writer.h"
#include "support/docx_builder.h"
#include "support/errors.h"
#include "support/xml_package.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

// Ends in a dot, so a test appends only the last piece, such as styles+xml.
const std::string kWordType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

std::string Types(const std::string& entries)
{
    return "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>" + entries + "</Types>";
}

// The type is only the last step of the transitional address. The target goes in unescaped, so it
// must hold no apostrophe, ampersand or less-than sign.
std::string OneRelationship(const std::string& type, const std::string& target)
{
    return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'><Relationship Id='1' "
           "Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
           type + "' Target='" + target + "'/></Relationships>";
}

/// A reader together with the bytes that it refers to.
struct Opened : Budget, PackageReader {
    // Budget comes first among the bases, so it exists when PackageReader takes the reference.
    // Open must wait for the body, because the member bytes is filled after both bases.
    explicit Opened(ByteBlock archive) : PackageReader(static_cast<Budget&>(*this)), bytes(std::move(archive))
    {
        Open(bytes);
    }

    ByteBlock bytes;
};

TEST(PackageReader, FindsTheWellKnownPartsInBothConformanceClasses)
{
    for (const Conformance conformance : {Conformance::kTransitional, Conformance::kStrict}) {
        Docx docx("", conformance);
        docx.Styles("").Theme("").Settings("").FontTable("").Numbering("");
        docx.CoreProperties("").ExtendedProperties("").CustomProperties("");
        // A type list without entries offers no override to go by, which leaves the relationships
        // to lead to the parts.
        Opened package(docx.Part("[Content_Types].xml", Types("")).Build());

        std::vector<std::string> roots;
        // Walks the enumeration by number, so the expected roots below stand in the order of its
        // values, and kNumbering must stay the last one for all to be visited.
        for (int part = 0; part <= static_cast<int>(WellKnownPart::kNumbering); ++part) {
            const XmlDocument document = package.ParsePart(WellKnownPart{part}).value();
            // Extended and custom properties both have a root called Properties, so the name token
            // has to tell them apart. Transitional() lets one comparison serve both conformance
            // classes.
            const NameToken root = document.Root().Name().Transitional();
            roots.push_back(root == cust::Properties ? "custom" : ToUtf8(document.Root().QualifiedName()));
        }
        EXPECT_THAT(roots, ElementsAre("w:document", "w:styles", "a:theme", "w:settings", "w:fonts",
                                       "cp:coreProperties", "Properties", "custom", "w:numbering"));
    }
}

TEST(PackageReader, PrefersAnOverrideForTheMainDocumentAndAnInternalRelationshipForTheRest)
{
    // The styles relationship is external and is passed over, which leaves the override of
    // word/s.xml. Numbering has an override too, but its internal relationship wins: from /word,
    // ../lists/./n.xml leads to /lists/n.xml.
    Opened package(Docx()
                       .Part("word/a.xml", "<a/>", kWordType + "document.main+xml")
                       .Part("word/s.xml", "<s/>", kWordType + "styles+xml")
                       .Part("word/n.xml", "<n/>", kWordType + "numbering+xml")
                       .RelateExternal("1", "styles", "outside.xml", "word/a.xml")
                       .Relate("2", "numbering", "../lists/./n.xml", "word/a.xml")
                       .Build());

    EXPECT_EQ(package.PartName(WellKnownPart::kMainDocument), u"/word/a.xml");
    EXPECT_EQ(package.PartName(WellKnownPart::kStyles), u"/word/s.xml");
    EXPECT_EQ(package.PartName(WellKnownPart::kNumbering), u"/lists/n.xml");
    EXPECT_FALSE(package.ParsePart(WellKnownPart::kTheme));
}

TEST(PackageReader, ServesBackslashesAndAnotherExtensionForRelationships)
{
    // The Default entry gives relationships the extension xml, so those of word/d.xml are in
    // d.xml.xml instead of d.xml.rels. The main document is named without a leading slash, and the
    // name found for the styles has none either.
    const Opened package(ZipOf({
        {"[Content_Types].xml",
         Types("<Default Extension='xml' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>")},
        {"_rels\\.xml", OneRelationship("officeDocument", "word/d.xml")},
        {"word\\_rels\\d.xml.xml", OneRelationship("styles", "s.xml")},
    }));
    EXPECT_EQ(package.PartName(WellKnownPart::kStyles), u"word/s.xml");
}

TEST(PackageReader, LetsATargetLeaveTheFolderOfAMainDocumentThatIsNamedWithoutARoot)
{
    // Resolving works on names alone: the archive holds no word/d.xml. The two dots take away the
    // folder word and leave media/i.png.
    const Opened package(ZipOf({
        {"[Content_Types].xml", Types("")},
        {"_rels/.rels", OneRelationship("officeDocument", "word/d.xml")},
    }));
    EXPECT_EQ(package.ResolveRelativeTarget(u"../media/i.png"), u"media/i.png");
}

TEST(PackageReader, KeepsTheRelationshipsOfOnePartAtATime)
{
    // Two relationships share the id link, and the lookup gives the hyperlink, which was added
    // first. The target NULL is read as empty, and a relationship of unknown type is not kept.
    Opened package(Docx()
                       .RelateExternal("link", "hyperlink", "https://example.org/?a&b")
                       .Relate("link", "image", "second.png")
                       .Relate("empty", "image", "NULL")
                       .Relate("odd", "unheardOf", "odd.xml")
                       .Relate("own", "image", "i.png", "other/header.xml")
                       .Build());

    const RelationshipEntry* link = package.FindRelationshipById(u"link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->type, RelationshipType::kHyperlink);
    EXPECT_EQ(link->mode, TargetMode::kExternal);
    EXPECT_EQ(link->target, u"https://example.org/?a&b");
    EXPECT_EQ(package.FindRelationshipById(u"empty")->target, u"");
    EXPECT_EQ(package.FindRelationshipById(u"odd"), nullptr);

    package.ReadPartRelationships(u"/other/header.xml");
    // The relationships of the header have taken the place of the earlier ones, and relative
    // targets now start from its folder, /other.
    EXPECT_EQ(package.FindRelationshipById(u"link"), nullptr);
    EXPECT_EQ(package.ResolveRelativeTarget(package.FindRelationshipById(u"own")->target), u"/other/i.png");
}

TEST(PackageReader, TellsContentTypesByOverrideThenByExtension)
{
    // The type given for a.png beats its extension. The part c.bmp is not added here, so its
    // extension alone decides, and in m.png/c the dot belongs to the folder.
    const Opened package(Docx().Part("m/a.png", "", "image/tif").Part("m/b.png", "", "image/PNG").Build());

    EXPECT_EQ(package.ContentTypeOfPart(u"m/a.png"), ContentType::kTiff);
    EXPECT_EQ(package.ContentTypeOfPart(u"/m/b.png"), ContentType::kPng);
    EXPECT_EQ(package.ContentTypeOfPart(u"m/c.bmp"), ContentType::kBmp);
    EXPECT_EQ(package.ContentTypeOfPart(u"m.png/c"), std::nullopt);
}

TEST(PackageReader, RefusesWhatIsNoDocument)
{
    const auto open = [](const ByteBlock& bytes) {
        Budget budget;
        return ErrorOf([&] { PackageReader(budget).Open(bytes); });
    };
    // Empty input, an archive without a type list and one that names no main document are all
    // ErrBadInput, whereas relationships that are not well-formed XML give ErrBadDocument.
    EXPECT_EQ(open({}), ErrBadInput);
    EXPECT_EQ(open(ZipOf({{"word/document.xml", "<a/>"}})), ErrBadInput);
    EXPECT_EQ(open(ZipOf({{"[Content_Types].xml", Types("")}})), ErrBadInput);
    EXPECT_EQ(open(Docx().Part("_rels/.rels", "<broken").Build()), ErrBadDocument);

    ByteBlock damaged = Docx().Build();
    // The directory of a ZIP archive is at its end, so a changed byte near the front leaves it
    // intact, and the failure shows up as ErrRead.
    damaged[60] ^= 0xFF;
    EXPECT_EQ(open(damaged), ErrRead);
}

TEST(PackageWriter, SavesPartsTypesAndRelationshipsThatReadBack)
{
    Budget budget;
    CQevPackage package(budget);
    CQevPackagePart& main = package.AddPart(u"/word/document.xml", ContentType::kDocumentMain);
    main.GetDomTree().CreateRoot(w::document).AddChild(w::body);
    package.AddRelationship(RelationshipType::kOfficeDocument, main.Name());

    const ByteBlock picture = ToBytes("picture");
    package.AddPart(u"/word/media/a.png", ContentType::kPng).SetPayload(picture);
    package.AddPart(u"/word/media/b.dds", ContentType::kDds).SetPayload(picture);
    package.AddPart(u"/customXml/item.xml", ContentType::kTextXml).TakePayload(ToBytes("<item/>"));
    // The number becomes the id, padded with zeros to five digits: 7 gives rId00007, while 123456
    // is longer and stays whole as rId123456.
    main.AddRelationship(RelationshipType::kImage, u"/word/media/a.png", 7);
    main.AddRelationship(RelationshipType::kCustomXml, u"/customXml/item.xml", 123456);
    for (const char16_t* address : {u"C:\\my pictures\\a.png", u"a.png", u"https://example.org/"})
        main.AddExternalRelationship(RelationshipType::kImage, address);

    // The block may be larger than the archive, so only its first size bytes count. The span
    // points into output, which must therefore outlive every use of archive.
    SavedArchive output = package.SavePackage();
    const ByteSpan archive = output.block.Lock().first(output.size);
    const XmlPackage saved(archive);
    EXPECT_THAT(saved.Names(),
                ElementsAre("[Content_Types].xml", "_rels/.rels", "customXml/item.xml", "word/_rels/document.xml.rels",
                            "word/document.xml", "word/media/a.png", "word/media/b.dds"));
    // Overrides keep the order in which the parts were added, unlike the sorted names above. The
    // PNG part needs none, yet its type is still found on reading back.
    EXPECT_THAT(saved.ContentTypes().Values("//Override/@PartName"),
                ElementsAre("/word/document.xml", "/word/media/b.dds", "/customXml/item.xml"));
    EXPECT_EQ(saved.Relationships("").Value("//@Target"), "word/document.xml");
    // A target below the folder of the main document is written relative to it, and one outside
    // that folder keeps its full name.
    EXPECT_THAT(saved.Relationships().Values("//*[not(@TargetMode)]/@Target"),
                ElementsAre("media/a.png", "/customXml/item.xml"));
    EXPECT_THAT(saved.Relationships().Values("//*[@TargetMode='External']/@Target"),
                ElementsAre("file:///C:\\my%20pictures\\a.png", "a.png", "https://example.org/"));
    EXPECT_EQ(saved.Bytes(saved.TargetOf("rId00007")), picture);

    Opened reread({archive.begin(), archive.end()});
    EXPECT_EQ(reread.ParsePart(WellKnownPart::kMainDocument)->Root().Name(), w::document);
    EXPECT_EQ(reread.FindRelationshipById(u"rId123456")->type, RelationshipType::kCustomXml);
    EXPECT_EQ(reread.ContentTypeOfPart(u"word/media/a.png"), ContentType::kPng);
}

TEST(PackageWriter, FailsOnAPartWithoutContentAndOnTwoOfOneName)
{
    Budget budget;
    CQevPackage hollow(budget);
    hollow.AddPart(u"/a.png", ContentType::kPng);
    EXPECT_EQ(ErrorOf([&] { hollow.SavePackage(); }), ErrWrite);

    // AddPart accepts the second part of the same name, and the clash is reported only on saving.
    CQevPackage twins(budget);
    twins.AddPart(u"/a.png", ContentType::kPng).TakePayload({1});
    twins.AddPart(u"/a.png", ContentType::kPng).TakePayload({2});
    EXPECT_EQ(ErrorOf([&] { twins.SavePackage(); }), ErrWrite);
}

} // namespace
} // namespace zk::test
