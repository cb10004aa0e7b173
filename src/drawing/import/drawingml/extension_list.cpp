/*
 * Recognizes an extension that describes a control by its `uri`, compared without regard to case,
 * and accepts the one for shapes only in a shape or canvas of a DrawingML object.
 */
#include "drawing/import/drawingml/extension_list.h"

#include "core/text/ascii.h"
#include "drawing/model/control_extensions.h"
#include "package/xml/names.h"

namespace zk {

bool IsControlExtension(XmlElement entry, NameToken holder, ObjectKind kind)
{
    if (entry.Name().Local() != LocalName::ext)
        return false;
    const std::u16string_view uri = entry.FindAttribute(attr::uri).value_or(u"");
    switch (holder.Transitional()) {
    case pic::cNvPicPr: return EqualNoCase(uri, kPictureControlExtension);
    case wps::wsp:
    case wpc::wpc: return kind == ObjectKind::kDrawing && EqualNoCase(uri, kShapeControlExtension);
    default: return false;
    }
}

} // namespace zk
