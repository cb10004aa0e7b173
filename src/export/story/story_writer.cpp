#include "export/story/story_writer.h"

#include "export/formats/style_sheet.h"
#include "export/formats/values.h"
#include "export/story/section_writer.h"

namespace zk::exp {

StoryWriter::StoryWriter(const StoryServices& services, const HostStory& story, StoryObjects& objects, CQevDomNode root)
    : services_(services), objects_(objects), state_(story, root)
{
}

void StoryWriter::WriteBody(SectionWriter& sections)
{
    sections_ = &sections;
    WriteStory(sections.Current().page.TextWidth());
    sections.WriteSectionProperties(state_.root, kEndOfText);
}

void StoryWriter::WriteStory(std::int64_t textWidth)
{
    state_.sectionTextWidth = textWidth;
    CollectMarks();
    WriteBlock();
    while (!state_.IsLastBlock()) {
        state_.blockStart = state_.BlockEnd();
        ++state_.blockIndex;
        WriteBlock();
    }
    bookmarks_.WriteRemainingBookmarks(state_.root);
    permissions_.WriteRemainingPermissionMarks(state_.root);
}

/// The bookmarks are those of the document data or else those of the first block. The order here is that of the ids.
void StoryWriter::CollectMarks()
{
    if (const auto& docData = state_.story.docData)
        bookmarks_.BuildBookmarkList(docData->ranges, docData->strings);
    permissions_.CollectPermissionRanges();
    if (bookmarks_.NextPosition() == kNoPosition)
        bookmarks_.BuildBookmarkList(state_.Block().editableRanges, state_.Block().strings);
}

CQevDomNode StoryWriter::BeginRun(CQevDomNode parent)
{
    return runs_.BeginRun(parent);
}

void StoryWriter::WriteTextBoxBody(CQevDomNode content, const HostStory& story, StoryObjects& objects)
{
    const auto writer = std::make_unique<StoryWriter>(services_, story, objects, content);
    writer->listCounters_.sharesStyleBullets = true;
    writer->WriteStory(state_.sectionTextWidth);
}

void StoryWriter::BeginBlock()
{
    state_.blockPosition = 1;
    text_.BeginBlock();
    tables_.BeginBlock();
    tablePermissions_.SplitAtTableCells();
    if (tables_.WaitsForRows())
        return ResumeTable();
    WriteBlockStartMarks();
    controls_.BeginBlock();
}

/// Whether the table goes on depends on the controls of the block, and the marks at its start follow the table or
/// stand between its rows.
void StoryWriter::ResumeTable()
{
    controls_.BeginBlock();
    const bool goesOn = tables_.ResumeTable();
    WriteBlockStartMarks();
    if (goesOn)
        tables_.GoOnWithTable();
}

void StoryWriter::WriteBlockStartMarks()
{
    permissions_.WritePermissionMarksUpTo(state_.parent);
    bookmarks_.WriteBookmarksUpTo(state_.parent);
}

void StoryWriter::WriteBlock()
{
    BeginBlock();
    // The closing mark of a block that another follows is not part of the text.
    const auto& paragraphs = state_.Block().paragraphs;
    const std::size_t count = paragraphs.size() - (state_.IsLastBlock() ? 0 : 1);
    for (std::size_t index = 0; index < count;) {
        if (tables_.WaitsForRows()) {
            // The table seemed to end the block, and more of the block follows it.
            tables_.EndWaitingTable();
            WriteMarksUpTo();
        }
        SelectParagraph(paragraphs[index], state_.paragraphIsCut);
        WriteParagraph();
        if (!state_.paragraphIsCut)
            ++index;

        if (index < count) {
            WriteSectionBreakBefore({state_.blockIndex, state_.blockPosition});
        } else {
            tables_.EndBlock();
            WriteSectionBreakBefore(state_.IsLastBlock() ? kEndOfText : TextPlace{state_.blockIndex + 1});
            text_.EndBlock();
        }
        // Those behind a table that waits for the next block come with that block, which tells whether it ends.
        if (!tables_.WaitsForRows())
            WriteMarksUpTo();
    }
}

void StoryWriter::SelectParagraph(const HostParagraph& paragraph, bool isRestOfCut)
{
    const HostBlock& block = state_.Block();
    Require(paragraph.last >= state_.blockPosition && paragraph.last <= block.text.size() + 1, ErrBadInput);
    state_.paragraph = paragraph;
    state_.paragraphIsCut = false;
    state_.paragraphStyle = services_.styles.Find(paragraph.style);

    ParagraphState& current = state_.paragraphState = ParagraphState::FromFormat(block.FormatOf(paragraph));
    if (isRestOfCut)
        current.RemoveLabel();
    if (HasLabel(current.format)) {
        const HostRun& run = cursor_.LabelRun();
        current.list =
            services_.numbering.BuildExportNumbering({current.format, block.strings, block.FontOf(run),
                                                      cursor_.FontIndexOf(run), run.textColor, run.backgroundColor},
                                                     listCounters_);
    }
}

void StoryWriter::WriteParagraph()
{
    // A control may stand around a table, and another in its first cell.
    controls_.OpenHere(ControlKind::kBlock);
    tables_.BeginTable();
    controls_.OpenHere(ControlKind::kBlock);

    const CQevDomNode paragraph = state_.parent.AddChild(w::p);
    const CQevDomNode pPr = paragraph.AddChild(w::pPr);
    if (state_.paragraphStyle)
        WriteValue(pPr, w::pStyle, state_.paragraphStyle->id);
    WriteParagraphProperties(pPr, state_.paragraphState, state_.paragraphStyle, state_.TextWidth());

    text_.BeginParagraph(paragraph);
    tablePermissions_.WriteTablePermissionMarks(paragraph);
    text_.WriteParagraphText();
    runs_.WriteRunProperties(pPr);
    EndParagraph();
}

void StoryWriter::EndParagraph()
{
    if (state_.paragraphIsCut)
        --state_.blockPosition; // The table's first character, and a control that starts with it, are still to come.
    controls_.CloseBlockIfEnded();
    if (state_.tableDepth > 0 && !state_.paragraphIsCut) {
        tables_.EndTableCell();
        controls_.CloseBlockIfEnded();
    }
}

/// The break is a paragraph of its own, in the format of the section's last one.
void StoryWriter::WriteSectionBreakBefore(TextPlace next)
{
    if (!sections_ || state_.tableDepth > 0 || !sections_->EndsBefore(next))
        return;
    const CQevDomNode pPr = state_.parent.AddChild(w::p).AddChild(w::pPr);
    WriteParagraphProperties(pPr, state_.paragraphState, state_.paragraphStyle, state_.TextWidth());
    runs_.WriteRunProperties(pPr);
    sections_->WriteSectionProperties(pPr, next);
    state_.sectionTextWidth = sections_->Current().page.TextWidth();
}

void StoryWriter::WriteMarksUpTo()
{
    bookmarks_.WriteBookmarksUpTo(state_.parent);
    permissions_.WritePermissionMarksUpTo(state_.parent);
}

} // namespace zk::exp
