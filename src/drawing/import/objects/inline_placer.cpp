/*
 * Ties a drawing object to one character of the story, and can wrap such characters in a link
 * field; CloseLinkField is due just when OpenLinkField returned true.
 */
#include "drawing/import/objects/inline_placer.h"

#include "import/fields/host_fields.h"
#include "import/story/run_output.h"
#include "import/story/story_builder.h"

#include <utility>

namespace zk {

void InlinePlacer::PlaceInline(CFIShape& shape, std::shared_ptr<CFObj> record)
{
    story_.Append(kObjectCharacter);
    runs_.FlushRun();
    // Taken after the append, the length counts the object character too, so positions start at 1.
    record->storyPosition = story_.Length();
    shape.SetObjectNumber(story_.Length());
    story_.InlineObjects().push_back(std::move(record));
}

bool InlinePlacer::OpenLinkField(const CFObj& record)
{
    if (record.hyperlinkTarget.empty() || fields_.Current())
        return false;
    fields_.OpenHostField(FieldRecord::WithText(FieldKind::kExternalLink, record.hyperlinkTarget));
    return true;
}

void InlinePlacer::CloseLinkField()
{
    fields_.CloseHostField(EmptyField::kIsDropped);
}

} // namespace zk
