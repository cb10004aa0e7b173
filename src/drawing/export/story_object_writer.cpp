/*
 * Walks a story's objects alongside its text. Anchored objects are sorted once by their place and
 * then consumed by a cursor that only moves forward, so paragraphs must be passed in text order;
 * inline objects are looked up by index. Both end in WriteObject, which picks the writer by
 * content and comes back here, through a nested writer, for the objects inside text boxes.
 */
#include "drawing/export/story_object_writer.h"

#include "drawing/export/picture_writer.h"
#include "drawing/export/vml_writer.h"
#include "export/source/section_list.h"

#include <algorithm>
#include <utility>

namespace zk::exp {
namespace {

TextPlace AnchorOf(const ExportObject& object)
{
    return {object.block, object.header.anchorPosition};
}

} // namespace

StoryObjectWriter::StoryObjectWriter(const StoryEntries& entries, PictureWriter& pictures, VmlWriter& vml)
    : entries_(entries), pictures_(pictures), vml_(vml)
{
    for (const ExportObject& object : entries.anchoredObjects) {
        if (object.source == ObjectSource::kPageBackground)
            background_ = &object;
        else
            anchored_.push_back(&object);
    }
    // Stable, so objects anchored at the same place keep the order of the entries, which decides
    // their stacking when it follows the order of writing.
    std::ranges::stable_sort(anchored_, {}, [](const ExportObject* object) { return AnchorOf(*object); });
}

void StoryObjectWriter::WriteAnchoredObjects(ObjectSite& site, CQevDomNode parent, std::size_t block,
                                             std::uint32_t first, std::uint32_t last)
{
    if (const ExportObject* background = std::exchange(background_, nullptr))
        WriteObject(site, parent, *background);
    // Both ends count. For the range 10 to 20, anchors at 4, 10, 20 and 25 of the block give: 4
    // dropped for good, 10 and 20 written, 25 left for a later call.
    while (nextAnchored_ < anchored_.size() && AnchorOf(*anchored_[nextAnchored_]) <= TextPlace{block, last}) {
        const ExportObject& object = *anchored_[nextAnchored_++];
        // An anchor that lies in no paragraph is passed over.
        if (AnchorOf(object) >= TextPlace{block, first})
            WriteObject(site, parent, object);
    }
}

void StoryObjectWriter::WriteInlineObject(ObjectSite& site, CQevDomNode parent, std::size_t block, std::size_t index)
{
    if (const auto& objects = entries_.inlineObjects[block]; index < objects.size())
        WriteObject(site, parent, objects[index]);
}

void StoryObjectWriter::WriteObject(ObjectSite& site, CQevDomNode parent, const ExportObject& object)
{
    // Checked before a run is made, so that an object without content leaves no empty run.
    if (std::holds_alternative<std::monostate>(object.content))
        return;

    const CQevDomNode run = object.IsAnchored() ? parent.AddChild(w::r) : site.BeginRun(parent);
    if (const auto* picture = std::get_if<PictureContent>(&object.content)) {
        for (const ShapeText& text : pictures_.WritePictureDrawing(run, object, *picture))
            WriteTextBoxContent(site, text.content, *text.frame);
    } else if (const auto* ole = std::get_if<OleContent>(&object.content)) {
        vml_.WriteOleObject(run, object, *ole);
    } else if (const auto* frame = std::get_if<const TextFrame*>(&object.content)) {
        WriteTextBoxContent(site, vml_.WriteTextBox(run, object, (*frame)->page), **frame);
    } else {
        vml_.WriteFallbackTextBox(run, object);
    }
}

void StoryObjectWriter::WriteTextBoxContent(ObjectSite& site, CQevDomNode content, const TextFrame& frame)
{
    // The nested writer has its own cursor and background, so the outer story resumes where it
    // stopped. It lives only for this call.
    StoryObjectWriter children(frame.objects, pictures_, vml_);
    site.WriteTextBoxBody(content, frame.story, children);
}

} // namespace zk::exp
