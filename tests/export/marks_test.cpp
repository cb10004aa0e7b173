/*
 * Checks where the start and end marks of bookmarks and permissions are written among text, form
 * fields and table rows, and which ids and names they get. Ranges are put into a host stream
 * through MakeRanges, or written as XML into a docx that makes one or more trips through import
 * and export. Marks then flattens the document into a short string, so that one comparison covers
 * order and nesting. Names, editors and columns do not show in that string and are looked up
 * separately.
 */
#include "core/fields/form_field_data.h"
#include "package/xml/names.h"
#include "support/export.h"
#include "support/fields.h"
#include "support/table_xml.h"

#include <gtest/gtest.h>

#include <functional>

namespace zk::test {
namespace {

using Texts = std::vector<std::string>;

// Offsets count characters from 0 and the end is exclusive: {1, 5} over "abcdef" covers "bcde".
// They count from the start of the block for ranges of a block, and from the start of the text for
// those in docData.
struct Range {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::u16string name;
};

// The records hold no names, only 16-bit indexes into the given list. So names must be the list of
// the same block or document that receives the records; with another list the indexes would point
// at the wrong names.
std::vector<EditableRange> MakeRanges(RangeKind kind, StringList& names, const std::vector<Range>& ranges)
{
    std::vector<EditableRange> records;
    for (const auto& [start, end, name] : ranges)
        records.push_back(MakeRange(kind, start, end, Narrow<std::uint16_t>(names.FindOrAdd(name))));
    return records;
}

/// The text, with "(id" and "id)" for the marks, "{", "|" and "}" for the marks of fields, and "<" and ">" around each
/// row.
void AppendMarks(std::u16string& out, XmlElement element)
{
    const NameToken name = element.Name();
    // Elements without an id give an empty string here, which is harmless as only the marks of
    // ranges use it.
    const std::u16string id(element.FindAttribute(w::id).value_or(u""));
    if (name == w::bookmarkStart || name == w::permStart)
        out += u"(" + id;
    else if (name == w::bookmarkEnd || name == w::permEnd)
        out += id + u")";
    else if (name == w::t)
        out += element.Text();
    else if (name == w::fldChar)
        out += element.FindAttribute(w::fldCharType) == u"begin" ? u"{"
               : element.FindAttribute(w::fldCharType) == u"end" ? u"}"
                                                                 : u"|";
    // The signs of a row are added on either side of the recursion, so a mark inside a cell shows
    // between them, and a mark that stands behind the row shows after ">".
    out += name == w::tr ? u"<" : u"";
    for (const XmlElement child : element.Children())
        AppendMarks(out, child);
    out += name == w::tr ? u">" : u"";
}

std::string Marks(const Xml& document)
{
    std::u16string out;
    AppendMarks(out, document.Root());
    return ToUtf8(out);
}

/// Of the rows "ab" and "cd", with these permissions.
Xml ExportTable(const std::vector<Range>& permissions, const std::vector<Range>& bookmarks = {})
{
    // The letters stand at the even offsets: s 0, a 2, b 4, c 6, d 8, e 10, each but the last with
    // its paragraph break behind it. The ranges passed in count by these offsets.
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"s\na\nb\nc\nd\ne");
    // The one cell format that the cells below refer to as 1.
    block.cellFormats.emplace_back();
    HostTableRecord& table = block.tables.emplace_back(HostTableRecord{2, 2, {}});
    for (std::uint16_t index = 0; index < 4; ++index) {
        HostTableCell& cell = table.cells.emplace_back();
        // Cells count characters from 1 and include their last one. Cell 0 takes 3 to 4, which is
        // "a" at offset 2 and its break at offset 3; cell 3 takes 9 to 10, "d" and its break.
        cell.first = Narrow<std::uint16_t>(3 + 2 * index);
        cell.last = Narrow<std::uint16_t>(4 + 2 * index);
        // Column 0 begins at 0 and column 1 at 1000, the same in both rows.
        cell.x = Narrow<std::int16_t>(index % 2 * 1000);
        cell.width = 1000;
        cell.format = 1;
    }
    // Both kinds of range share the strings of the block, so an equal name has one index for both.
    block.permissionRanges = MakeRanges(RangeKind::kPermission, block.strings, permissions);
    block.editableRanges = MakeRanges(RangeKind::kBookmark, block.strings, bookmarks);
    return Export(stream).Document();
}

TEST(BookmarkExport, MarksStandInTheOrderOfTheText)
{
    // Ids follow the order of the records and not of the text. At one place the longer range opens
    // first, and of two equal ranges the first opens first and closes last. Ranges that overlap
    // are not split. In the last case "(11)" is range 1 opening and closing with nothing between:
    // it comes after the end of range 2 and inside range 3, whose huge end is cut to the end of
    // the text.
    const std::pair<std::vector<Range>, std::string> cases[] = {
        {{{1, 5, u"a"}, {2, 3, u"b"}}, "a(1b(2c2)de1)f"},
        {{{1, 2, u"a"}, {1, 4, u"b"}, {1, 4, u"c"}}, "a(2(3(1b1)cd3)2)ef"},
        {{{2, 5, u"a"}, {1, 3, u"b"}}, "a(2b(1c2)de1)f"},
        {{{2, 2, u"a"}, {0, 2, u"b"}, {2, 0xFFFFFFFF, u"c"}}, "(2ab2)(3(11)cdef3)"},
    };
    for (const auto& [ranges, marks] : cases) {
        StreamBuilder stream;
        stream.AddBlock(u"abcdef");
        stream.docData.ranges = MakeRanges(RangeKind::kBookmark, stream.docData.strings, ranges);
        EXPECT_EQ(Marks(Export(stream).Document()), marks);
    }
}

TEST(BookmarkExport, NamesAndIdsAreUnique)
{
    // The permission takes id 1 and the bookmarks go on from 2, as the two kinds share one row of
    // ids. A repeated or empty name gets a prefix with a running number, while a permission
    // without a name is for everyone.
    const Xml document = ExportTable({{0, 1, u""}}, {{0, 1, u"n"}, {0, 1, u"n"}, {0, 1, u""}});
    EXPECT_EQ(document.Values("//w:bookmarkStart/@w:name"), (Texts{"n", "qzbm_1_n", "qzbm_2_"}));
    EXPECT_EQ(document.Markup("//w:permStart"), "<w:permStart w:id='1' w:edGrp='everyone'/>");
    EXPECT_EQ(document.Values("//w:bookmarkStart/@w:id"), (Texts{"2", "3", "4"}));
}

TEST(BookmarkExport, NamesAreUniqueAsTheyAreWritten)
{
    // A stream may hold what XML cannot carry: two names that differ only in that would come out as one.
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"abcdef");
    block.editableRanges =
        MakeRanges(RangeKind::kBookmark, block.strings, {{0, 1, u"n\x01"}, {0, 1, u"n\x02"}, {0, 1, u"\xFFFE"}});
    // Ties a run to a new field by their common id. The id is the size of the list plus one, so it
    // must be taken before the field is added. A bookmark field covers one character, a kept field
    // none.
    const auto addField = [&block](std::uint16_t position, FieldKind kind, std::u16string data) {
        const auto id = Narrow<std::uint16_t>(block.fields.size() + 1);
        HostRun& run = SplitRun(block, position, kind == FieldKind::kBookmark ? 1 : 0);
        run.fieldId = id;
        run.fieldKind = kind;
        block.fields.push_back({id, kind, 0, std::move(data)});
    };
    // The length is given because the data holds a null, at which a plain literal would end. The
    // name is "n" once more after the character that XML cannot carry is gone.
    addField(2, FieldKind::kBookmark, std::u16string(u"n\xFFFF\0", 3));
    std::uint16_t position = 3;
    for (const std::u16string name : {u"f\x01", u"f\x02", u"f\x01", u"\x02"}) {
        // Twelve letters and the null behind them make 13; without the length the null would be
        // lost and the form data would follow the code directly.
        std::u16string data(u"FORMCHECKBOX\0", 13);
        AppendFormFieldData(data, FieldType::kFormCheckBox, {.name = name});
        // The fields are empty, so each gets a position of its own to keep them in order.
        addField(position++, FieldKind::kKept, data + u'\0');
    }

    const Xml document = Export(stream).Document();
    // Four bookmarks come from the ranges and the bookmark field, but only three from the four
    // check boxes: the third box has exactly the name of the first and shares its "f". The second
    // differs before writing, so it needs a name of its own.
    EXPECT_EQ(document.Values("//w:bookmarkStart/@w:name"),
              (Texts{"n", "qzbm_1_n", "qzbm_2_", "qzbm_3_n", "f", "qzbm_4_qzbm_4_f", "qzbm_5_qzbm_5_"}));
    // The bookmark "qzbm_4_qzbm_4_f" loses one prefix when it is read back and is then "qzbm_4_f",
    // the name of its field.
    EXPECT_EQ(document.Values("//w:ffData/w:name/@w:val"), (Texts{"f", "qzbm_4_f", "f", "qzbm_5_"}));
}

TEST(BookmarkExport, FormFieldNamesStayDistinctOverTrips)
{
    // Check boxes of these names behind bookmarks of those names. A field reads back under the name written for it,
    // and its bookmark without the made-up prefix, so the two must agree, and the next trip must write them again.
    struct Case {
        std::vector<Range> bookmarks;
        // Names of empty check boxes, placed from offset 5 on. No bookmark of the cases ends
        // behind that.
        std::vector<std::u16string> fields;
        Texts bookmarkNames;
        Texts fieldNames;
    };
    const std::string longName(60, 'a');
    // The prefix has 7 characters, so 58 of the 60 letters are left to reach 65. The bookmark puts
    // the same prefix in front once more and has 72.
    const std::string madeUpLongName = "qzbm_1_" + longName.substr(0, 58);
    const Case cases[] = {
        {{}, {u"a\x01", u"a"}, {"a", "qzbm_1_qzbm_1_a"}, {"a", "qzbm_1_a"}},
        // A field goes by the name of a bookmark of its name only where that reads back as it is written.
        {{{0, 1, u"a"}, {2, 3, u"a\x01"}, {3, 4, u"\x02"}},
         {u"a\x01", u"a", u"\x02"},
         {"a", "qzbm_1_a", "qzbm_2_", "qzbm_3_qzbm_3_a", "qzbm_4_qzbm_4_"},
         {"qzbm_3_a", "a", "qzbm_4_"}},
        {{{4, 5, u"qzbm_1_a"}}, {u"qzbm_1_a"}, {"qzbm_1_qzbm_1_a", "qzbm_2_qzbm_1_a"}, {"qzbm_1_a"}},
        // A field's name has at most 65 characters, so a made-up one gives up the end of the name, and so does its
        // bookmark's.
        {{},
         {std::u16string(60, u'a') + u'\x01', std::u16string(60, u'a')},
         {longName, "qzbm_1_" + madeUpLongName},
         {longName, madeUpLongName}},
    };
    for (const auto& [bookmarks, fields, bookmarkNames, fieldNames] : cases) {
        StreamBuilder stream;
        HostBlock& block = stream.AddBlock(u"abcdef");
        block.editableRanges = MakeRanges(RangeKind::kBookmark, block.strings, bookmarks);
        std::uint16_t position = 5;
        for (const std::u16string& name : fields) {
            std::u16string data(u"FORMCHECKBOX\0", 13);
            AppendFormFieldData(data, FieldType::kFormCheckBox, {.name = name});
            // The run has to carry the id that its field is about to get, so both are taken before
            // the list grows.
            HostRun& run = SplitRun(block, position++, 0);
            run.fieldId = Narrow<std::uint16_t>(block.fields.size() + 1);
            run.fieldKind = FieldKind::kKept;
            block.fields.push_back({run.fieldId, FieldKind::kKept, 0, data + u'\0'});
        }

        ExportResult trip = RunExport(stream.Build());
        // Looks at the first export, then at the results of one and of two trips. The same names
        // are expected each time, so a prefix that grew or got lost on the way would show.
        for (int count = 1; count <= 3; ++count) {
            const Xml document = XmlPackage(trip.package).Document();
            EXPECT_EQ(document.Values("//w:bookmarkStart/@w:name"), bookmarkNames) << ToUtf8(fields[0]) << count;
            EXPECT_EQ(document.Values("//w:ffData/w:name/@w:val"), fieldNames) << ToUtf8(fields[0]) << count;
            trip.package = RoundTripBytes(trip.package);
        }
    }
}

TEST(BookmarkExport, AnEndBehindATableIsWrittenOutsideIt)
{
    // Offset 10 is the "e" behind the table, just after the break that closes the cell of "d".
    // Both ends belong there and not in the last cell, even for the range that starts in that
    // cell.
    const Xml document = ExportTable({}, {{0, 10, u"around"}, {8, 10, u"inside"}});
    EXPECT_EQ(Marks(document), "(1s<ab><c(2d>2)1)e");
    EXPECT_EQ(document.Count("//w:body/w:bookmarkEnd"), 2u);
}

TEST(MarkExport, ARangeThatEndsBeforeItStartsIsLeftOut)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"abc");
    // The reversed ranges take no ids either: Bob gets 1 and "b" gets 2, though a record that is
    // left out stands before each of them.
    block.editableRanges = MakeRanges(RangeKind::kBookmark, block.strings, {{2, 1, u"back"}, {1, 2, u"b"}});
    block.permissionRanges = MakeRanges(RangeKind::kPermission, block.strings, {{3, 0, u"Ann"}, {0, 3, u"Bob"}});
    stream.docData.ranges = MakeRanges(RangeKind::kBookmark, stream.docData.strings, {{1, 0, u"doc"}});
    const Xml document = Export(stream).Document();
    EXPECT_EQ(Marks(document), "(1a(2b2)c1)");
    EXPECT_EQ(document.Values("//w:bookmarkStart/@w:name"), Texts{"b"});
    EXPECT_EQ(document.Values("//w:permStart/@w:ed"), Texts{"Bob"});
}

TEST(MarkExport, ANameThatTheBlockLacksIsNoName)
{
    StreamBuilder stream;
    HostBlock& block = stream.AddBlock(u"abc");
    block.strings.FindOrAdd(u"Ann");
    // Only one name was added, so index 2 leads to none. The ranges are still written: the
    // bookmark gets a made-up name and the permission is for everyone.
    block.editableRanges = {MakeRange(RangeKind::kBookmark, 1, 2, 2)};
    block.permissionRanges = {MakeRange(RangeKind::kPermission, 1, 2, 2)};
    const Xml document = Export(stream).Document();
    EXPECT_EQ(Marks(document), "a(2(1b2)1)c");
    EXPECT_EQ(document.Markup("//w:bookmarkStart"), "<w:bookmarkStart w:id='2' w:name='qzbm_1_'/>");
    EXPECT_EQ(document.Markup("//w:permStart"), "<w:permStart w:id='1' w:edGrp='everyone'/>");
}

// Offsets start again in each block. Ann's pieces run to the end of one block and go on at 0 in
// the next, and so become one range. Each block has its own strings, and in the second Bob is
// added before Ann, so the pieces have to be matched by name and not by index.
TEST(PermissionExport, PiecesOfOneEditorAreJoinedAcrossBlocks)
{
    StreamBuilder stream;
    const auto addBlock = [&stream](std::u16string_view text, const std::vector<Range>& ranges) {
        HostBlock& block = stream.AddBlock(text);
        block.permissionRanges = MakeRanges(RangeKind::kPermission, block.strings, ranges);
    };
    addBlock(u"ab\n", {{1, 3, u"Ann"}});
    addBlock(u"cd\n", {{0, 1, u"Bob"}, {0, 3, u"Ann"}});
    addBlock(u"ef", {{0, 1, u"Ann"}});
    const XmlPackage package = Export(stream);
    EXPECT_EQ(Marks(package.Document()), "a(1b(2c2)de1)f");
    EXPECT_EQ(package.Document().Values("//w:permStart/@w:ed"), (Texts{"Ann", "Bob"}));
    // The permissions bring a protection into the settings, though the stream was given none here.
    EXPECT_TRUE(package.Part("word/settings.xml").Has("//w:documentProtection"));
}

TEST(PermissionExport, RangesOverCellsAreWrittenCellByCell)
{
    // The range covers the cells of b, c and d. Each becomes a permission of its own: the start
    // stands at the front of the row, the column attributes say which cell is meant, and the end
    // follows the row. So "(1ab>1)" covers only b, as its column is 1.
    const Xml cells = ExportTable({{4, 10, u"Ann"}});
    EXPECT_EQ(Marks(cells), "s<(1ab>1)<(2(3cd>2)3)e");
    EXPECT_EQ(cells.Values("//w:permStart/@w:colFirst"), (Texts{"1", "0", "1"}));
    EXPECT_EQ(cells.Values("//w:permStart/@w:colLast"), (Texts{"1", "0", "1"}));

    // Part of one cell, and a range that leaves the table, stay as they are.
    const Xml plain = ExportTable({{0, 1, u"Ann"}, {4, 5, u"Ann"}, {8, 11, u"Ann"}});
    EXPECT_EQ(Marks(plain), "(1s1)<a(2b2)><c(3d>e3)");
    EXPECT_FALSE(plain.Has("//w:permStart/@w:colFirst"));
}

TEST(MarkExport, RangesStandOutsideTheFieldsThatBeginWhereTheyEndOrStart)
{
    const std::string box = FieldXml("FORMCHECKBOX", "", "<w:checkBox/>");
    const std::string text = FieldXml("FORMTEXT", RunXml("t"), "<w:textInput/>");
    const std::string x = RunXml("x");
    const std::string y = RunXml("y");
    // The id serves as the editor too, so ranges side by side belong to different editors and are
    // not pieces of one.
    const auto permission = [](int id, const std::string& content) {
        const std::string number = "w:id='" + std::to_string(id) + "'";
        return "<w:permStart " + number + " w:ed='" + std::to_string(id) + "'/>" + content + "<w:permEnd " + number +
               "/>";
    };
    const auto namedBox = [](const std::string& name) {
        return FieldXml("FORMCHECKBOX", "", "<w:name w:val='" + name + "'/><w:checkBox/>");
    };
    // In the expected strings "{}" is a check box, which has no result, and "{|t}" a text field
    // with the result "t". Bookmarks that the names of boxes bring along are numbered after the
    // permissions, hence 3 and 4 in the case with A1 and A2.
    const std::pair<std::string, std::string> cases[] = {
        {permission(1, box) + x + permission(2, text), "(1{}1)x(2{|t}2)"},
        {permission(1, permission(2, box)), "(1(2{}2)1)"},
        {permission(1, x) + box + x + permission(2, y) + text, "(1x1){}x(2y2){|t}"},
        {BookmarkXml(1, "b", x) + box + x + BookmarkXml(2, "c", y) + text, "(1x1){}x(2y2){|t}"},
        {permission(1, box + x), "(1{}x1)"},
        {permission(1, text + x), "(1{|t}x1)"},
        {permission(1, x + text), "(1x{|t}1)"},
        // After the bookmark's marker the box covers a space in the host, which stays out of its code.
        {x + BookmarkXml(1, "b", box + y), "x(1{}y1)"},
        {x + BookmarkXml(1, "b", box), "x(1{}1)"},
        // A field that takes no characters stays on its side of every edge beside it.
        {permission(1, x + box), "(1x{}1)"},
        {box + permission(1, x), "{}(1x1)"},
        {x + permission(1, box) + permission(2, box), "x(1{}1)(2{}2)"},
        {x + permission(1, namedBox("A1")) + permission(2, namedBox("A2")), "x(1(3{}3)1)(2(4{}4)2)"},
        {BookmarkXml(1, "b", x + box), "(1x{}1)"},
        {box + BookmarkXml(1, "b", x), "{}(1x1)"},
        // The second box's bookmark cannot have a marker, and would become a range that begins before the first box.
        {x + namedBox("C1") + namedBox("C2"), "x(1{}1)(2{}2)"},
    };
    for (const auto& [content, marks] : cases) {
        ByteBlock trip = Docx(ParagraphXml(content)).Build();
        // Each trip starts from the result of the one before, so a mark that moves by one field
        // per trip is caught even if the first trip looks right.
        for (int count = 1; count <= 3; ++count) {
            trip = RoundTripBytes(trip);
            EXPECT_EQ(Marks(XmlPackage(trip).Document()), marks) << content << " after " << count;
        }
    }

    // The bookmark of a form field's name stays inside the permission. It only repeats the field's name, so the
    // second trip writes it as the first did.
    const std::string named = FieldXml("FORMTEXT", RunXml("t"), "<w:name w:val='T'/><w:textInput/>");
    const ByteBlock once = RoundTripBytes(Docx(ParagraphXml(x + permission(1, named))).Build());
    EXPECT_EQ(Marks(XmlPackage(once).Document()), "x(1(2{|t}2)1)");
    EXPECT_EQ(Marks(XmlPackage(RoundTripBytes(once)).Document()), "x(1(2{|t}2)1)");
}

TEST(MarkExport, SideBySideBoxesStayInTheirEditorsRanges)
{
    // Each row of a form has a box for Ann and one for Bob. Enough rows to fill several blocks.
    const auto permission = [](int id, const std::string& editor, const std::string& content) {
        // The calls below use twice the row, and one more for Bob, so no id occurs twice.
        const std::string number = "w:id='" + std::to_string(id) + "'";
        return "<w:permStart " + number + " w:ed='" + editor + "'/>" + content + "<w:permEnd " + number + "/>";
    };
    constexpr int kRows = 3000;
    const std::string box = FieldXml("FORMCHECKBOX", "", "<w:checkBox/>");
    std::string body;
    for (int row = 0; row < kRows; ++row)
        body += ParagraphXml(RunXml("Row " + std::to_string(row) + ": ") + permission(2 * row, "Ann", box) +
                             permission(2 * row + 1, "Bob", box));

    // Row texts and ids are left out, only editors and the edges of boxes count. A box that
    // slipped out of its range would read "[Ann]{}" instead of "[Ann{}]".
    std::string expected;
    for (int row = 0; row < kRows; ++row)
        expected += "[Ann{}][Bob{}]";
    ByteBlock trip = Docx(body).Build();
    for (int count = 1; count <= 2; ++count) {
        trip = RoundTripBytes(trip);
        std::string found;
        // A std::function rather than auto, because the lambda calls itself through the captured
        // reference.
        const std::function<void(XmlElement)> walk = [&found, &walk](XmlElement element) {
            if (element.Name() == w::permStart)
                found += "[" + ToUtf8(element.FindAttribute(w::ed).value_or(u""));
            else if (element.Name() == w::permEnd)
                found += "]";
            else if (element.Name() == w::fldChar && element.FindAttribute(w::fldCharType) != u"separate")
                found += element.FindAttribute(w::fldCharType) == u"begin" ? "{" : "}";
            for (const XmlElement child : element.Children())
                walk(child);
        };
        walk(XmlPackage(trip).Document().Root());
        EXPECT_EQ(found, expected) << "after " << count;
    }
}

TEST(MarkExport, MarksSurviveARoundTrip)
{
    // The start stands in the first cell but is meant for the second, by its columns 1 to 1. The
    // end is a child of the table, behind the row.
    const std::string table =
        "<w:tbl><w:tr><w:tc><w:p><w:permStart w:id='8' w:ed='Ann' w:colFirst='1' w:colLast='1'/>" + RunXml("c") +
        "</w:p></w:tc><w:tc>" + TextParagraph("d") + "</w:tc></w:tr><w:permEnd w:id='8'/></w:tbl>";
    const std::string forEveryone =
        "<w:permStart w:id='7' w:edGrp='everyone'/>" + RunXml("b") + "<w:permEnd w:id='7'/>";
    const Xml document = RoundTripBody(ParagraphXml(BookmarkXml(5, "n", RunXml("a")) + forEveryone) + table + "<w:p/>");
    // The ids 5, 7 and 8 of the input become 1, 2 and 3. The empty paragraph behind the table
    // leaves no sign in the string.
    EXPECT_EQ(Marks(document), "(1a1)(2b2)<(3cd>3)");
    EXPECT_EQ(document.Markup("//w:permStart"), "<w:permStart w:id='2' w:edGrp='everyone'/>"
                                                "<w:permStart w:id='3' w:ed='Ann' w:colFirst='1' w:colLast='1'/>");
}

TEST(MarkExport, APermissionForAColumnKeepsItsCellInEveryRowThatItReaches)
{
    const std::string start = "<w:permStart w:id='4' w:ed='Ann' w:colFirst='0' w:colLast='0'/>";
    const std::string end = "<w:permEnd w:id='4'/>";
    // A table of three rows with two cells each. The contents of the first cells of rows one and
    // three can be given, so that marks may stand in them, and so can what follows the last of
    // these rows.
    const auto table = [](const std::string& a, const std::string& e, const std::string& after) {
        const auto row = [](const std::string& first, const char* second) {
            return "<w:tr>" + CellXml(ParagraphXml(first)) + TextCell(second) + "</w:tr>";
        };
        return "<w:tbl>" + row(a, "b") + row(RunXml("c"), "d") + row(e, "f") + after + "</w:tbl>";
    };
    // One range over column 0 comes back as three, one for each row. It ends behind the last row
    // in the first case and inside the third row in the second, where the row "gh" after it must
    // stay free.
    const std::pair<std::string, std::string> cases[] = {
        {table(start + RunXml("a"), RunXml("e"), end), "<(1ab>1)<(2cd>2)<(3ef>3)"},
        {table(start + RunXml("a"), RunXml("e") + end, "<w:tr>" + TextCell("g") + TextCell("h") + "</w:tr>"),
         "<(1ab>1)<(2cd>2)<(3ef>3)<gh>"},
    };
    for (const auto& [input, marks] : cases) {
        const Xml document = RoundTripBody(input + "<w:p/>");
        // The ends of cell permissions stand behind their rows.
        EXPECT_EQ(Marks(document), marks);
        EXPECT_EQ(document.Values("//w:permStart/@w:colFirst"), (Texts{"0", "0", "0"}));
        EXPECT_EQ(document.Values("//w:permStart/@w:ed"), (Texts{"Ann", "Ann", "Ann"}));
    }
}

} // namespace
} // namespace zk::test
