/*
 * Copies a text box's content subtree into its shape while the element is read, so the shape must
 * outlive that element.
 */
#include "drawing/import/objects/text_box_capture.h"

#include "drawing/model/shape.h"
#include "package/xml/sax_core.h"

namespace zk {

void BeginTextBox(SaxCore& sax, CFIShape& shape, Handler onEnd)
{
    if (shape.place.story != StoryKind::kMainText && shape.place.story != StoryKind::kHeaderFooter)
        return sax.PushEndHandler(onEnd);
    const auto capture = [&sax, &shape] {
        const NameToken name = sax.Element().Transitional();
        if (name == w::txbxContent || name == wne::txbxContent)
            shape.textBoxXml = sax.Document().Subtree(sax.Current());
    };
    sax.PushHandlers(capture, onEnd);
}

} // namespace zk
