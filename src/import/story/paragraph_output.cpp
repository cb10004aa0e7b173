/*
 * Decides which mark ends a paragraph, and records the paragraph, its run and any new section in
 * the builder. Both kinds of mark go through StartParagraph; the final one also sets the closed
 * flag, after which RunOutput adds no runs and CloseStory does nothing.
 */
#include "import/story/paragraph_output.h"

#include "import/formats/current_formats.h"
#include "import/formats/style_sheet.h"
#include "import/state/story_state.h"
#include "import/story/run_output.h"
#include "import/story/story_builder.h"

namespace zk {

bool ParagraphOutput::ParagraphHasText() const
{
    return builder_.Length() != builder_.LastParagraphEnd();
}

void ParagraphOutput::EndParagraph()
{
    // A last paragraph with text in the main text gets an ordinary mark, which leaves the story
    // open for CloseStory to add the empty final one.
    if (story_.paragraph.carriesSectionBreak)
        EndWithSectionBreak();
    else if (CanBeFinal() && !(story_.InMainText() && ParagraphHasText()))
        AppendFinalMark();
    else
        AppendParagraphMark();
}

/// The break takes the place of an empty paragraph, unless its section would be left without any, or a drawing that
/// floats in it would pass to the next section.
void ParagraphOutput::EndWithSectionBreak()
{
    const bool sectionIsEmpty = builder_.Length() == builder_.LastSectionEnd();
    const bool holdsDrawing = story_.paragraph.holdsDrawing || builder_.EndsWithDrawingAt(builder_.Length() + 1);
    if (builder_.Length() == 0 && CanBeFinal())
        AppendFinalMark();
    else if (sectionIsEmpty || holdsDrawing || ParagraphHasText())
        AppendParagraphMark();
    EndSection();
}

bool ParagraphOutput::CanBeFinal() const
{
    return story_.paragraph.ordinal == story_.lastParagraph && !story_.paragraph.holdsDrawing && !story_.InTable();
}

void ParagraphOutput::AppendParagraphMark()
{
    builder_.Append(kParagraphMark);
    runs_.FlushRun();
    StartParagraph();
}

void ParagraphOutput::AppendFinalMark()
{
    // Unlike in AppendParagraphMark, the flush comes first, so the end mark stays out of the run.
    // The closed flag must wait until after it, because AddRun does nothing once it is set.
    runs_.FlushFinalRun();
    builder_.Append(kStoryEndMark);
    StartParagraph();
    story_.closed = true;
}

void ParagraphOutput::StartParagraph()
{
    builder_.AddParagraph(formats_.hostParagraph, styles_.HostStyleNumber(formats_.paragraph));
}

void ParagraphOutput::EndSection()
{
    if (sections_.CurrentIsLast())
        return;
    // The width and the section number below are taken from the section that becomes current here.
    sections_.MakeCurrent(sections_.CurrentIndex() + 1);
    story_.UpdateAvailableWidth(sections_);
    builder_.BeginSection(sections_.Current().number);
}

void ParagraphOutput::CloseStory()
{
    if (story_.closed)
        return;
    // StartParagraph records this format, so it has to change before the mark is written.
    formats_.hostParagraph = ClosingFormat(formats_.hostParagraph);
    AppendFinalMark();
}

} // namespace zk
