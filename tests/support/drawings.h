// Snippets of DrawingML. Lengths are given in twips.
#pragma once

#include <cstdint>
#include <string>

namespace zk::test {

inline std::string Emu(std::int64_t twips)
{
    return std::to_string(twips * 635);
}

/// `a:off` and `a:ext`, or with "ch" a group's `a:chOff` and `a:chExt`.
inline std::string OffsetAndExtent(int x, int y, int width, int height, bool ofChildren = false)
{
    return (ofChildren ? "<a:chOff x='" : "<a:off x='") + Emu(x) + "' y='" + Emu(y) +
           (ofChildren ? "'/><a:chExt cx='" : "'/><a:ext cx='") + Emu(width) + "' cy='" + Emu(height) + "'/>";
}

inline std::string Xfrm(int x, int y, int width, int height)
{
    return "<a:xfrm>" + OffsetAndExtent(x, y, width, height) + "</a:xfrm>";
}

/// `blip` holds the attributes of `a:blip`.
inline std::string PictureXml(const std::string& blip = "r:embed='image'", const std::string& xfrm = "")
{
    return "<pic:pic><pic:blipFill><a:blip " + blip + "/></pic:blipFill><pic:spPr>" + xfrm + "</pic:spPr></pic:pic>";
}

inline std::string ShapeXml(const std::string& properties, const std::string& rest = "")
{
    return "<wps:wsp><wps:cNvSpPr/><wps:spPr>" + properties + "</wps:spPr>" + rest + "</wps:wsp>";
}

inline std::string TextBoxXml(const std::string& text, const std::string& properties, const std::string& rest = "")
{
    return "<wps:wsp><wps:cNvSpPr txBox='1'/><wps:spPr>" + properties +
           "</wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>" + text +
           "</w:t></w:r></w:p></w:txbxContent></wps:txbx>" + rest + "</wps:wsp>";
}

/// The `a:graphic` for content that begins with `pic:pic`, `wps:wsp`, `wpg:wgp` or `wpc:wpc`.
inline std::string GraphicXml(const std::string& content)
{
    const std::string word = "http://schemas.microsoft.com/office/word/2010/wordprocessing";
    const std::string uri = content.starts_with("<wps:")   ? word + "Shape"
                            : content.starts_with("<wpg:") ? word + "Group"
                            : content.starts_with("<wpc:") ? word + "Canvas"
                                                           : "http://schemas.openxmlformats.org/drawingml/2006/picture";
    return "<a:graphic><a:graphicData uri='" + uri + "'>" + content + "</a:graphicData></a:graphic>";
}

// A `w:drawing` of 2000 by 1000 twips. `frame` holds further children of `wp:inline` or `wp:anchor`.

inline constexpr const char* kDrawingExtent = "<wp:extent cx='1270000' cy='635000'/>";

inline std::string InlineDrawing(const std::string& content, const std::string& frame = "")
{
    return "<w:drawing><wp:inline>" + (kDrawingExtent + frame) + GraphicXml(content) + "</wp:inline></w:drawing>";
}

inline std::string AnchoredDrawing(const std::string& content, const std::string& frame,
                                   const std::string& attributes = "distL='0' distR='0'")
{
    return "<w:drawing><wp:anchor " + attributes + ">" + kDrawingExtent + frame + GraphicXml(content) +
           "</wp:anchor></w:drawing>";
}

/// A paragraph of "a", the drawings and "b", all in one run.
inline std::string Between(const std::string& drawings)
{
    return "<w:p><w:r><w:t>a</w:t>" + drawings + "<w:t>b</w:t></w:r></w:p>";
}

} // namespace zk::test
