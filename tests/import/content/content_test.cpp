// What becomes of the content of paragraphs and runs, and of the marks that end them.
#include "support/fields.h"
#include "support/import.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

struct TextCase {
    std::string xml;
    // Holds the expected text without the paragraph's closing mark in the first two tests, which
    // append it themselves, but with all marks in ParagraphsGetTheirMarks.
    std::u16string text;
};

const std::string kHidden = RunXml("hidden", "<w:vanish/>");

TEST(Content, RunContentBecomesTheHostsCharacters)
{
    // A break of unknown type gives nothing, so five breaks yield four characters. The line feed
    // inside w:t is dropped, since \n would read as a paragraph mark. Capitals reach é and ж but
    // leave the letter outside the basic plane as it is. A symbol in the private range loses its
    // 0xF000, so F0E0 becomes U+00E0, while a surrogate, a control character or a symbol without a
    // font is skipped.
    const TextCase cases[] = {
        {"<w:t>a</w:t><w:tab/><w:cr/><w:noBreakHyphen/><w:softHyphen/>", u"a\t\v-\x1F"},
        {"<w:br/><w:br w:type='textWrapping'/><w:br w:type='page'/><w:br w:type='column'/><w:br w:type='x'/>",
         u"\v\v\f\x0E"},
        {"<w:t>a&#10;b😀</w:t>", u"ab😀"},
        {"<w:rPr><w:caps/></w:rPr><w:t>aé𐐨ж</w:t>", u"AÉ𐐨Ж"},
        {"<w:sym w:font='Wingdings' w:char='F0E0'/><w:sym w:font='Arial' w:char='41'/>", u"àA"},
        {"<w:t>a</w:t><w:sym w:font='Arial' w:char='D800'/><w:sym w:font='Arial' w:char='0001'/><w:sym w:char='41'/>",
         u"a"},
        {"<w:t>a</w:t><w:delText>b</w:delText><w:footnoteReference w:id='1'/>", u"a"},
    };
    for (const auto& [xml, text] : cases)
        EXPECT_EQ(ImportBody(ParagraphXml("<w:r>" + xml + "</w:r>")).text, text + u"\n") << xml;
}

TEST(Content, ContainersOfRunsAreOpenedOrSkipped)
{
    const std::string run = RunXml("x");
    // In a w:sdt only the run inside w:sdtContent counts, and runs in w:ins or w:moveTo are left
    // out. Direction containers turn into an opening mark and U+202C, nested ones into a pair
    // each. A w:bdo without a value counts as left to right, but a w:dir with an unknown value
    // adds no marks at all.
    const TextCase cases[] = {
        {"<w:smartTag><w:smartTagPr/>" + run + "<w:customXml>" + run + "</w:customXml></w:smartTag>", u"xx"},
        {"<w:sdt><w:sdtPr/>" + run + "<w:sdtContent>" + run + "</w:sdtContent></w:sdt>", u"x"},
        {"<w:ins>" + run + "</w:ins><w:moveTo>" + run + "</w:moveTo><w:subDoc/>" + run, u"x"},
        {"<w:bdo w:val='rtl'>" + run + "</w:bdo><w:bdo>" + run + "</w:bdo>", u"\u202Ex\u202C\u202Dx\u202C"},
        {"<w:dir w:val='rtl'><w:dir w:val='ltr'>" + run + "</w:dir></w:dir>", u"\u202B\u202Ax\u202C\u202C"},
        {"<w:dir w:val='up'>" + run + "</w:dir>", u"x"},
    };
    for (const auto& [xml, text] : cases)
        EXPECT_EQ(ImportBody(ParagraphXml(xml)).text, text + u"\n") << xml;
}

TEST(Content, ParagraphsGetTheirMarks)
{
    const std::string a = TextParagraph("a");
    // The text after the last mark is a paragraph too, so a final empty w:p adds no mark: "a"
    // alone and "a" with one empty paragraph behind it come out the same. A paragraph holding only
    // hidden text goes together with its mark, but keeps the mark if anything visible is left.
    // Block-level w:altChunk and w:ins are skipped, and a second w:body is not read.
    const TextCase cases[] = {
        {"", u""},
        {"<w:p/>", u""},
        {a, u"a\n"},
        {a + "<w:p/>", u"a\n"},
        {a + "<w:p/><w:p/>", u"a\n\n"},
        {ParagraphXml(kHidden) + a, u"a\n"},
        {a + ParagraphXml(kHidden), u"a\n"},
        {ParagraphXml(RunXml("a") + kHidden) + a, u"a\na\n"},
        {"<w:customXml><w:sdt><w:sdtContent>" + a + "<w:p/></w:sdtContent></w:sdt></w:customXml>", u"a\n"},
        {"<w:altChunk>" + a + "</w:altChunk><w:ins>" + a + "</w:ins>", u""},
        {a + "</w:body><w:body>" + a, u"a\n"},
    };
    for (const auto& [xml, text] : cases) {
        const DecodedStream stream = ImportBody(xml);
        EXPECT_EQ(stream.text, text) << xml;
        // The last paragraph has no mark, hence the one extra. Even an empty body yields one
        // paragraph and at least one run.
        EXPECT_EQ(stream.paragraphs.size(), static_cast<std::size_t>(std::ranges::count(text, u'\n')) + 1) << xml;
        EXPECT_FALSE(stream.runs.empty()) << xml;
    }
}

TEST(Content, EachRunStartsFromTheParagraphAndTheMarkHasItsOwnFormat)
{
    const DecodedStream stream =
        ImportBody(ParagraphXml(RunXml("a", "<w:b/>") + RunXml("b") + RunXml("c"), "<w:rPr><w:i/></w:rPr>") +
                   ParagraphXml(RunXml("d", "<w:b/>")));
    // The b and c merge because their formats are equal; a stays apart since its bold does not
    // carry over. The marks are runs of their own: the first is italic through the w:rPr of its
    // paragraph, and the last has the font of the plain "bc" rather than that of the bold d before
    // it.
    EXPECT_THAT(TextsOf(stream.blocks[0], stream.blocks[0].runs), ElementsAre(u"a", u"bc", u"\n", u"d", u"\n"));
    EXPECT_EQ(stream.runs[2].format.italic, 1);
    EXPECT_EQ(stream.runs[4].font, stream.runs[1].font);
}

TEST(Content, TheAddedFinalParagraphHasNoBorderOrShading)
{
    const DecodedStream stream = ImportBody(TextParagraph(
        "a", "<w:pBdr><w:top w:val='double' w:sz='24' w:space='4'/></w:pBdr><w:shd w:val='clear' w:fill='00FF00'/>"
             "<w:ind w:start='300'/>"));
    ASSERT_EQ(stream.paragraphs.size(), 2u);
    EXPECT_EQ(stream.paragraphs[0].label.shadingColor, 0x00FF00u);
    // This paragraph comes from no w:p. It takes over the indent of the one before it, 300, but
    // neither its green shading nor its double border.
    const DecodedParagraph& last = stream.paragraphs[1];
    EXPECT_EQ(last.leftIndent, 300);
    EXPECT_EQ(last.borderFlags.ToWord(), 0x0220);
    EXPECT_EQ(last.borderWidth, 15);
    EXPECT_EQ(last.label.shadingColor, kHostNoColor);
}

TEST(Content, OnlyAPlainBackgroundBecomesThePageColor)
{
    // The file writes RRGGBB and the host keeps red in the low byte, so FF0000 becomes 0x0000FF. A
    // theme colour beside it changes nothing, but a drawing inside the element or the value auto
    // means no page colour.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"<w:background w:color='FF0000'/>", 0x0000FF},
        {"<w:background w:color='FF0000' w:themeColor='accent1'/>", 0x0000FF},
        {"<w:background w:color='FF0000'><v:background/></w:background>", QZ_PAGE_COLOR_NONE},
        {"<w:background w:color='auto'/>", QZ_PAGE_COLOR_NONE},
    };
    // The unary plus makes a plain value of the member, so that the macro binds no reference to
    // the field itself.
    for (const auto& [xml, color] : cases)
        EXPECT_EQ(+RunImport(Docx().BeforeBody(xml).Build()).settings.pageColor, color) << xml;
}

TEST(Content, PermissionsNeedAnEditorOrEveryone)
{
    const auto range = [](int id, const std::string& attributes) {
        const std::string number = "w:id='" + std::to_string(id) + "' ";
        return "<w:permStart " + number + attributes + "/>" + RunXml("xx") + "<w:permEnd " + number + "/>";
    };
    // The ranges cover two characters each, at 0, 2, 4, 6 and 8. The third names a group other
    // than everyone, the fourth names nobody, and the fifth is limited to table columns, so only
    // the first two arrive. An empty name stands for everyone.
    const DecodedStream stream =
        ImportBody(ParagraphXml(range(1, "w:ed='ann'") + range(2, "w:edGrp='everyone'") + range(3, "w:edGrp='owners'") +
                                range(4, "") + range(5, "w:ed='bob' w:colFirst='1' w:colLast='3'")));

    const HostBlock& block = stream.blocks[0];
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::u16string_view>> found;
    for (const EditableRange& permission : block.permissionRanges)
        found.emplace_back(permission.start, permission.end, block.strings.GetAt(permission.name));
    EXPECT_THAT(found, ElementsAre(std::tuple(0u, 2u, u"ann"), std::tuple(2u, 4u, u"")));
}

TEST(Content, AFieldThatTakesNoCharactersCoversASpaceWhereAnEdgeFollowsIt)
{
    // An edge placed behind such a field would share its position, which stands for the place in front of it.
    const std::string box = FieldXml("FORMCHECKBOX", "", "<w:checkBox/>");
    const std::string x = RunXml("x");
    const auto permission = [](int id, const std::string& content) {
        const std::string number = "w:id='" + std::to_string(id) + "'";
        return "<w:permStart " + number + " w:edGrp='everyone'/>" + content + "<w:permEnd " + number + "/>";
    };
    const std::string start = "<w:permStart w:id='1' w:edGrp='everyone'/>";
    const std::string end = "<w:permEnd w:id='1'/>";
    struct Case {
        std::string content;
        std::u16string text;
        // Starts and ends in turn, flattened, so {1, 2, 2, 3} means the ranges 1 to 2 and 2 to 3.
        std::vector<std::uint32_t> permissions;
        std::vector<std::uint32_t> bookmarks;
    };
    // In the first case a is at 0 and the checkbox takes no character, so both edges would fall on
    // 1 and the range would be empty. The space at 1 moves the end to 2. A field whose result has
    // text, such as "t", needs no space. In the third case the edge that follows the field is a
    // start, and it moves to 2 in the same way. A range that stays empty, as in front of the
    // field, does not arrive.
    const Case cases[] = {
        {permission(1, box), u"a b", {1, 2}, {}},
        {permission(1, x + box), u"ax b", {1, 3}, {}},
        {box + permission(1, x), u"a xb", {2, 3}, {}},
        {permission(1, box) + permission(2, box), u"a  b", {1, 2, 2, 3}, {}},
        {permission(1, FieldXml("FORMTEXT", "", "<w:textInput/>")), u"a b", {1, 2}, {}},
        {permission(1, FieldXml("DATE")), u"a b", {1, 2}, {}},
        {permission(1, FieldXml("FORMTEXT", RunXml("t"), "<w:textInput/>")), u"atb", {1, 2}, {}},
        {BookmarkXml(1, "m", x + box), u"ax b", {}, {1, 3}},
        {box + BookmarkXml(1, "m", x), u"a xb", {}, {2, 3}},
        // Edges in front of the field, and a bookmark's marker, which is no field.
        {start + end + box, u"ab", {}, {}},
        {permission(1, BookmarkXml(5, "mark")), u"ab", {}, {}},
        // An edge that does not reach the host: a second start of a permission.
        {permission(1, x) + box + start + end, u"axb", {1, 2}, {}},
        // A range that begins inside the field, after its begin, does not take it in.
        {FieldChar("begin") + InstrText("DATE") + FieldChar("separate") + start + FieldChar("end") + end,
         u"ab",
         {},
         {}},
        {start + FieldChar("begin") + InstrText("DATE") + FieldChar("separate") + end + FieldChar("end"),
         u"ab",
         {},
         {}},
        {FieldChar("begin") + InstrText("DATE") + FieldChar("separate") + "<w:bookmarkStart w:id='1' w:name='m'/>" +
             FieldChar("end") + x + "<w:bookmarkEnd w:id='1'/>",
         u"axb",
         {},
         {1, 2}},
    };
    for (const auto& [content, text, permissions, bookmarks] : cases) {
        const DecodedStream stream = ImportBody(ParagraphXml(RunXml("a") + content + RunXml("b")));
        const HostBlock& block = stream.blocks[0];
        EXPECT_EQ(block.text, text + u'\n') << content;
        std::vector<std::uint32_t> found;
        for (const EditableRange& range : block.permissionRanges)
            found.insert(found.end(), {range.start, range.end});
        EXPECT_EQ(found, permissions) << content;
        found.clear();
        // Bookmarks belong to the document's data, whereas permissions are kept with the block,
        // though both use EditableRange.
        for (const EditableRange& range : stream.docData.ranges)
            found.insert(found.end(), {range.start, range.end});
        EXPECT_EQ(found, bookmarks) << content;
    }
}

} // namespace
} // namespace zk::test
