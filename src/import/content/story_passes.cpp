/*
 * Runs the XML of one story through two passes: ReadStructure gathers what ReadContent relies on,
 * so it must come first for the same document. Walk finds the element at which the story begins.
 * After the content pass the finisher closes the story, and the state of the host fields is reset
 * for the next one.
 */
#include "import/content/story_passes.h"

#include "import/content/content_reader.h"
#include "import/content/run_reader.h"
#include "import/content/structure_reader.h"
#include "import/fields/host_fields.h"
#include "import/story/story_finisher.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

#include <utility>

namespace zk {

bool StoryPasses::ReadStructure(const XmlDocument& document)
{
    return Walk(document, {&structure_, &StructureReader::BeginStory}, false);
}

void StoryPasses::ReadContent(const XmlDocument& document)
{
    story_.paragraph = {};
    story_.UpdateAvailableWidth(sections_);
    Walk(document, {&content_, &ContentReader::BeginStory}, true);
    finisher_.FinishStoryIfAny();
    hostFields_.Reset();
}

bool StoryPasses::Walk(const XmlDocument& document, Handler beginStory, bool readDrawings)
{
    // Drawings are read in the content pass only, or they would be taken in twice.
    const DrawingChoices choices{readDrawings, {&runReader_, &RunReader::ReadObjectOrPict}};
    if (!story_.InMainText()) {
        sax_.Run(document, beginStory, choices);
        return true;
    }
    bool found = false;
    // These handlers refer to locals, which outlive them because Run finishes first.
    const Handler onChild = [this, &beginStory, &found] { OnDocumentChild(beginStory, found); };
    const Handler onRoot = [this, &onChild] { sax_.PushChildHandler(onChild); };
    sax_.Run(document, onRoot, choices);
    return found;
}

void StoryPasses::OnDocumentChild(const Handler& beginStory, bool& found)
{
    // The exchange lets the first body through and turns away a second.
    if (sax_.Element().Transitional() == w::body && !std::exchange(found, true))
        beginStory();
}

} // namespace zk
