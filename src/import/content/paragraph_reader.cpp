/*
 * Takes a paragraph from its start tag to its mark. BeginParagraph resets the state and formats,
 * and the properties are then finished once, before any content is handed on. At the end the
 * paragraph is either closed with its mark's format or dropped. AddEmptyParagraph goes through the
 * same steps without an element. The state lies in story_.paragraph and formats_, which the other
 * readers use as well.
 */
#include "import/content/paragraph_reader.h"

#include "import/fields/field_reader.h"
#include "import/formats/current_formats.h"
#include "import/formats/direct_format_reader.h"
#include "import/formats/font_selector.h"
#include "import/formats/host_format_maker.h"
#include "import/formats/style_applier.h"
#include "import/state/story_state.h"
#include "import/story/paragraph_output.h"
#include "import/story/run_output.h"
#include "import/tables/table_reader.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

#include <utility>

namespace zk {

void ParagraphReader::BeginParagraph()
{
    story_.paragraph = {.ordinal = sax_.Ordinal()};
    BeginFormats();
    sax_.PushHandlers({this, &ParagraphReader::OnParagraphChild}, {this, &ParagraphReader::EndParagraphElement});
}

void ParagraphReader::AddEmptyParagraph()
{
    story_.paragraph = {};
    BeginFormats();
    FinishParagraphProperties();
    // Kept without asking IsDropped, which could discard it for having no text.
    EndParagraph(true);
}

void ParagraphReader::BeginFormats()
{
    styles_.BeginParagraphFormats(story_.InTable() && tables_.RestoreCellFormats());
    fonts_.RecomputeFontSlot();
}

void ParagraphReader::OnParagraphChild()
{
    if (sax_.Element().Transitional() == w::pPr) {
        HoistStyle();
        sax_.PushHandlers({&directFormats_, &DirectFormatReader::OnParagraphProperty},
                          {this, &ParagraphReader::FinishParagraphProperties});
    } else {
        FinishParagraphProperties();
        content_.DispatchParagraphContent();
    }
}

/// Wherever it stands among the paragraph's properties, the style lies below them all, and so below its list level.
void ParagraphReader::HoistStyle()
{
    for (const XmlElement property : sax_.Current().Children()) {
        if (property.Name().Transitional() != w::pStyle)
            continue;
        // Set even if the style has no w:val, since the element has been dealt with either way.
        story_.paragraph.styleHoisted = true;
        if (const auto id = property.FindAttribute(w::val))
            styles_.OnParagraphStyle(*id);
    }
}

void ParagraphReader::FinishParagraphProperties()
{
    // Several places call this, and only the first call counts. With w:pPr and two runs, the end
    // of w:pPr does the work; without w:pPr, the first run does.
    if (std::exchange(story_.paragraph.propertiesFinished, true))
        return;
    styles_.ApplyDefaultParagraphStyle();
    fonts_.RecomputeFontSlot();
    // Copied when the styles are in, as the format that UseMarkFormat falls back on.
    formats_.baseRun = formats_.run;
    if (formats_.paragraph.numberingId != 0)
        labels_.MakeListLabel();
    maker_.MapParagraphFormat();
}

void ParagraphReader::EndParagraphElement()
{
    FinishParagraphProperties();
    // Fields come first, so that IsDropped judges the paragraph as they leave it.
    fields_.EndParagraph();
    EndParagraph(!IsDropped());
}

void ParagraphReader::EndParagraph(bool keep)
{
    if (keep) {
        UseMarkFormat();
        output_.EndParagraph();
    }
    // Cleared for a dropped paragraph too, or its label would pass to the next one.
    formats_.hostParagraph.label = {};
    story_.paragraph = {};
}

/// A paragraph of which nothing shows gets no mark, unless a section or a cell ends with it.
bool ParagraphReader::IsDropped()
{
    if (story_.paragraph.carriesSectionBreak || runs_.CanAddText() || output_.ParagraphHasText())
        return false;
    // If nothing shows in paragraphs 5 and 6 of a cell that ends with 6, only 5 is dropped.
    return !story_.InTable() || story_.paragraph.ordinal != tables_.LastParagraphOrdinalOfCell();
}

void ParagraphReader::UseMarkFormat()
{
    // The font slot depends on the run format, so it is computed again after the switch. The
    // bookmark carrier is restyled last, with the mark's format in force.
    formats_.run = story_.paragraph.hasMarkFormat ? formats_.markRun : formats_.baseRun;
    fonts_.RecomputeFontSlot();
    if (story_.paragraph.restyleBookmarkCarrier)
        fields_.RestyleBookmarkCarrierRun();
}

} // namespace zk
