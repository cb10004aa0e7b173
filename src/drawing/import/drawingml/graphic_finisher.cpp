#include "drawing/import/drawingml/graphic_finisher.h"

#include "drawing/import/drawingml/identity_reader.h"
#include "drawing/import/drawingml/locks.h"
#include "drawing/import/drawingml/members.h"
#include "drawing/import/drawingml/shape_xml.h"
#include "drawing/import/objects/image_parts.h"
#include "drawing/import/objects/inline_placer.h"
#include "drawing/import/objects/ole_objects.h"
#include "drawing/import/objects/shape_builder.h"
#include "drawing/model/theme.h"
#include "import/story/story_builder.h"

#include <algorithm>
#include <utility>

namespace zk {

using namespace ooxml;

namespace {

/// A text frame's record is made later, from its story.
bool HasRecord(const CFIShape& shape)
{
    return shape.kind != ObjectKind::kNone && shape.kind != ObjectKind::kTextFrame;
}

/// Has the record written where the node is anchored.
void EmitAnchored(CFIShape& shape)
{
    if (!HasRecord(shape))
        return;
    shape.object->storyPosition = shape.place.objectNumber;
    shape.emitted = shape.object;
}

Box TextInsets(const CT_TextBodyProperties& body)
{
    return {EmuToTwips(body.lIns), EmuToTwips(body.tIns), EmuToTwips(body.rIns), EmuToTwips(body.bIns)};
}

/// A node for nothing but the text of a shape that lives on in XML, whose story is read when the story around it is.
std::shared_ptr<CFIShape> TakeText(CFIShape& shape)
{
    auto holder = std::make_shared<CFIShape>();
    holder->textBoxXml = std::exchange(shape.textBoxXml, std::nullopt);
    // The XML has a place for the story, so it is kept even when it is empty.
    holder->shapeType = ShapeType::kTextBox;
    holder->place = shape.place;
    holder->flags = shape.flags & ShapeFlags{ShapeFlag::kHasLine, ShapeFlag::kHasFill};
    holder->lineWidth = shape.lineWidth;
    holder->fillColor = shape.fillColor;
    holder->opacity = shape.opacity;
    holder->textInsets = TextInsets(shape.shape->bodyPr);
    // A member of a canvas has no box of its own.
    const auto& xfrm = shape.shape->spPr.xfrm;
    holder->box = xfrm ? Box{0, 0, EmuToTwips(xfrm->ext.cx), EmuToTwips(xfrm->ext.cy)} : shape.box;
    return holder;
}

/// In the order in which the drawing's XML has them.
void KeepTexts(CFIShape& drawing)
{
    const auto keep = [&drawing](CFIShape& shape) {
        if (HasStoredText(shape))
            drawing.object->control->texts.push_back(TakeText(shape));
    };
    if (!drawing.canvas)
        return keep(drawing);
    for (const auto& member : drawing.children) {
        if (IsStoredMember(*member))
            keep(*member);
    }
}

/// The shape lives on as its XML, and its text as stories that go with it. Its outline, whose points take several
/// times the room of their text, is not needed any more, and is let go instead of being kept with the shape until the
/// end of the document.
void StoreAsDrawing(CFIShape& shape)
{
    shape.object->control = std::make_shared<ControlStore>(
        ControlStore{.xml = std::make_shared<const ByteBlock>(SerializeShapeXml(shape))});
    KeepTexts(shape);
    shape.SetKind(ObjectKind::kDrawing);
    if (shape.shape)
        shape.shape->spPr.geometry = {};
}

/// The members will lie in the space of the group's own transform.
void FinishGroup(CFIShape& shape)
{
    const CT_GroupTransform2D& xfrm = shape.group->xfrm;
    shape.childSpace = {0, 0, EmuToTwips(xfrm.ext.cx), EmuToTwips(xfrm.ext.cy)};
    shape.childSpace.MoveBy(EmuToTwips(xfrm.off.x), EmuToTwips(xfrm.off.y));
}

/// The host knows no groups, so a member that is filled as its group is given that fill itself: that of the nearest
/// group around it that has one of its own, or none when no group has.
void TakeGroupFill(CFIShape& member)
{
    EG_FillProperties& fill = member.shape->spPr.fill;
    if (!std::holds_alternative<CT_GroupFillProperties>(fill) || !member.parent || !member.parent->group)
        return;
    fill = CT_NoFillProperties{};
    for (const CFIShape* group = member.parent; group && group->group; group = group->parent) {
        const EG_FillProperties& own = group->group->fill;
        if (IsChosen(own) && !std::holds_alternative<CT_GroupFillProperties>(own)) {
            fill = own;
            return;
        }
    }
}

const CT_NonVisualDrawingProps* OwnIdentity(const CFIShape& shape)
{
    if (shape.picture)
        return &shape.picture->cNvPr;
    if (shape.shape && shape.shape->cNvPr)
        return &*shape.shape->cNvPr;
    return shape.group && shape.group->cNvPr ? &*shape.group->cNvPr : nullptr;
}

} // namespace

void GraphicFinisher::EndGraphic(CFIShape& shape)
{
    shapes_.SetCurrentShape(shape.parent);
    shape.NormalizeWrapSettings();
    const auto end = shape.picture ? &GraphicFinisher::EndPicture
                     : shape.shape ? &GraphicFinisher::EndShape
                     : shape.group ? &GraphicFinisher::EndGroup
                                   : &GraphicFinisher::EndCanvas;
    if (!Identify(shape) || !(this->*end)(shape))
        shapes_.RemoveDrawingObject(shape);
}

bool GraphicFinisher::Identify(CFIShape& shape)
{
    // What the frame of a drawing says wins over what its content says.
    if (const auto* identity = OwnIdentity(shape); identity && shape.id == 0)
        identities_.ApplyIdentity(shape, *identity);
    return !shape.IsDropped();
}

bool GraphicFinisher::Keep(CFIShape& shape) const
{
    return !shape.flags.Has(ShapeFlag::kFloating) || shapes_.KeepDrawingObject(shape);
}

bool GraphicFinisher::EndPicture(CFIShape& shape)
{
    FinishPicture(shape);
    if (!Keep(shape))
        return false;
    const CFObj& record = *shape.object;
    if (shape.kind == ObjectKind::kPicture && record.partName.empty() && record.linkedFileName.empty())
        return shape.parent != nullptr;

    oleObjects_.AttachPendingOleObject(shape, shape.object);
    if (!shape.parent)
        PlaceRoot(shape);
    return true;
}

void GraphicFinisher::FinishPicture(CFIShape& shape)
{
    CFObj& record = *shape.object;
    shape.kind = record.kind; // An extension may have made it a control.
    const auto& blip = shape.picture->blipFill.blip;
    if (!blip)
        return;
    if (images_.ResolveImageRelationship(record, blip->embed, ImageParts::Source::kEmbedded) ||
        images_.ResolveImageRelationship(record, blip->link, ImageParts::Source::kLinked))
        images_.LoadImagePart(record);
}

bool GraphicFinisher::EndShape(CFIShape& shape)
{
    FinishShape(shape);
    if (shape.parent)
        return true;
    if (!Keep(shape))
        return false;

    if (shape.kind == ObjectKind::kTextFrame) {
        shapes_.PlaceRootShape();
    } else {
        StoreAsDrawing(shape);
        oleObjects_.AttachPendingOleObject(shape, shape.object);
        PlaceRoot(shape);
    }
    return true;
}

void GraphicFinisher::FinishShape(CFIShape& shape) const
{
    CT_WordprocessingShape& model = *shape.shape;
    TakeGroupFill(shape);
    shape.ApplyShapeFill(model.spPr.fill, theme_.DefaultFillColor());
    if (model.spPr.ln)
        shape.ApplyLineProperties(*model.spPr.ln, theme_.DefaultFillColor());
    if (model.cNvSpPr && model.cNvSpPr->spLocks)
        ApplyLocks(*shape.object, *model.cNvSpPr->spLocks);

    // Any other shape keeps its text in its XML.
    if (!model.cNvSpPr || !model.cNvSpPr->txBox)
        return;
    shape.SetKind(ObjectKind::kTextFrame);
    shape.shapeType = ShapeType::kTextBox;
    shape.textInsets = TextInsets(model.bodyPr);
    shape.flags.Set(ShapeFlag::kGrowsToFit, model.bodyPr.autofit == EG_TextAutofit::kShape);
}

bool GraphicFinisher::EndGroup(CFIShape& shape)
{
    if (shape.children.empty())
        return false;
    FinishGroup(shape);
    TransformMembers(shape);
    if (shape.parent) {
        PassMembersToParent(shape);
        return false;
    }

    for (const auto& member : shape.children) {
        if (member->kind == ObjectKind::kNone)
            StoreAsDrawing(*member);
    }
    if (shape.flags.Has(ShapeFlag::kInline)) {
        PlaceRoot(shape, std::exchange(shape.children, {}));
        return false;
    }
    for (const auto& member : shape.children)
        EmitAnchored(*member);
    PlaceRoot(shape);
    return true;
}

bool GraphicFinisher::EndCanvas(CFIShape& shape)
{
    CT_WordprocessingCanvas& model = *shape.canvas;
    if (model.bg)
        shape.ApplyShapeFill(model.bg->fill, theme_.DefaultFillColor());
    if (model.whole && model.whole->ln)
        shape.ApplyLineProperties(*model.whole->ln, theme_.DefaultFillColor());
    StoreAsDrawing(shape);

    // The plain shapes are now part of the canvas's XML; its pictures and text boxes become objects of their own.
    ShapeList members = std::exchange(shape.children, {});
    std::erase_if(members, [](const auto& member) { return member->kind == ObjectKind::kNone; });
    for (const auto& member : members)
        TakeBoxFromTransform(*member);
    PlaceRoot(shape, members);
    return true;
}

void GraphicFinisher::PlaceRoot(CFIShape& shape, const ShapeList& members)
{
    if (!shape.flags.Has(ShapeFlag::kInline)) {
        EmitAnchored(shape);
        shapes_.PlaceRootShape();
        return PlaceFloatingMembers(shape, members);
    }
    const bool linked = inlinePlacer_.OpenLinkField(*shape.object);
    if (HasRecord(shape))
        inlinePlacer_.PlaceInline(shape, shape.object);
    PlaceInlineMembers(shape, members);
    if (linked)
        inlinePlacer_.CloseLinkField();
}

void GraphicFinisher::PlaceInlineMembers(const CFIShape& owner, const ShapeList& members)
{
    // A text frame gets its character only later, at the place of the object before it.
    std::uint32_t position = owner.place.objectNumber;
    for (const auto& member : members) {
        MakeInline(*member);
        if (HasRecord(*member)) {
            inlinePlacer_.PlaceInline(*member, member->object);
            position = member->place.objectNumber;
        } else {
            member->SetObjectNumber(position);
            story_.DrawingObjects().push_back(member);
        }
    }
}

void GraphicFinisher::PlaceFloatingMembers(const CFIShape& canvas, const ShapeList& members)
{
    for (const auto& member : members) {
        FloatWithCanvas(*member, canvas);
        EmitAnchored(*member);
        story_.DrawingObjects().push_back(member);
    }
}

} // namespace zk
