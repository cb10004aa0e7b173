// Writes text frames and OLE objects as VML shapes. Each function fills the run that it is given.
#pragma once

#include "drawing/export/export_object.h"
#include "package/xml/dom_tree.h"

#include <string>

namespace zk::exp {

class ObjectNames;
class StackingOrder;

class VmlWriter {
public:
    VmlWriter(const ObjectNames& names, StackingOrder& stacking) : names_(names), stacking_(stacking) {}

    /// Returns the empty `w:txbxContent`. `page` gives the insets, the fill colour and the border width.
    CQevDomNode WriteTextBox(CQevDomNode run, const ExportObject& object, const PageRecord& page);

    /// Relates the run's part to those of the object.
    void WriteOleObject(CQevDomNode run, const ExportObject& object, const OleContent& content);

    /// A grey box with a message, in place of an OLE object that cannot be written.
    void WriteFallbackTextBox(CQevDomNode run, const ExportObject& object);

private:
    CQevDomNode WriteFrameShape(CQevDomNode parent, const ExportObject& object, const PageRecord& page);
    std::string FrameStyle(const ExportObject& object, std::int32_t border);
    void WriteOleShape(CQevDomNode parent, const ExportObject& object, const OleContent& content);

    const ObjectNames& names_;
    StackingOrder& stacking_;

    /// The last part that was given the shape type of pictures. Each needs its own, and is written in one go.
    const CQevPackagePart* partWithShapetype_ = nullptr;
};

} // namespace zk::exp
