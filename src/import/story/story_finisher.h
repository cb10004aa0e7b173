// Turns the story that has been read into blocks, and files them where the story belongs.
#pragma once

namespace zk {

class ObjectRecordWriter;
class SectionList;
class StoryBuilder;
struct CDocData;
struct CFIShape;
struct ImportedDocument;
struct StoryState;

class StoryFinisher {
public:
    StoryFinisher(StoryBuilder& builder, StoryState& state, SectionList& sections, ImportedDocument& document,
                  ObjectRecordWriter& objects)
        : builder_(builder), state_(state), sections_(sections), document_(document), objects_(objects)
    {
    }

    /// The blocks go to the document, to the current section's slot or to the current text box. A story without text
    /// gives none. Either way the builder is cleared and the story no longer counts as closed.
    void FinishStoryIfAny();

private:
    void FinishStory();

    StoryBuilder& builder_;
    StoryState& state_;
    SectionList& sections_;
    ImportedDocument& document_;
    ObjectRecordWriter& objects_;
};

/// Gives a text box that has none yet its own document data, with the document's style sheet.
CDocData& CreateTextBoxDocData(CFIShape& textBox, ImportedDocument& document);

} // namespace zk
