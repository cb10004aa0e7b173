/*
 * Reads pictures, shapes, groups and canvases from DrawingML as the SAX parser meets them, and
 * fills the model of their nodes. ReadGraphicData picks the content element by URI, and
 * BeginGraphic gives the node its model and pushes handlers for its children and its end. Groups
 * and canvases come back to BeginGraphic through ReadMember, so nesting follows the elements. The
 * handlers hold references to the node, which therefore has to stay in place until its element
 * ends and the finisher takes over.
 */
#include "drawing/import/drawingml/graphic_reader.h"

#include "drawing/import/drawingml/content_names.h"
#include "drawing/import/drawingml/extension_list.h"
#include "drawing/import/drawingml/graphic_finisher.h"
#include "drawing/import/drawingml/identity_reader.h"
#include "drawing/import/drawingml/locks.h"
#include "drawing/import/drawingml/shape_properties_reader.h"
#include "drawing/import/drawingml/shape_style_reader.h"
#include "drawing/import/drawingml/transform_reader.h"
#include "drawing/import/objects/control_reader.h"
#include "drawing/import/objects/shape_builder.h"
#include "drawing/import/objects/text_box_capture.h"
#include "drawing/import/paint/fill_reader.h"
#include "drawing/import/paint/own_attributes.h"

namespace zk {

using namespace ooxml;

namespace {

/// What the 2008 vocabulary calls `wps:txbx`.
constexpr NameToken kOldTextBox{wps::kNamespace, LocalName::textbox};

/// The element that graphic data of this URI holds.
std::optional<NameToken> ContentOf(std::u16string_view uri)
{
    // The strict form of a URI is mapped to the transitional one first, so one case serves both.
    // For a URI that is not listed there is no content name, and ReadGraphicData then pushes no
    // handler.
    switch (ToTransitional(FindNamespaceId(uri))) {
    case NamespaceId::kPic: return pic::pic;
    case NamespaceId::kWps:
    case NamespaceId::kWps2008: return wps::wsp;
    case NamespaceId::kWpg:
    case NamespaceId::kWpg2008: return wpg::wgp;
    case NamespaceId::kWpc: return wpc::wpc;
    default: return std::nullopt;
    }
}

void BeginPicture(CFIShape& shape)
{
    shape.picture = std::make_shared<CT_Picture>();
    shape.SetKind(ObjectKind::kPicture);
}

/// A member has no kind until its group or canvas decides whether it gets a record of its own.
void BeginShape(CFIShape& shape, const OwnAttributes& attributes)
{
    shape.shape = std::make_shared<CT_WordprocessingShape>();
    shape.shape->normalEastAsianFlow = attributes.Flag(attr::normalEastAsianFlow).value_or(false);
    // A member that is still without a kind at the end gets XML of its own from EndGroup, while
    // EndCanvas leaves it in the XML of the canvas.
    if (!shape.parent)
        shape.SetKind(ObjectKind::kDrawing);
}

void BeginGroup(CFIShape& shape)
{
    shape.group = std::make_shared<CT_WordprocessingGroup>();
    shape.flags.Set(ShapeFlag::kGroup);
}

void BeginCanvas(CFIShape& shape)
{
    shape.canvas = std::make_shared<CT_WordprocessingCanvas>();
    // EndCanvas applies a fill only when `bg` was read, so the canvas has to start unfilled.
    shape.flags.Clear(ShapeFlag::kHasFill);
    shape.SetKind(ObjectKind::kDrawing);
}

} // namespace

void GraphicReader::ReadGraphicData()
{
    if (sax_.Element().Transitional() != a::graphicData)
        return;
    if (const auto content = ContentOf(OwnAttributes(sax_).Text(attr::uri).value_or(u"")))
        sax_.PushChildHandler([this, name = *content] { ReadContent(name); });
}

void GraphicReader::ReadContent(NameToken content)
{
    if (!IsContentName(sax_.Element(), content))
        return;
    // The first content is the node of its frame; any further one has no frame.
    CFIShape* frame = shapes_.CurrentShape();
    BeginGraphic(frame ? *frame : shapes_.BeginDrawingObject(ShapeFlag::kDrawingMl), content);
}

void GraphicReader::ReadMember(NameToken groupName)
{
    // The name of a nested group depends on the holder: `grpSp` inside a group, `wgp` inside a
    // canvas. An element that matches none of the three is ignored.
    for (const NameToken member : {pic::pic, wps::wsp, groupName}) {
        if (IsContentName(sax_.Element(), member))
            return BeginGraphic(shapes_.BeginDrawingObject(ShapeFlag::kDrawingMl), member);
    }
}

void GraphicReader::BeginGraphic(CFIShape& shape, NameToken content)
{
    const Handler onEnd = [this, &shape] { finisher_.EndGraphic(shape); };
    // A dropped node gets no child handler, so its content is not read, but EndGraphic still has
    // to run: it makes the parent current again and removes the node.
    if (shape.IsDropped())
        return sax_.PushEndHandler(onEnd);

    shape.flags.Clear(ShapeFlag::kHasLine);
    switch (content) {
    case pic::pic: BeginPicture(shape); break;
    case wps::wsp: BeginShape(shape, OwnAttributes(sax_)); break;
    case wpc::wpc: BeginCanvas(shape); break;
    default: BeginGroup(shape);
    }
    sax_.PushHandlers([this, &shape] { ReadGraphicChild(shape); }, onEnd);
}

// BeginGraphic sets one of the four models, so the one that is present tells the type, and a
// canvas is what remains. EndGraphic chooses in the same way, and the two must agree.
void GraphicReader::ReadGraphicChild(CFIShape& shape)
{
    if (shape.picture)
        ReadPictureChild(shape);
    else if (shape.shape)
        ReadShapeChild(shape);
    else if (shape.group)
        ReadDrawingGroupChild(shape);
    else
        ReadCanvasChild(shape);
}

void GraphicReader::ReadPictureChild(CFIShape& shape)
{
    switch (ContentName(sax_.Element(), pic::kNamespace)) {
    case pic::nvPicPr: return sax_.PushChildHandler([this, &shape] { ReadNonVisualPictureChild(shape); });
    case pic::blipFill: return fills_.ReadBlipFill(shape.picture->blipFill);
    case pic::spPr:
    case a::spPr: return properties_.ReadShapePropertiesAttributes(shape.picture->spPr);
    }
}

void GraphicReader::ReadNonVisualPictureChild(CFIShape& shape)
{
    switch (ContentName(sax_.Element(), pic::kNamespace)) {
    case pic::cNvPr: return identities_.ReadDrawingProperties(shape.picture->cNvPr);
    case pic::cNvPicPr: return sax_.PushChildHandler([this, &shape] { ReadPictureSetting(shape); });
    }
}

void GraphicReader::ReadPictureSetting(CFIShape& shape)
{
    switch (sax_.Element().Transitional()) {
    case a::picLocks: return ApplyLocks(*shape.object, ReadLocks(sax_));
    // An extension can turn the picture into a control; FinishPicture then takes the kind over
    // from the record.
    case a::extLst: return ReadExtensionList(shape, pic::cNvPicPr);
    }
}

void GraphicReader::ReadShapeChild(CFIShape& shape)
{
    CT_WordprocessingShape& model = *shape.shape;
    switch (ContentName(sax_.Element(), wps::kNamespace)) {
    case wps::cNvPr: return identities_.ReadDrawingProperties(model.cNvPr.emplace());
    case wps::cNvSpPr:
        // A missing `txBox` counts as false. The finisher makes a text frame only of a shape with
        // this flag set; another shape keeps its text in XML.
        model.cNvSpPr.emplace().txBox = OwnAttributes(sax_).Flag(attr::txBox).value_or(false);
        return ReadChildLocks(sax_, a::spLocks, model.cNvSpPr->spLocks);
    case wps::cNvCnPr: return ReadChildLocks(sax_, a::cxnSpLocks, model.cNvCnPr.emplace().cxnSpLocks);
    case wps::spPr: return properties_.ReadShapePropertiesAttributes(model.spPr);
    case wps::style: return styles_.BeginShapeStyle(shape);
    case wps::txbx:
    case kOldTextBox: return BeginTextBox(sax_, shape);
    case wps::bodyPr: return properties_.ReadBodyProperties(model.bodyPr);
    case wps::extLst:
    case a::extLst: return ReadExtensionList(shape, wps::wsp);
    }
}

void GraphicReader::ReadDrawingGroupChild(CFIShape& shape)
{
    switch (ContentName(sax_.Element(), wpg::kNamespace)) {
    case wpg::cNvPr: return identities_.ReadDrawingProperties(shape.group->cNvPr.emplace());
    // The group's fill has to be read before its members end, because a member filled as its group
    // looks it up in TakeGroupFill at its own end. The schema puts `grpSpPr` ahead of the members.
    case wpg::grpSpPr: return sax_.PushChildHandler([this, &shape] { ReadGroupProperty(shape); });
    default: return ReadMember(wpg::grpSp);
    }
}

void GraphicReader::ReadGroupProperty(CFIShape& shape)
{
    if (sax_.Element().Transitional() == a::xfrm)
        ReadGroupTransform(sax_, shape.group->xfrm = {});
    else
        fills_.ReadFillChoice(shape.group->fill);
}

void GraphicReader::ReadCanvasChild(CFIShape& shape)
{
    switch (ContentName(sax_.Element(), wpc::kNamespace)) {
    case wpc::bg: return properties_.ReadBackground(shape.canvas->bg.emplace());
    case wpc::whole: return properties_.ReadWholeFormatting(shape.canvas->whole.emplace());
    case wpc::extLst:
    case a::extLst: return ReadExtensionList(shape, wpc::wpc);
    default: return ReadMember(wpg::wgp);
    }
}

void GraphicReader::ReadExtensionList(CFIShape& shape, NameToken holder)
{
    sax_.PushChildHandler([this, &shape, holder] { OnExtensionEntry(shape, holder); });
}

void GraphicReader::OnExtensionEntry(CFIShape& shape, NameToken holder)
{
    // An entry is judged by the element that owns the list and by the node's kind. What the
    // control reader finds goes into the node's record, so `object` must exist by then.
    if (IsControlExtension(sax_.Current(), holder, shape.kind))
        sax_.PushChildHandler([this, &shape] { controls_.ReadVorlixElement(*shape.object); });
}

} // namespace zk
