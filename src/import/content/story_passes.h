// Takes one story at a time through its two passes and has its blocks made.
#pragma once

#include "package/xml/handler.h"
#include "package/xml/xml_document.h"

namespace zk {

class ContentReader;
class HostFields;
class RunReader;
class SaxCore;
class SectionList;
class StoryFinisher;
class StructureReader;
struct StoryState;

/// The main text is the first w:body of its document, any other story the root. Kind and section are set beforehand.
class StoryPasses {
public:
    StoryPasses(SaxCore& sax, StoryState& story, const SectionList& sections, StructureReader& structure,
                ContentReader& content, RunReader& runReader, HostFields& hostFields, StoryFinisher& finisher)
        : sax_(sax), story_(story), sections_(sections), structure_(structure), content_(content),
          runReader_(runReader), hostFields_(hostFields), finisher_(finisher)
    {
    }

    /// False when the main document has no body.
    bool ReadStructure(const XmlDocument& document);

    void ReadContent(const XmlDocument& document);

private:
    bool Walk(const XmlDocument& document, Handler beginStory, bool readDrawings);
    void OnDocumentChild(const Handler& beginStory, bool& found);

    SaxCore& sax_;
    StoryState& story_;
    const SectionList& sections_;
    StructureReader& structure_;
    ContentReader& content_;
    RunReader& runReader_;
    HostFields& hostFields_;
    StoryFinisher& finisher_;
};

} // namespace zk
