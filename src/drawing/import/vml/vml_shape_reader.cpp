/*
 * Dispatches VML elements to handlers that build the tree of drawing objects. A node is begun in
 * the ShapeBuilder, given its type and attributes, and then settled: either it stays and handlers
 * for its children and its end are pushed, or it is removed at once and its children are not read.
 * Shape types take the same attribute and child readers but are kept in `types_`, outside the
 * tree, for later shapes to start from.
 */
#include "drawing/import/vml/vml_shape_reader.h"

#include "drawing/import/objects/shape_builder.h"
#include "drawing/import/objects/text_box_capture.h"
#include "drawing/import/vml/vml_attributes.h"
#include "drawing/import/vml/vml_picture_reader.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

/// Brings the members into the units of the group's own box.
void ScaleToBox(CFIShape& group)
{
    const std::int32_t width = group.box.Width();
    const std::int32_t height = group.box.Height();
    // A missing or negative coordsize falls back to the box, which means no scaling. Settle lets
    // only groups with a positive box through, so `across` and `down` are above 0. A box 200 wide
    // with a coordsize of 1000 scales its members across by 200 to 1000.
    const std::int32_t across = group.coordSize.x > 0 ? group.coordSize.x : width;
    const std::int32_t down = group.coordSize.y > 0 ? group.coordSize.y : height;
    group.childSpace = {0, 0, across, down};
    group.childSpace.MoveBy(group.coordOrigin.x, group.coordOrigin.y);
    if (across != width || down != height)
        group.ScaleChildren(width, across, height, down);
}

} // namespace

void VmlShapeReader::ReadShapeElement()
{
    switch (sax_.Element().Transitional()) {
    case v::rect: return BeginVmlShape(ShapeType::kRectangle);
    case v::roundrect: return BeginVmlShape(ShapeType::kRoundedRectangle);
    case v::oval: return BeginVmlShape(ShapeType::kOval);
    case v::shape: return BeginGeneralShape();
    case v::shapetype: return ReadShapeType();
    }
}

void VmlShapeReader::BeginVmlGroup()
{
    CFIShape& group = shapes_.BeginDrawingObject(ShapeFlag::kGroup);
    attributes_.ReadGroup(group);
    // After a false result the group is removed, so the reference must not be used or captured.
    if (Settle(group))
        sax_.PushHandlers([this, &group] { ReadGroupChild(group); }, [this, &group] { EndVmlGroup(group); });
}

void VmlShapeReader::BeginVmlTextBox()
{
    CFIShape& shape = shapes_.BeginDrawingObject({});
    shape.shapeType = ShapeType::kTextBox;
    attributes_.ReadTextBox(shape);
    if (Settle(shape))
        BeginTextBox(sax_, shape, {&shapes_, &ShapeBuilder::EndDrawingObject});
}

void VmlShapeReader::BeginVmlShape(ShapeType type)
{
    CFIShape& shape = shapes_.BeginDrawingObject({});
    // Set before the attributes are read, so that `o:spt` can replace it.
    shape.shapeType = type;
    ReadShape(shape);
}

void VmlShapeReader::BeginGeneralShape()
{
    CFIShape& shape = shapes_.BeginDrawingObject({});
    // A provisional mark for a shape outside any group; a position of `static` or `absolute` in
    // the style clears it again.
    shape.flags.Set(ShapeFlag::kContentRoot, shape.depth == 1);
    // The type comes first because the shape's own attributes must override it.
    types_.ApplyShapeType(shape, sax_.FindAttribute(v::type).value_or(u""));
    ReadShape(shape);
}

void VmlShapeReader::ReadShape(CFIShape& shape)
{
    attributes_.ReadShape(shape);
    if (Settle(shape))
        sax_.PushHandlers([this, &shape] { ReadVmlShapeChild(shape); }, {&shapes_, &ShapeBuilder::EndDrawingObject});
}

void VmlShapeReader::ReadShapeType()
{
    CFIShape* type = types_.Add(sax_.FindAttribute(v::id).value_or(u""));
    if (!type)
        return;
    attributes_.ReadShape(*type);
    // No end handler here, since no drawing object was begun.
    if (!type->IsDropped())
        sax_.PushChildHandler([this, type] { ReadVmlShapeChild(*type); });
}

bool VmlShapeReader::Settle(CFIShape& shape)
{
    shape.NormalizeWrapSettings();
    shapes_.DropIgnoredShape(shape);
    if (!shape.IsDropped() && shape.box.Width() > 0 && shape.box.Height() > 0)
        return true;
    shapes_.RemoveDrawingObject(shape);
    return false;
}

void VmlShapeReader::ReadGroupChild(CFIShape& group)
{
    switch (sax_.Element().Transitional()) {
    case v::group: return BeginVmlGroup();
    case v::image: return BeginVmlShape(ShapeType::kPictureFrame);
    case v::wrap:
    case w10::wrap: return attributes_.ReadWrap(group);
    default: return ReadShapeElement();
    }
}

void VmlShapeReader::EndVmlGroup(CFIShape& group)
{
    // Scaling waits for the end, when all members are known. An inner group ends first and so has
    // scaled its own members before the outer one does.
    ScaleToBox(group);
    shapes_.EndDrawingObject();
}

void VmlShapeReader::ReadVmlShapeChild(CFIShape& shape)
{
    switch (sax_.Element().Transitional()) {
    case v::wrap:
    case w10::wrap: return attributes_.ReadWrap(shape);
    case v::fill: return attributes_.ReadFill(shape);
    case v::imagedata: return pictures_.ReadImageData(shape);
    case v::textbox: return ReadVmlTextBox(shape);
    }
}

void VmlShapeReader::ReadVmlTextBox(CFIShape& shape)
{
    // The first content wins: a shape that has a picture or text already takes no further text.
    if (shape.emitted || shape.textBoxXml)
        return;
    attributes_.ReadTextBox(shape);
    // The attributes of the text box may have changed the shape, so the checks of Settle are
    // repeated, without the one for its area. If the shape is now dropped, only its text is left
    // unread; the end handler pushed by ReadShape still closes it.
    shape.NormalizeWrapSettings();
    shapes_.DropIgnoredShape(shape);
    if (!shape.IsDropped())
        BeginTextBox(sax_, shape);
}

} // namespace zk
