// Snippets of VML. Their pictures use the relationship "image".
#pragma once

#include "support/import.h"
#include "support/pictures.h"

#include <string>

namespace zk::test {

/// A run that holds a `w:pict`.
inline std::string Pict(const std::string& content)
{
    return "<w:r><w:pict>" + content + "</w:pict></w:r>";
}

/// The style of a floating shape of 2000 by 1000 twips, to which more declarations may be added.
inline const std::string kFloatingStyle = "position:absolute;width:100pt;height:50pt;";

inline std::string VmlPicture(const std::string& style, const std::string& attributes = "",
                              const std::string& children = "")
{
    return "<v:shape style='" + style + "' " + attributes + "><v:imagedata r:id='image'/>" + children + "</v:shape>";
}

inline std::string VmlText(const std::string& text, const std::string& attributes = "")
{
    return "<v:textbox " + attributes + "><w:txbxContent>" + TextParagraph(text) + "</w:txbxContent></v:textbox>";
}

inline Docx WithImage(const std::string& body)
{
    Docx docx(body);
    docx.Image("image", "image.png", Png({}, {0}));
    return docx;
}

} // namespace zk::test
