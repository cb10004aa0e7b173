// Writes the marks that end paragraphs, sections and the story.
#pragma once

namespace zk {

class RunOutput;
class SectionList;
class StoryBuilder;
class StyleSheet;
struct CurrentFormats;
struct StoryState;

class ParagraphOutput {
public:
    ParagraphOutput(StoryBuilder& builder, StoryState& story, SectionList& sections, CurrentFormats& formats,
                    const StyleSheet& styles, RunOutput& runs)
        : builder_(builder), story_(story), sections_(sections), formats_(formats), styles_(styles), runs_(runs)
    {
    }

    /// Whether anything was added since the last paragraph mark.
    bool ParagraphHasText() const;

    /// Ends the paragraph that is being read: with a mark, with the end of its section, or as the story's final one.
    void EndParagraph();

    /// Adds an empty final paragraph, unless the story has its final one.
    void CloseStory();

private:
    void EndWithSectionBreak();
    bool CanBeFinal() const;
    void AppendParagraphMark();
    void AppendFinalMark();

    /// Records the paragraph that has just got its mark; what follows belongs to the next.
    void StartParagraph();

    void EndSection();

    StoryBuilder& builder_;
    StoryState& story_;
    SectionList& sections_;
    CurrentFormats& formats_;
    const StyleSheet& styles_;
    RunOutput& runs_;
};

} // namespace zk
