/*
 * Appends run and paragraph elements from the story's state, which it only reads, so the state
 * must be current before each call.
 */
#include "export/text/run_writer.h"

#include "export/formats/style_sheet.h"
#include "export/formats/values.h"
#include "export/source/host_document.h"

namespace zk::exp {

CQevDomNode RunWriter::BeginRun(CQevDomNode parent)
{
    const CQevDomNode run = parent.AddChild(w::r);
    WriteRunProperties(run);
    return run;
}

void RunWriter::WriteRunProperties(CQevDomNode parent)
{
    const CQevDomNode rPr = parent.AddChild(w::rPr);
    properties_.WriteRunProperties(rPr, state_.run, state_.paragraphStyle);
    // Whether there is anything to write shows only after the properties writer has run.
    rPr.RemoveIfEmpty();
}

CQevDomNode RunWriter::WriteDefaultEmptyParagraph(CQevDomNode parent)
{
    const StyleEntry* style = styles_.Find(1);
    // A copy, so that dropping the label here leaves the story's own paragraph state as it is.
    ParagraphState state = state_.paragraphState;
    state.RemoveLabel();

    const CQevDomNode paragraph = parent.AddChild(w::p);
    const CQevDomNode pPr = paragraph.AddChild(w::pPr);
    WriteParagraphProperties(pPr, state, style, state_.TextWidth());
    // Sizes the paragraph mark, which gives an empty paragraph its height.
    WriteValue(pPr.AddChild(w::rPr), w::sz, style ? style->runFormat.size : FontSize(kDefaultFontHeight));
    return paragraph;
}

} // namespace zk::exp
