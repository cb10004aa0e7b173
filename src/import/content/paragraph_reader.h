// Reads a paragraph: gives it its formats, hands its content on, and has it ended or dropped.
#pragma once

namespace zk {

class ContentDispatch;
class DirectFormatReader;
class FieldReader;
class FontSelector;
class HostFormatMaker;
class ListLabeler;
class ParagraphOutput;
class RunOutput;
class SaxCore;
class StyleApplier;
class TableReader;
struct CurrentFormats;
struct StoryState;

// One reader serves paragraph after paragraph. It holds nothing but references, so whatever it is
// built from must outlive it.
class ParagraphReader {
public:
    ParagraphReader(SaxCore& sax, StoryState& story, CurrentFormats& formats, DirectFormatReader& directFormats,
                    StyleApplier& styles, FontSelector& fonts, HostFormatMaker& maker, ListLabeler& labels,
                    RunOutput& runs, ParagraphOutput& output, FieldReader& fields, TableReader& tables,
                    ContentDispatch& content)
        : sax_(sax), story_(story), formats_(formats), directFormats_(directFormats), styles_(styles), fonts_(fonts),
          maker_(maker), labels_(labels), runs_(runs), output_(output), fields_(fields), tables_(tables),
          content_(content)
    {
    }

    /// The start handler of w:p.
    void BeginParagraph();

    /// Adds a paragraph that the document lacks.
    void AddEmptyParagraph();

private:
    void BeginFormats();
    // Resets the paragraph's state in either case, but has the paragraph written only if keep is
    // true.
    void EndParagraph(bool keep);
    void OnParagraphChild();
    // Looks ahead through the children of w:pPr, before they are handed out one by one.
    void HoistStyle();
    // Has to run before any content is read; repeated calls for the same paragraph do nothing.
    void FinishParagraphProperties();
    void EndParagraphElement();
    // Ask before EndParagraph, which clears the state that this looks at.
    bool IsDropped();
    // Leaves the mark's format as the current run format.
    void UseMarkFormat();

    SaxCore& sax_;
    StoryState& story_;
    CurrentFormats& formats_;
    DirectFormatReader& directFormats_;
    StyleApplier& styles_;
    FontSelector& fonts_;
    HostFormatMaker& maker_;
    ListLabeler& labels_;
    RunOutput& runs_;
    ParagraphOutput& output_;
    FieldReader& fields_;
    TableReader& tables_;
    ContentDispatch& content_;
};

} // namespace zk
