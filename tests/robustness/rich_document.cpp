/*
 * Builds a single package in which many features of the format meet, and reduces a package to
 * parts that can be compared. The XML constants refer to each other by id: the text names styles,
 * the styles name a list and a theme font, and the drawings name a theme colour. `RichDocument`
 * joins them and registers the relationships that they mention, so an id changed in one place has
 * to be changed in the others.
 */
#include "robustness/rich_document.h"

#include "support/docx_builder.h"
#include "support/drawings.h"
#include "support/import.h"
#include "support/pictures.h"
#include "support/storages.h"
#include "support/xml_package.h"

#include <algorithm>

namespace zk::test {
namespace {

// `Item` is based on `Normal` and takes its list from number 1 of `kNumbering`. The default font
// is given only as `minorHAnsi`, which leads to the minor font of `kTheme`. The shading of `Grid`
// is for the first row, which the table in `kText` asks for in its `w:tblLook`.
constexpr const char* kStyles = R"(
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme='minorHAnsi'/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>
<w:style w:type='paragraph' w:styleId='Item'><w:name w:val='List item'/><w:basedOn w:val='Normal'/>
  <w:pPr><w:numPr><w:numId w:val='1'/></w:numPr><w:tabs><w:tab w:val='right' w:pos='900'/></w:tabs></w:pPr></w:style>
<w:style w:type='character' w:styleId='Loud'><w:name w:val='Loud'/><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type='table' w:styleId='Grid'><w:name w:val='Grid'/>
  <w:tblStylePr w:type='firstRow'><w:tcPr><w:shd w:val='clear' w:fill='202020'/></w:tcPr></w:tblStylePr></w:style>)";

// Number 1 points to the abstract list 0. Level 0 turns `Item %1.` into `Item 1.` for its first
// paragraph, and level 1 is a bullet, which the second paragraph of `kText` uses.
constexpr const char* kNumbering = R"(
<w:abstractNum w:abstractNumId='0'>
  <w:lvl w:ilvl='0'><w:start w:val='1'/><w:numFmt w:val='decimal'/><w:lvlText w:val='Item %1.'/></w:lvl>
  <w:lvl w:ilvl='1'><w:numFmt w:val='bullet'/><w:lvlText w:val='o'/></w:lvl></w:abstractNum>
<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>)";

constexpr const char* kTheme = R"(
<a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='336699'/></a:accent1></a:clrScheme>
<a:fontScheme><a:minorFont><a:latin typeface='Times New Roman'/></a:minorFont></a:fontScheme></a:themeElements>)";

// The relationship ids `link` and `header` are registered in `RichDocument`, and the anchor
// `a_place_to_go` is the bookmark of the first paragraph. The section properties inside a
// paragraph end a first section with two columns. In the table, the first cell is merged down over
// two rows, the second holds a table of its own, and the cell in the last row spans both columns,
// 2000 + 3000 = 5000 wide.
constexpr const char* kText = R"(
<w:p><w:pPr><w:pStyle w:val='Item'/></w:pPr><w:bookmarkStart w:id='1' w:name='a_place_to_go'/>
  <w:r><w:rPr><w:rStyle w:val='Loud'/><w:lang w:val='de-DE'/></w:rPr><w:t>Text, Текст, 文字</w:t></w:r>
  <w:bookmarkEnd w:id='1'/><w:r><w:sym w:font='Wingdings' w:char='F04A'/></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val='1'/><w:numId w:val='1'/></w:numPr></w:pPr>
  <w:permStart w:id='2' w:ed='someone@example.com'/><w:hyperlink r:id='link'><w:r><w:t>link</w:t></w:r></w:hyperlink>
  <w:permEnd w:id='2'/><w:hyperlink w:anchor='a_place_to_go'><w:r><w:t>up</w:t></w:r></w:hyperlink>
  <w:r><w:fldChar w:fldCharType='begin'><w:ffData><w:name w:val='Entry'/><w:textInput/></w:ffData></w:fldChar>
    <w:instrText>FORMTEXT</w:instrText><w:fldChar w:fldCharType='separate'/><w:t>entry</w:t>
    <w:fldChar w:fldCharType='end'/></w:r>
  <w:fldSimple w:instr='MERGEFIELD Customer'><w:r><w:t>customer</w:t></w:r></w:fldSimple></w:p>
<w:sdt><w:sdtPr><w:alias w:val='A choice'/><w:comboBox><w:listItem w:value='one'/></w:comboBox></w:sdtPr>
  <w:sdtContent><w:p><w:r><w:t>control</w:t></w:r></w:p></w:sdtContent></w:sdt>
<w:p><w:pPr><w:sectPr><w:headerReference w:type='default' r:id='header'/><w:cols w:num='2'/></w:sectPr></w:pPr></w:p>
<w:tbl><w:tblPr><w:tblStyle w:val='Grid'/><w:tblLook w:firstRow='1'/></w:tblPr>
  <w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='3000'/></w:tblGrid>
  <w:tr><w:tc><w:tcPr><w:vMerge w:val='restart'/></w:tcPr><w:p/></w:tc>
    <w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>inner</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/></w:tc></w:tr>
  <w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr>
  <w:tr><w:tc><w:tcPr><w:gridSpan w:val='2'/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>)";

// The older way to draw: a positioned text box, and an embedded object that finds its picture
// through `ShapeID`, which has to equal the id of the shape.
constexpr const char* kVml = R"(
<w:pict><v:rect id='note' style='position:absolute;width:90pt;height:40pt'>
  <v:textbox><w:txbxContent><w:p><w:r><w:t>old box</w:t></w:r></w:p></w:txbxContent></v:textbox></v:rect></w:pict>
<w:object><v:shape id='sheet' type='#_x0000_t75' style='width:50pt;height:20pt'><v:imagedata r:id='image'/></v:shape>
  <o:OLEObject Type='Embed' ShapeID='sheet' r:id='ole'/></w:object>)";

std::string Floating(const std::string& content)
{
    return AnchoredDrawing(content, "<wp:wrapSquare wrapText='bothSides'/><wp:docPr id='7' name='A floating object'/>");
}

// Puts pictures, floating shapes and VML side by side. One picture is embedded, and one is only
// linked through the external relationship `linked`, so its file is not in the package.
std::string Drawings()
{
    const std::string frame = Xfrm(0, 0, 2000, 1000);
    // The fill names `accent1` and not a colour, so it has to be looked up in `kTheme`.
    const std::string oval =
        frame + "<a:prstGeom prst='ellipse'/><a:solidFill><a:schemeClr val='accent1'/></a:solidFill>";
    // A picture and a text box in one group, so that members are converted as well as objects that
    // stand alone.
    const std::string group = "<wpg:wgp><wpg:grpSpPr>" + frame + "</wpg:grpSpPr>" +
                              PictureXml("r:embed='image'", frame) + TextBoxXml("member", frame) + "</wpg:wgp>";
    return Between(InlineDrawing(PictureXml()) + InlineDrawing(PictureXml("r:link='linked'")) +
                   Floating(ShapeXml(oval)) + Floating(TextBoxXml("box", frame)) + Floating(group) + kVml);
}

} // namespace

ByteBlock RichDocument()
{
    // These properties have to come last in the body, where they describe the final section. The
    // header belongs to the first section and the footer to this one.
    const std::string lastSection = "<w:sectPr><w:footerReference w:type='default' r:id='footer'/></w:sectPr>";
    const std::string footerBox = AnchoredDrawing(TextBoxXml("footer box", Xfrm(0, 0, 2000, 1000)), "<wp:wrapNone/>");
    // Each id given to `Header`, `Footer`, `Image`, `Relate` and `RelateExternal` is used in the
    // XML above.
    return Docx(kText + Drawings() + lastSection)
        .Styles(kStyles)
        .Numbering(kNumbering)
        .Theme(kTheme)
        .FontTable("<w:font w:name='Arial'><w:charset w:val='00'/></w:font>")
        .Settings("<w:documentProtection w:edit='forms' w:enforcement='1'/>")
        .CoreProperties("<dc:title>A little of everything</dc:title><dc:creator>An author</dc:creator>")
        .CustomProperties("<property name='Department'><vt:lpwstr>Research</vt:lpwstr></property>")
        .Header("header", "<w:p><w:fldSimple w:instr='PAGE'><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>")
        .Footer("footer", Between(footerBox))
        .Image("image", "image.png", Png({}, {0x80}))
        .Part("word/embeddings/sheet.bin", CompoundFile())
        .Relate("ole", "oleObject", "embeddings/sheet.bin")
        .RelateExternal("link", "hyperlink", "https://example.com/a%20page")
        .RelateExternal("linked", "image", "file:///C:/pictures/linked.png")
        .Build();
}

std::map<std::string, std::string> ComparableParts(ByteSpan package)
{
    const XmlPackage opened(package);
    std::map<std::string, std::string> parts;
    for (const std::string& name : opened.Names()) {
        // A reference into the map, so the edits below change the stored part.
        std::string& text = parts[name];
        text.assign(opened.Bytes(name).begin(), opened.Bytes(name).end());
        // Empties each quoted value that starts with `rId`: `r:id="rId12"` becomes `r:id=""`. The
        // quotes stay, and stepping on by one makes the next search start behind the opening
        // quote. Other ids and the targets are kept, so a part that points elsewhere still
        // differs.
        for (std::size_t at = 0; (at = text.find("\"rId", at)) != text.npos; ++at)
            text.erase(at + 1, text.find('"', at + 1) - (at + 1));
    }
    return parts;
}

} // namespace zk::test
