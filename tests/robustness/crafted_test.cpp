/*
 * Puts documents that nest or repeat a little content thousands of times through the filter, and
 * checks which result code comes back. `Nest` and `Repeat` make the bodies, `Docx` packs them, and
 * RunImport and RunExport convert them. Deep nesting has to survive a whole round trip, while one
 * stored thing that would be multiplied beyond measure has to end in ErrOutOfMemory. What decides
 * is the product of size and number of uses, so a change to either can turn a case into its
 * opposite.
 */
#include "support/drawings.h"
#include "support/export.h"
#include "support/pictures.h"
#include "support/storages.h"
#include "support/vml.h"

#include <gtest/gtest.h>

#include <pthread.h>

namespace zk::test {
namespace {

std::string Repeat(std::string_view text, std::size_t count)
{
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

/// `around` holds an asterisk, where the next level goes.
std::string Nest(std::string_view around, std::string_view innermost)
{
    // On the 1 MiB stack of `OnSmallStack`, 5000 levels leave about 209 bytes for each, so a
    // reader or writer that calls itself once per level would run out of stack.
    constexpr std::size_t kDepth = 5000;
    // Only the first asterisk counts, and there has to be one. Without it, `place + 1` would wrap
    // round to 0 and the whole text would be repeated on both sides. `<a>*</a>` around `x` gives
    // 5000 times `<a>`, then `x`, then 5000 times `</a>`.
    const std::size_t place = around.find('*');
    return Repeat(around.substr(0, place), kDepth).append(innermost) + Repeat(around.substr(place + 1), kDepth);
}

/// Runs the work on a stack of the size that a Windows host has.
template <class Work>
void OnSmallStack(Work work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 1 << 20);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create takes,
    // so the work has to travel through the context pointer.
    const auto run = [](void* context) -> void* {
        (*static_cast<Work*>(context))();
        return nullptr;
    };
    // The thread gets the address of the parameter `work`, which lives in this call's frame. The
    // join below keeps that frame in place until the thread has ended.
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(CraftedTest, DeepNestingNeedsNoDeepStack)
{
    const std::string run = RunXml("innermost");
    const std::string paragraph = ParagraphXml(run);
    const std::string box = "<w:pict><v:rect style='width:9pt;height:9pt'><v:textbox><w:txbxContent>*</w:txbxContent>"
                            "</v:textbox></v:rect></w:pict>";
    // The word `innermost` has to be in each body, as the search at the end looks for it. Where
    // the nest can hold a paragraph or a run, the word sits at its bottom. Nested properties, text
    // boxes and groups have no such place, so there the paragraph stands beside the nest.
    const std::string bodies[] = {
        Nest("<w:tbl><w:tr><w:tc>*<w:p/></w:tc></w:tr></w:tbl>", paragraph),
        Nest("<w:sdt><w:sdtContent>*</w:sdtContent></w:sdt>", paragraph),
        "<w:sdt><w:sdtPr>" + Nest("<w:rPr><w:rPrChange w:id='1' w:author='a'>*</w:rPrChange></w:rPr>", "") +
            "</w:sdtPr><w:sdtContent>" + paragraph + "</w:sdtContent></w:sdt>",
        Nest("<mc:AlternateContent><mc:Fallback>*</mc:Fallback></mc:AlternateContent>", paragraph),
        ParagraphXml(Nest("<w:hyperlink w:anchor='a'><w:fldSimple w:instr='IF'>*</w:fldSimple></w:hyperlink>", run)),
        paragraph + Nest("<w:p><w:r>" + box + "</w:r></w:p>", ""),
        paragraph + Between("<w:pict>" + Nest("<v:group>*</v:group>", "<v:rect/>") + "</w:pict>"),
        paragraph + Between(AnchoredDrawing("<wpg:wgp>" + Nest("<wpg:grpSp>*</wpg:grpSp>", "") + "</wpg:wgp>", "")),
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 150));
        OnSmallStack([&] {
            // The document is imported, exported and imported again, so both readers and both
            // writers meet the depth, or what is left of it. The assertion returns from this
            // lambda only, so the other bodies still run.
            const ExportResult exported = RunExport(RunImport(Docx(body).Build()).stream);
            ASSERT_EQ(exported.code, Success);
            EXPECT_NE(DecodeStream(RunImport(exported.package).stream).text.find(u"innermost"), std::u16string::npos);
        });
    }
}

TEST(CraftedTest, WhatIsStoredOnceIsNotCopiedWithoutEnd)
{
    // With a `large` of 1 MiB, 2000 copies would take about 2 GB, though the package stores it
    // once.
    constexpr std::size_t kUses = 2000;
    const std::string large(1 << 20, 'x');
    const std::string link = Repeat(ParagraphXml("<w:hyperlink r:id='link'>" + RunXml("a") + "</w:hyperlink>"), kUses);
    // Here the product comes from the blocks: 200 paragraphs of 19000 characters, all within one
    // control whose tag is 4 MiB long.
    const std::string longText = Repeat(TextParagraph(std::string(19000, 'a')), 200);
    const std::string box = AnchoredDrawing(TextBoxXml("a", Xfrm(0, 0, 900, 900)), "");
    // 1000 styles and 2000 text boxes make two million styles if each box were to carry the whole
    // list.
    std::string styles;
    for (int style = 0; style < 1000; ++style)
        styles += "<w:style w:styleId='" + std::to_string(style) + "'><w:name w:val='" + std::to_string(style) +
                  "'/></w:style>";

    // Each case multiplies one stored thing in a way of its own. The name is there to tell in a
    // failure which one it was.
    const std::pair<const char*, Docx> cases[] = {
        {"picture", Docx(Between(Repeat(InlineDrawing(PictureXml()), kUses))).Image("image", "a.png", ToBytes(large))},
        {"link target", Docx(link).RelateExternal("link", "hyperlink", "http://example.com/" + large)},
        {"link base", Docx(link)
                          .RelateExternal("link", "hyperlink", "page")
                          .ExtendedProperties("<HyperlinkBase>http://example.com/" + large + "/</HyperlinkBase>")},
        {"field in many blocks", Docx("<w:sdt><w:sdtPr><w:tag w:val='" + Repeat(large, 4) +
                                      "'/></w:sdtPr><w:sdtContent>" + longText + "</w:sdtContent></w:sdt>")},
        {"styles in text boxes", Docx(Between(Repeat(box, kUses))).Styles(styles)},
    };
    for (const auto& [name, docx] : cases)
        EXPECT_EQ(RunImport(docx.Build()).code, ErrOutOfMemory) << name;
}

TEST(CraftedTest, AnObjectShownManyTimesIsRewrittenOnceForEachSize)
{
    const ByteBlock storage =
        CompoundFile({{u"One", ByteBlock(4000, 1)}, {u"Two", ByteBlock(4000, 2)}, {u"Three", ByteBlock(4000, 3)}});
    // Every use points to the same relationship, and so to the one embedded storage. With
    // `atOneSize` all widths are 1000, otherwise they run from 1000 to 3999 for 3000 uses, so that
    // no two objects are alike in size.
    const auto document = [&](std::size_t uses, bool atOneSize) {
        std::string body;
        for (std::size_t use = 0; use < uses; ++use) {
            const std::string width = std::to_string(atOneSize ? 1000 : 1000 + use);
            body += "<w:p><w:r><w:object w:dxaOrig='" + width + "' w:dyaOrig='1000'>" +
                    VmlPicture("width:50pt;height:50pt", "id='s'") +
                    "<o:OLEObject r:id='ole' ShapeID='s'/></w:object></w:r></w:p>";
        }
        return WithImage(body)
            .Part("word/embeddings/o.bin", storage, "application/vnd.openxmlformats-officedocument.oleObject")
            .Relate("ole", "oleObject", "embeddings/o.bin")
            .Build();
    };

    const ImportResult imported = RunImport(document(3000, true));
    ASSERT_EQ(imported.code, Success);
    const DecodedStream stream = DecodeStream(imported.stream);
    // The objects are counted over all blocks, since the checks inside the loops would also pass
    // if there were none.
    std::size_t objects = 0;
    for (const auto& block : stream.blocks) {
        for (const InlineObject& object : block.objects) {
            EXPECT_EQ(object.head.kind, ObjectKind::kOle);
            EXPECT_GT(object.data.Bytes().size(), storage.size()); // The picture was put into its cache.
            ++objects;
        }
    }
    EXPECT_EQ(objects, 3000u);

    // Each size takes a storage of its own.
    EXPECT_EQ(RunImport(document(3000, false)).code, ErrOutOfMemory);
}

TEST(CraftedTest, AHeaderIsNotWrittenWithoutEnd)
{
    // The two ids take turns, so no section names the same header as the one before it. 2000
    // repeats make 4000 sections, and a header of 60000 characters written for each would come to
    // 240 million characters.
    std::string sections;
    for (const std::string id : {"one", "other"})
        sections += ParagraphXml("", "<w:sectPr><w:headerReference w:type='default' r:id='" + id + "'/></w:sectPr>");
    const std::string header = TextParagraph(std::string(60000, 'a'));
    const ImportResult imported =
        RunImport(Docx(Repeat(sections, 2000)).Header("one", header).Header("other", header).Build());
    ASSERT_EQ(imported.code, Success);
    EXPECT_EQ(RunExport(imported.stream).code, ErrOutOfMemory);
}

TEST(CraftedTest, RangesOfAStreamDoNotCopyOneNameWithoutEnd)
{
    // Both lists of ranges are members of the same type, so a pointer to member lets one body test
    // each in turn.
    for (const auto ranges : {&HostBlock::editableRanges, &HostBlock::permissionRanges}) {
        StreamBuilder stream;
        HostBlock& block = stream.AddBlock(u"text");
        // The block keeps the name of 70000 characters once, and 5000 ranges refer to it by its
        // index. Written out for each range, it would come to 350 million characters.
        const auto name = Narrow<std::uint16_t>(block.strings.FindOrAdd(std::u16string(70000, u'x')));
        (block.*ranges).assign(5000, MakeRange(RangeKind::kPermission, 0, 4, name));
        EXPECT_EQ(RunExport(stream.Build()).code, ErrOutOfMemory);
    }
}

TEST(CraftedTest, ALogoOnEveryPageIsNoAttack)
{
    // The counterpart to the cases above: a small picture with many uses has to pass, so a
    // stricter limit on repetition would show here.
    const ByteBlock logo = Png({300, 300}, ByteBlock(300, 0x80));
    const XmlPackage package =
        RoundTrip(Docx(Repeat(Between(InlineDrawing(PictureXml())), 500)).Image("image", "logo.png", logo));
    const std::vector<std::string> pictures = package.Names("word/media/");
    // The export writes an entry for each use. The count is asserted first because `back()` needs
    // a list that is not empty.
    ASSERT_EQ(pictures.size(), 500u);
    EXPECT_EQ(package.Bytes(pictures.back()), logo);
}

} // namespace
} // namespace zk::test
