// The XML that the host is given to keep with a shape or canvas.
#include "support/drawings.h"
#include "support/import.h"
#include "support/pictures.h"
#include "support/xml_query.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using testing::ElementsAre;

// Reads the head and then the XML that lies directly behind it, which is why dataOffset has to be
// 16. The checks are EXPECT because ASSERT cannot be used in a function that returns a value;
// after a mismatch the parse still runs and the test is marked as failed.
Xml StoredXml(const ObjectData& data)
{
    ByteReader in(data.Bytes());
    const auto head = in.Read<ControlHead>();
    EXPECT_EQ(head.version, 100u);
    EXPECT_EQ(head.dataOffset, 16u);
    // The stories of the shapes with text follow a zero byte.
    const ByteSpan control = in.Take(head.dataLength);
    // The cut at the first zero byte keeps the stories away from the XML parser. Without a zero
    // byte, find returns the end and the whole control is taken as XML.
    return Xml(control.first(static_cast<std::size_t>(std::ranges::find(control, 0) - control.begin())));
}

/// The texts of the stories behind a drawing's XML, in order; "-" for a place that has none.
std::vector<std::u16string> StoredTexts(const ObjectData& data)
{
    // Walks the same bytes as StoredXml but starts where that one stops, so the two must agree on
    // the zero byte as the border between XML and stories.
    ByteReader in(data.Bytes());
    // The argument is evaluated before Take runs, so the head has been read and the reader stands
    // at the data when the bytes are taken.
    const ByteSpan control = in.Take(in.Read<ControlHead>().dataLength);
    const auto end = std::ranges::find(control, 0);
    std::vector<std::u16string> texts;
    // No zero byte means no stories. The empty list returned here differs from a list that holds
    // one empty text.
    if (end == control.end())
        return texts;
    // The added 1 steps over the zero byte itself, so that the reader starts at the head of the
    // first story.
    ByteReader stories(control.subspan(static_cast<std::size_t>(end - control.begin()) + 1));
    while (!stories.AtEnd()) {
        // The length leaves out the head, as Take begins behind it. A length of 0 is a place
        // without a story and gives "-", while a story of one empty paragraph still has bytes and
        // decodes to an empty text.
        const ByteSpan story = stories.Take(stories.Read<ShapeTextHead>().length);
        texts.push_back(story.empty() ? u"-" : DecodeStream(story).text);
    }
    return texts;
}

// Takes the first object of the first block. Where the import produced none, at() throws and the
// test fails instead of reading beyond the vector.
Xml StoredXml(const DecodedStream& stream)
{
    const InlineObject& object = stream.blocks.at(0).objects.at(0);
    EXPECT_EQ(object.head.kind, ObjectKind::kDrawing);
    return StoredXml(object.data);
}

// The short way for tests that need neither a theme nor other parts: the content is wrapped in an
// inline drawing, imported as a body and its stored XML parsed.
Xml Stored(const std::string& content)
{
    return StoredXml(ImportBody(Between(InlineDrawing(content))));
}

// The two coordinates are judged one by one. The x lies far outside the range and falls back to 0,
// while -1 inch is read as -914400 EMU, 914400 to the inch. The shape sits in a canvas because a
// shape stored on its own has its offset written as 0, as the next test shows, and that would hide
// the result.
TEST(ShapeXml, AnOffsetBeyondTheRangeOfACoordinateDoesNotRead)
{
    const std::string far = "<a:xfrm><a:off x='10000000000000in' y='-1in'/></a:xfrm>";

    EXPECT_EQ(Stored("<wpc:wpc>" + ShapeXml(far) + "</wpc:wpc>").Markup("//a:off"), "<a:off x='0' y='-914400'/>");
}

TEST(ShapeXml, HoldsTheShapeInTheStrictNamespacesWithItsDefaultsFilledIn)
{
    // The input mixes values that read with values that do not. Among the latter are flipH="on", a
    // guide with an empty formula, 20 columns, the anchor "mid" and an inset of "x". Elements that
    // are not carried over, such as effectLst and spAutoFit, are there to be left out.
    const Xml xml = Stored(R"(<wps:wsp normalEastAsianFlow="1"><wps:cNvPr id="4" name="A &amp; B" descr="x"/>
        <wps:cNvSpPr><a:spLocks noTextEdit="1" noGrp="true" noRot="0"/></wps:cNvSpPr>
        <wps:spPr bwMode="auto"><a:xfrm rot="0" flipH="on" flipV="1"><a:off x="9" y="9"/><a:ext cx="5" cy="6"/></a:xfrm>
          <a:prstGeom prst="roundRect"><a:avLst><a:gd name="adj" fmla="val 5000"/><a:gd name="b" fmla=""/></a:avLst></a:prstGeom>
          <a:solidFill><a:srgbClr val="12ab34"><a:alpha val="0"/></a:srgbClr></a:solidFill>
          <a:ln><a:solidFill><a:prstClr val="red"/></a:solidFill><a:miter/><a:headEnd type="none"/><a:tailEnd type="oval"/></a:ln>
          <a:effectLst/></wps:spPr>
        <wps:txbx><w:txbxContent><w:p/></w:txbxContent></wps:txbx>
        <wps:bodyPr numCol="20" anchor="mid" lIns="-5" tIns="x" vert="vert270" upright="1"><a:spAutoFit/></wps:bodyPr></wps:wsp>)");

    // The root binds its prefixes to the strict namespaces, and the wps elements of the input come
    // out as wp elements. Queries on stored XML therefore say wp: whatever prefix the input had.
    EXPECT_EQ(xml.Root().Name().Namespace(), NamespaceId::kStrictW);
    EXPECT_EQ(xml.Root().ResolvePrefix(u"a"), NamespaceId::kStrictA);
    EXPECT_EQ(xml.Root().ResolvePrefix(u"wp"), NamespaceId::kStrictWp);
    // Values are normalised as well as completed: "true" becomes 1, a lock set to 0 is left out,
    // 12ab34 is written in capitals and the preset red becomes FF0000. The negative lIns is stored
    // as 0, whereas the unreadable tIns gets its default of 45720. The offset 9,9 becomes 0,0
    // while the extent stays. The txbx is empty because its story is kept behind the XML.
    EXPECT_EQ(
        xml.Markup("/w:document/*"),
        "<wp:wsp normalEastAsianFlow='1'><wp:cNvPr id='4' name='A & B'/>"
        "<wp:cNvSpPr><a:spLocks noGrp='1' noTextEdit='1'/></wp:cNvSpPr>"
        "<wp:spPr bwMode='auto'><a:xfrm rot='0' flipV='1'><a:off x='0' y='0'/><a:ext cx='5' cy='6'/></a:xfrm>"
        "<a:prstGeom prst='roundRect'><a:avLst><a:gd name='adj' fmla='val 5000'/></a:avLst></a:prstGeom>"
        "<a:solidFill><a:srgbClr val='12AB34'><a:alpha val='0'/></a:srgbClr></a:solidFill>"
        "<a:ln w='9525' cap='flat' cmpd='sng' algn='ctr'><a:solidFill><a:srgbClr val='FF0000'/></a:solidFill>"
        "<a:prstDash val='solid'/><a:miter lim='800000'/><a:tailEnd type='oval' w='med' len='med'/></a:ln></wp:spPr>"
        "<wp:txbx/><wp:bodyPr rot='0' spcFirstLastPara='0' vertOverflow='overflow' horzOverflow='overflow' "
        "vert='vert270' "
        "wrap='square' lIns='0' tIns='45720' rIns='91440' bIns='45720' numCol='1' spcCol='0' rtlCol='0' "
        "fromWordArt='0' anchor='t' anchorCtr='0' forceAA='0' upright='1' compatLnSpc='0'/></wp:wsp>");
}

TEST(ShapeXml, CustomGeometryIsKeptButForWhatIsIncomplete)
{
    // This geometry is expected back unchanged, so it has to be written just as Markup prints it:
    // single quotes, the stored order of elements and attributes, and the path's defaults spelled
    // out. An attribute left to its default here would come back added and break the comparison.
    const std::string lists =
        "<a:avLst/><a:gdLst><a:gd name='g' fmla='*/ w 1 2'/></a:gdLst>"
        "<a:ahLst><a:ahXY gdRefX='g' minX='0' maxX='w'><a:pos x='g' y='1'/></a:ahXY>"
        "<a:ahPolar gdRefAng='g' minAng='0' maxAng='cd2'><a:pos x='1' y='g'/></a:ahPolar></a:ahLst>"
        "<a:cxnLst><a:cxn ang='cd4'><a:pos x='1' y='2'/></a:cxn></a:cxnLst>"
        "<a:rect l='l' t='0' r='r' b='9'/>";
    const std::string complete =
        "<a:custGeom>" + lists +
        "<a:pathLst><a:path w='10' h='20' fill='none' stroke='0' extrusionOk='1'>"
        "<a:moveTo><a:pt x='1' y='2'/></a:moveTo><a:lnTo><a:pt x='g' y='-4'/></a:lnTo>"
        "<a:arcTo wR='1' hR='2' stAng='g' swAng='-5'/><a:quadBezTo><a:pt x='1' y='2'/><a:pt x='3' y='4'/></a:quadBezTo>"
        "<a:cubicBezTo><a:pt x='1' y='2'/><a:pt x='3' y='4'/><a:pt x='5' y='6'/></a:cubicBezTo><a:close/>"
        "</a:path></a:pathLst></a:custGeom>";
    // Input and expectation are the same string, so a list, handle or path command that is lost or
    // reordered on the way shows up here.
    EXPECT_EQ(Stored(ShapeXml(complete)).Markup("//a:custGeom"), complete);

    // Everything but the close command lacks something: the handle its position, the connection
    // site its angle, the rectangle three sides, the moveTo its point, the lnTo point its y, the
    // arc three of its four values and the cubic curve its third point. Such items are dropped
    // whole, but the lists that held them stay as empty elements and the path gets its defaults.
    EXPECT_EQ(Stored(ShapeXml("<a:custGeom><a:ahLst><a:ahXY/></a:ahLst><a:cxnLst><a:cxn><a:pos x='1' y='1'/></a:cxn>"
                              "</a:cxnLst><a:rect l='0'/><a:pathLst><a:path><a:moveTo/><a:lnTo><a:pt x='1'/></a:lnTo>"
                              "<a:arcTo wR='1'/><a:cubicBezTo><a:pt x='1' y='2'/><a:pt x='3' y='4'/></a:cubicBezTo>"
                              "<a:close/></a:path></a:pathLst></a:custGeom>"))
                  .Markup("//a:custGeom"),
              "<a:custGeom><a:ahLst/><a:cxnLst/><a:pathLst><a:path w='0' h='0' fill='norm' stroke='1' extrusionOk='1'>"
              "<a:close/></a:path></a:pathLst></a:custGeom>");
}

// A group outside a canvas is stored as one drawing object for each member, so the members must
// not share or overwrite each other's geometry.
TEST(ShapeXml, EachMemberOfAGroupKeepsItsOwnOutline)
{
    // The x of the first point equals the argument, which lets the check below tell which member
    // an outline belongs to.
    const auto outline = [](int x) {
        return Xfrm(x, 0, 5, 5) + "<a:custGeom><a:pathLst><a:path w='9' h='9'><a:moveTo><a:pt x='" + std::to_string(x) +
               "' y='0'/></a:moveTo><a:close/></a:path></a:pathLst></a:custGeom>";
    };
    // The group's own space and that of its members are both 20 by 20 from 0,0, so no scaling
    // takes place.
    const std::string group = "<wpg:wgp><wpg:grpSpPr><a:xfrm>" + OffsetAndExtent(0, 0, 20, 20) +
                              OffsetAndExtent(0, 0, 20, 20, true) + "</a:xfrm></wpg:grpSpPr>" + ShapeXml(outline(1)) +
                              ShapeXml(outline(2)) + "</wpg:wgp>";
    const auto stream = ImportBody(Between(InlineDrawing(group)));

    for (std::size_t member = 0; member < 2; ++member) {
        const InlineObject& object = stream.blocks.at(0).objects.at(member);
        ASSERT_EQ(object.head.kind, ObjectKind::kDrawing);
        ByteReader in(object.data.Bytes());
        const auto head = in.Read<ControlHead>();
        // The members have no text, so all the data is parsed without looking for a zero byte.
        // Member 0 was built with outline(1), hence the added 1.
        EXPECT_EQ(Xml(in.Take(head.dataLength)).Value("//a:moveTo/a:pt/@x"), std::to_string(member + 1));
    }
}

TEST(ShapeXml, StyleSuppliesWhatTheShapeLeavesOpen)
{
    // The style lists use the placeholder colour phClr, which is replaced by the colour given with
    // the reference to the style: accent2, FF0000, for the fill and 0000FF for the line. Where the
    // placeholder carries inv, the replacement is inverted, so FF0000 gives 00FFFF.
    const std::string theme =
        R"(<a:themeElements><a:clrScheme><a:accent2><a:srgbClr val="FF0000"/></a:accent2></a:clrScheme>
        <a:fmtScheme><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:gradFill><a:gsLst>
            <a:gs pos="0"><a:schemeClr val="phClr"/></a:gs>
            <a:gs pos="100000"><a:schemeClr val="phClr"><a:inv/></a:schemeClr></a:gs></a:gsLst></a:gradFill>
            <a:pattFill prst="dkDnDiag"><a:fgClr><a:schemeClr val="phClr"/></a:fgClr>
            <a:bgClr><a:schemeClr val="phClr"><a:inv/></a:schemeClr></a:bgClr></a:pattFill></a:fillStyleLst>
        <a:lnStyleLst><a:ln w="25400" cap="rnd"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst>
        </a:fmtScheme></a:themeElements>)";
    // Builds a shape whose line refers to line style 1 and whose fill refers to the style with the
    // given number. The properties are the shape's own and go before the style.
    const auto styled = [&](const std::string& properties, const std::string& fillIndex) {
        const std::string style = "<wps:style><a:lnRef idx='1'><a:srgbClr val='0000FF'/></a:lnRef><a:fillRef idx='" +
                                  fillIndex + "'><a:schemeClr val='accent2'/></a:fillRef></wps:style>";
        return StoredXml(Import(Docx(Between(InlineDrawing(ShapeXml(properties, style)))).Theme(theme)));
    };

    // The fill comes first in the XML and the line second, so FF0000 from the fill reference is
    // followed by 0000FF from the line reference.
    EXPECT_THAT(styled("", "1").Values("//a:srgbClr/@val"), ElementsAre("FF0000", "0000FF"));
    EXPECT_THAT(styled("", "2").Values("//a:gs/a:srgbClr/@val"), ElementsAre("FF0000", "00FFFF"));
    EXPECT_EQ(styled("", "3").Markup("//a:pattFill"),
              "<a:pattFill prst='dkDnDiag'><a:fgClr><a:srgbClr val='FF0000'/>"
              "</a:fgClr><a:bgClr><a:srgbClr val='00FFFF'/></a:bgClr></a:pattFill>");
    // The theme has three fill styles, so number 4 finds none. The shape then gets no fill element
    // at all, not even noFill, while the line is still completed.
    EXPECT_THAT(styled("", "4").Names("//wp:spPr/*"), ElementsAre("a:ln"));

    // The shape's noFill holds against the style, which leaves the line's blue as the one colour.
    // The line is merged attribute by attribute: the width 1 is its own, rnd comes from the style,
    // and sng and ctr are defaults.
    const Xml own = styled("<a:noFill/><a:ln w='1'/>", "1");
    EXPECT_THAT(own.Values("//a:srgbClr/@val"), ElementsAre("0000FF"));
    EXPECT_THAT(own.Values("//a:ln/@*"), ElementsAre("1", "rnd", "sng", "ctr"));
}

TEST(ShapeXml, FillIsKeptAsItWasReadButForAPictureAndALinesFill)
{
    const std::string red = "<a:srgbClr val='FF0000'/>";
    // A preset name that does not exist. What becomes of it depends on the place: a gradient stop
    // turns black, a pattern loses its bgClr, and a solid fill is stored without a colour.
    const std::string unknown = "<a:prstClr val='unheardOf'/>";
    // This gradient serves twice, as a shape's fill that keeps its stops and as a line's fill that
    // is reduced to their mean. The mean of 4472C4 and 0000FF is 2239E1, for example (0x44 + 0) /
    // 2 = 0x22 for red, and that of full and zero alpha is 50000. The percentages are stored as
    // thousandths: 100% as 100000, 7% as 7000.
    const std::string gradient =
        "<a:gradFill flip='x' rotWithShape='1'><a:gsLst><a:gs pos='0'><a:schemeClr val='accent1'/></a:gs>"
        "<a:gs pos='100%'><a:prstClr val='blue'><a:alpha val='0'/></a:prstClr></a:gs></a:gsLst>"
        "<a:lin ang='5400000' scaled='0'/><a:tileRect l='-5000' b='7%'/></a:gradFill>";
    // An empty stored string means that no element is expected. The line cases show two further
    // rules: a pattern comes to black whatever its foreground, and a line without a fill gets
    // noFill and no cap, cmpd or algn.
    const struct {
        std::string content;
        std::string stored;
    } cases[] = {
        {ShapeXml(gradient),
         "<a:gradFill flip='x' rotWithShape='1'><a:gsLst><a:gs pos='0'><a:srgbClr val='4472C4'/></a:gs>"
         "<a:gs pos='100000'><a:srgbClr val='0000FF'><a:alpha val='0'/></a:srgbClr></a:gs></a:gsLst>"
         "<a:lin ang='5400000' scaled='0'/><a:tileRect l='-5000' t='0' r='0' b='7000'/></a:gradFill>"},
        {ShapeXml("<a:gradFill><a:gsLst><a:gs>" + unknown +
                  "</a:gs></a:gsLst><a:path path='circle'><a:fillToRect "
                  "l='50000' t='50000' r='50000' b='50000'/></a:path></a:gradFill>"),
         "<a:gradFill><a:gsLst><a:gs><a:srgbClr val='000000'/></a:gs></a:gsLst><a:path path='circle'>"
         "<a:fillToRect l='50000' t='50000' r='50000' b='50000'/></a:path></a:gradFill>"},
        // A rectangle that lies wholly outside the shape is not stored.
        {ShapeXml("<a:gradFill><a:path><a:fillToRect l='-1' t='-2' r='-3'/></a:path><a:tileRect l='-1' t='-2' "
                  "r='-3' b='-4'/></a:gradFill>"),
         "<a:gradFill><a:path><a:fillToRect l='-1' t='-2' r='-3' b='0'/></a:path></a:gradFill>"},
        {ShapeXml("<a:pattFill prst='pct50'><a:fgClr><a:srgbClr val='00b050'/></a:fgClr><a:bgClr>" + unknown +
                  "</a:bgClr></a:pattFill>"),
         "<a:pattFill prst='pct50'><a:fgClr><a:srgbClr val='00B050'/></a:fgClr></a:pattFill>"},
        {ShapeXml("<a:blipFill><a:blip r:embed='image'/><a:stretch/></a:blipFill>"), ""},
        {ShapeXml("<a:solidFill>" + unknown + "</a:solidFill>"), "<a:solidFill/>"},
        {ShapeXml("<a:grpFill/>"), "<a:grpFill/>"},
        {"<wpc:wpc><wpc:bg><a:pattFill prst='dkVert'/></wpc:bg></wpc:wpc>",
         "<wp:bg><a:pattFill prst='dkVert'/></wp:bg>"},
        // A line's fill is reduced to one colour, and the line completed.
        {ShapeXml("<a:ln>" + gradient + "</a:ln>"),
         "<a:ln w='9525' cap='flat' cmpd='sng' algn='ctr'><a:solidFill><a:srgbClr val='2239E1'>"
         "<a:alpha val='50000'/></a:srgbClr></a:solidFill><a:prstDash val='solid'/><a:round/></a:ln>"},
        {ShapeXml("<a:ln><a:pattFill><a:fgClr>" + red + "</a:fgClr></a:pattFill></a:ln>"),
         "<a:ln w='9525' cap='flat' cmpd='sng' algn='ctr'><a:solidFill><a:srgbClr val='000000'/></a:solidFill>"
         "<a:prstDash val='solid'/><a:round/></a:ln>"},
        {ShapeXml("<a:ln/>"), "<a:ln w='9525'><a:noFill/><a:prstDash val='solid'/><a:round/></a:ln>"},
    };
    // Without this scheme the accent1 in the gradient would have no colour to resolve to, and the
    // expected 4472C4 and the mean derived from it would not come out.
    const std::string theme = "<a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='4472C4'/></a:accent1>"
                              "</a:clrScheme></a:themeElements>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const Xml xml = StoredXml(Import(Docx(Between(InlineDrawing(c.content))).Theme(theme)));
        // The canvas case holds no shape, so its background element is compared; the other cases
        // compare what lies inside spPr.
        EXPECT_EQ(xml.Markup(c.content.starts_with("<wpc:") ? "//wp:bg" : "//wp:spPr/*"), c.stored);
    }
}

// The search goes outward from the member. A group without a fill, or with grpFill itself, is
// passed over, a group with another fill ends the search, and if none is found the member is
// stored with noFill. A member with a fill of its own keeps it.
TEST(ShapeXml, AMemberFilledAsItsGroupTakesTheFillOfTheNearestGroupThatHasOne)
{
    const auto color = [](const std::string& rgb) {
        return "<a:solidFill><a:srgbClr val='" + rgb + "'/></a:solidFill>";
    };
    // The element is wgp for the outermost group and grpSp for one nested in it; the members may
    // themselves be the result of another call.
    const auto group = [](const std::string& element, const std::string& fill, const std::string& members) {
        return "<wpg:" + element + "><wpg:grpSpPr>" + fill + "</wpg:grpSpPr>" + members + "</wpg:" + element + ">";
    };
    const std::string member = ShapeXml("<a:grpFill/>");
    const std::string pattern = "<a:pattFill prst='pct50'><a:fgClr><a:srgbClr val='00B050'/></a:fgClr></a:pattFill>";
    const struct {
        std::string content;
        std::string stored;
    } cases[] = {
        {group("wgp", color("00B050"), member + member), color("00B050")},
        {group("wgp", pattern, member), pattern},
        {group("wgp", "", member), "<a:noFill/>"},
        {group("wgp", color("FF0000"), group("grpSp", "", member)), color("FF0000")},
        {group("wgp", color("FF0000"), group("grpSp", "<a:grpFill/>", member)), color("FF0000")},
        {group("wgp", color("FF0000"), group("grpSp", color("0000FF"), member)), color("0000FF")},
        {group("wgp", color("FF0000"), ShapeXml(color("0000FF"))), color("0000FF")},
        // A canvas is no group: its shape is stored with its group fill.
        {"<wpc:wpc>" + member + "</wpc:wpc>", "<a:grpFill/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const auto stream = ImportBody(Between(InlineDrawing(c.content)));
        // The first case has two members and so two objects; both must hold the group's fill.
        for (const InlineObject& object : stream.blocks.at(0).objects)
            EXPECT_EQ(StoredXml(object.data).Markup("//wp:spPr/*"), c.stored);
    }
}

// A text box reaches the host as a text frame with a stream of its own, so there is no shape XML
// to look in. The inherited fill shows as the page colour of that inner stream.
TEST(ShapeXml, ATextBoxFilledAsItsGroupShowsTheGroupsFillInTheHost)
{
    const std::string group =
        "<wpg:wgp><wpg:grpSpPr><a:solidFill><a:srgbClr val='00B050'/></a:solidFill></wpg:grpSpPr>" +
        TextBoxXml("boxed", "<a:grpFill/>") + "</wpg:wgp>";
    const auto stream = ImportBody(Between(AnchoredDrawing(group, "")));

    const AnchoredObject& frame = stream.blocks.at(0).anchoredObjects.at(0);
    ASSERT_EQ(frame.head.kind, ObjectKind::kTextFrame);
    // Colours are held with red in the lowest byte, so 00B050 reads as 0x50B000.
    EXPECT_EQ(DecodeStream(frame.data.Bytes()).docData.page.pageColor, 0x50B000u);
}

TEST(ShapeXml, AShapeWithTextThatIsNoTextBoxKeepsItsStoryBehindItsXml)
{
    // A shape with a txbx but without the mark of a text box, which is what makes it keep its
    // story instead of becoming a frame.
    const auto text = [](const std::string& words) {
        return ShapeXml("", "<wps:txbx><w:txbxContent><w:p><w:r><w:t>" + words +
                                "</w:t></w:r></w:p></w:txbxContent></wps:txbx>");
    };
    const std::string group = "<wpg:wgp><wpg:grpSpPr/>" + text("one") + text("two") + "</wpg:wgp>";
    // The outer list has one entry for each record and the inner one the texts of that record. A
    // canvas is one record with the texts of all its shapes, whereas a group gives a record for
    // each member. A shape without txbx adds nothing, not even "-", so the canvas with three
    // shapes has two texts.
    const struct {
        std::string drawing;
        std::vector<std::vector<std::u16string>> texts; ///< Of each record.
    } cases[] = {
        {InlineDrawing(text("Hello")), {{u"Hello"}}},
        {AnchoredDrawing(text("Hello"), ""), {{u"Hello"}}},
        {InlineDrawing("<wpc:wpc>" + text("one") + ShapeXml("") + text("two") + "</wpc:wpc>"), {{u"one", u"two"}}},
        {InlineDrawing(group), {{u"one"}, {u"two"}}},
        {AnchoredDrawing(group, ""), {{u"one"}, {u"two"}}},
        // Its place in the XML keeps a story, even an empty one.
        {InlineDrawing(ShapeXml("", "<wps:txbx><w:txbxContent><w:p/></w:txbxContent></wps:txbx>")), {{u""}}},
        {InlineDrawing(ShapeXml("")), {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        const auto stream = ImportBody(Between(c.drawing));
        // Inline and anchored records go into one list so that both kinds of drawing are checked
        // in the same way.
        std::vector<ObjectData> records;
        for (const InlineObject& object : stream.blocks.at(0).objects)
            records.push_back(object.data);
        for (const AnchoredObject& object : stream.blocks.at(0).anchoredObjects)
            records.push_back(object.data);

        // This has to be an ASSERT, as the loop uses the same index for the records and for the
        // expected texts.
        ASSERT_EQ(records.size(), c.texts.size());
        for (std::size_t index = 0; index < records.size(); ++index) {
            EXPECT_EQ(StoredTexts(records[index]), c.texts[index]);
            // The XML must have as many txbx elements as there are stories, since the order is
            // what pairs a story with its shape.
            EXPECT_EQ(StoredXml(records[index]).Count("//wp:wsp/wp:txbx"), c.texts[index].size());
        }
    }
}

// One stop is opaque and the other fully transparent, so the object's head gets half, 128. The
// reduction concerns the head alone: the XML still has both stops with their colours.
TEST(ShapeXml, HostIsGivenTheMeanOfAGradientThatIsStoredWhole)
{
    const std::string gradient = "<a:gradFill><a:gsLst><a:gs pos='0'><a:srgbClr val='FF0000'/></a:gs>"
                                 "<a:gs pos='100000'><a:srgbClr val='0000FF'><a:alpha val='0'/></a:srgbClr></a:gs>"
                                 "</a:gsLst></a:gradFill>";
    const auto stream = Import(Docx(Between(AnchoredDrawing(ShapeXml(gradient), ""))));

    const AnchoredObject& object = stream.blocks.at(0).anchoredObjects.at(0);
    EXPECT_EQ(object.head.transparency, 128);
    EXPECT_THAT(StoredXml(object.data).Values("//a:gs/a:srgbClr/@val"), ElementsAre("FF0000", "0000FF"));
}

TEST(ShapeXml, CanvasKeepsItsShapesInPlaceAndGivesUpItsPictures)
{
    // The members' space is 10 wide and starts at 1, and it is mapped to a width of 20 starting at
    // 100. The member at 2 therefore lands at 100 + (2 - 1) * 20 / 10 = 102.
    const std::string group = "<wpg:wgp><wpg:grpSpPr><a:xfrm>" + OffsetAndExtent(100, 0, 20, 20) +
                              OffsetAndExtent(1, 0, 10, 10, true) + "</a:xfrm></wpg:grpSpPr>" +
                              ShapeXml(Xfrm(2, 0, 5, 5)) + "</wpg:wgp>";
    const std::string canvas = "<wpc:wpc><wpc:bg><a:solidFill><a:srgbClr val='010203'/></a:solidFill></wpc:bg>"
                               "<wpc:whole><a:ln w='7'/></wpc:whole>" +
                               PictureXml("r:embed='image'", Xfrm(0, 0, 30, 40)) + group + ShapeXml(Xfrm(3, 0, 1, 1)) +
                               "</wpc:wpc>";
    const auto stream = Import(Docx(Between(InlineDrawing(canvas))).Image("image", "a.png", Png({}, {0})));

    const Xml xml = StoredXml(stream);
    // The group is dissolved, its shape standing in the canvas as a direct child, and the picture
    // has left the XML.
    EXPECT_THAT(xml.Names("/w:document/wp:wpc/*"), ElementsAre("wp:bg", "wp:whole", "wp:wsp", "wp:wsp"));
    EXPECT_EQ(xml.Value("//wp:bg//a:srgbClr/@val"), "010203");
    EXPECT_EQ(xml.Value("//wp:whole/a:ln/@w"), "7");
    // The first offset is the group member's after mapping; the second belongs to the shape that
    // was in the canvas directly and keeps its 3.
    EXPECT_THAT(xml.Values("//a:off/@x"), ElementsAre(Emu(102), Emu(3)));
    // Each \1 stands for an object in the text. The canvas comes first and the picture taken out
    // of it follows as an object of its own, with the height 40 from its extent.
    EXPECT_EQ(stream.text, u"a\1\1b\n");
    EXPECT_EQ(stream.blocks.at(0).objects.at(1).head.kind, ObjectKind::kPicture);
    EXPECT_EQ(stream.blocks.at(0).objects.at(1).head.height, 40);
}

TEST(ShapeXml, StrictDocumentHasItsShapesInTheDrawingNamespace)
{
    // The drawing is spelled out because in a strict document the group and shape elements carry
    // the wp prefix, where the other tests use wpg and wps.
    const std::string drawing =
        "<w:drawing><wp:inline><a:graphic><a:graphicData "
        "uri='http://schemas.microsoft.com/office/word/2010/wordprocessingGroup'><wp:wgp><wp:grpSp><wp:wsp><wp:cNvCnPr>"
        "<a:cxnSpLocks noMove='1' noTextEdit='1'/></wp:cNvCnPr><wp:spPr><a:prstGeom prst='unheardOf'/></wp:spPr>"
        "</wp:wsp></wp:grpSp></wp:wgp></a:graphicData></a:graphic></wp:inline></w:drawing>";
    const Xml xml = StoredXml(Import(Docx(Between(drawing), Conformance::kStrict)));

    // Unlike the spLocks of a shape, the locks of a connector have no noTextEdit, so that
    // attribute is dropped. A preset geometry with an unknown name becomes rect.
    EXPECT_EQ(xml.Markup("//wp:cNvCnPr/*"), "<a:cxnSpLocks noMove='1'/>");
    EXPECT_EQ(xml.Value("//a:prstGeom/@prst"), "rect");
}

} // namespace
} // namespace zk::test
