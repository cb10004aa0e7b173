/*
 * Brackets one VML container: the start handler notes how many drawing objects the story has, the
 * child handlers add more, and the end handler sorts the added ones. Those that stand in the line
 * as characters go to the inline placer, the others back into the story's list.
 */
#include "drawing/import/vml/vml_reader.h"

#include "drawing/import/objects/inline_placer.h"
#include "drawing/import/objects/ole_objects.h"
#include "drawing/import/objects/shape_builder.h"
#include "drawing/import/vml/vml_picture_reader.h"
#include "drawing/import/vml/vml_shape_reader.h"
#include "import/state/imported_document.h"
#include "import/state/story_state.h"
#include "import/story/story_builder.h"
#include "package/xml/sax_core.h"

namespace zk {

void VmlReader::BeginVmlPicture()
{
    state_.paragraph.holdsDrawing = true;
    BeginContainer({this, &VmlReader::ReadPictChild});
}

void VmlReader::BeginContainer(Handler onChild)
{
    oleObjects_.ForgetPictures();
    // The size is captured now, before a child can add objects; the end handler takes all beyond
    // it as its own.
    sax_.PushHandlers(onChild, [this, mark = story_.DrawingObjects().size()] { EndVmlPicture(mark); });
}

void VmlReader::ReadContainerChild()
{
    if (sax_.Element() == o::OLEObject)
        pictures_.ReadOleObject();
    else
        elements_.ReadShapeElement();
}

void VmlReader::ReadPictChild()
{
    switch (sax_.Element().Transitional()) {
    case v::group: return elements_.BeginVmlGroup();
    case v::textbox: return elements_.BeginVmlTextBox();
    default: return ReadContainerChild();
    }
}

void VmlReader::EndVmlPicture(std::size_t mark)
{
    shapes_.ReleaseRootShape();
    shapes_.SetPendingSize(0, 0);

    ShapeList& objects = story_.DrawingObjects();
    // The copy is needed because the loop refills the list it was cut from. With a mark of 2, five
    // objects and one of them inline, four remain.
    const ShapeList added(objects.begin() + static_cast<std::ptrdiff_t>(mark), objects.end());
    objects.resize(mark);
    for (const auto& shape : added) {
        document_.StripNameIdPrefix(shape->nameIndex);
        if (shape->emitted && shape->flags.Has({ShapeFlag::kAsCharacter, ShapeFlag::kInline})) {
            PlaceAsCharacter(*shape);
        } else {
            shape->SetObjectNumber(story_.Length() + 1);
            objects.push_back(shape);
        }
    }
}

void VmlReader::PlaceAsCharacter(CFIShape& picture)
{
    picture.emitted->nameIndex = picture.nameIndex;
    // The box is final by now, as groups scale their members when they end.
    picture.emitted->SetDisplaySize(picture.box.Width(), picture.box.Height());
    inlinePlacer_.PlaceInline(picture, picture.emitted);
}

} // namespace zk
