/*
 * Writes the direct properties of paragraphs and runs into formats_, one child element per call.
 * For a paragraph, the style is settled first and its own properties go on top; numbering and the
 * mark's format push further handlers for their children. Runs and the paragraph mark share one
 * routine and differ only in the CharFormat that it fills.
 */
#include "import/formats/direct_format_reader.h"

#include "import/formats/current_formats.h"
#include "import/formats/paragraph_properties.h"
#include "import/formats/run_properties.h"
#include "import/formats/style_applier.h"
#include "import/state/seams.h"
#include "import/state/sections.h"
#include "import/state/story_state.h"
#include "package/xml/sax_core.h"

namespace zk {

void DirectFormatReader::OnParagraphProperty()
{
    const NameToken name = sax_.Element().Transitional();
    if (name == w::pStyle) {
        const auto id = sax_.FindAttribute(w::val);
        if (id && !story_.paragraph.styleHoisted)
            styles_.OnParagraphStyle(*id);
        return;
    }

    // Comes before the property is read, since a style applied later could overwrite it.
    styles_.ApplyDefaultParagraphStyle();
    switch (name) {
    case w::numPr: return ReadNumbering();
    case w::rPr: return ReadParagraphMarkFormat();
    case w::sectPr: return NoteSectionBreak();
    case w::cnfStyle:
        if (!story_.InTable())
            return;
        break;
    case w::ind:
        // Making the label applies the indents of the list level, which the paragraph's own are to override.
        if (formats_.paragraph.numberingId != 0)
            MakeListLabel();
        break;
    }
    ReadParagraphProperty(sax_, formats_.paragraph);
}

void DirectFormatReader::OnRunProperty()
{
    ReadRunPropertyInto(formats_.run);
}

void DirectFormatReader::OnParagraphMarkRunProperty()
{
    ReadRunPropertyInto(formats_.markRun);
}

void DirectFormatReader::ReadRunPropertyInto(CharFormat& format)
{
    if (sax_.Element().Transitional() != w::rStyle)
        ReadRunProperty(sax_, fonts_, format);
    else if (const auto id = sax_.FindAttribute(w::val))
        styles_.ApplyRunStyle(*id, format);
}

void DirectFormatReader::ReadNumbering()
{
    // The label waits for the end of w:numPr, when its children have reached the paragraph.
    sax_.PushHandlers([this] { OnNumberingPropertyChild(sax_, formats_.paragraph); },
                      {this, &DirectFormatReader::MakeListLabel});
}

void DirectFormatReader::MakeListLabel()
{
    if (!story_.readingStyles)
        labeler_.MakeListLabel();
}

void DirectFormatReader::NoteSectionBreak()
{
    // The last section has no other after it, so nothing is noted for it.
    if (story_.InMainText() && !story_.InTable() && !sections_.CurrentIsLast())
        story_.paragraph.carriesSectionBreak = true;
}

void DirectFormatReader::ReadParagraphMarkFormat()
{
    // The mark starts from the run format in force; its own properties then change the copy and
    // leave formats_.run alone.
    formats_.markRun = formats_.run;
    story_.paragraph.hasMarkFormat = true;
    sax_.PushChildHandler({this, &DirectFormatReader::OnParagraphMarkRunProperty});
}

} // namespace zk
