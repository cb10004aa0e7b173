/*
 * Walks a story without making any output and notes its sections, the outline of each table and
 * the last paragraph. DispatchBodyContent is the centre: it looks at an element and its place, and
 * the Begin methods push handlers that lead back to it one level deeper. The member paragraph_
 * follows the walk, and sections, cells and the story's end take their last paragraph from it.
 */
#include "import/content/structure_reader.h"

#include "core/narrow.h"
#include "core/stream/doc_data.h"
#include "import/content/section_reader.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {

void StructureReader::BeginStory()
{
    outlines_ = TableOutlines(); // Clearing would cost every later story the buckets of the largest.
    paragraph_ = 0;
    sax_.PushHandlers({this, &StructureReader::OnStructureBodyChild}, {this, &StructureReader::EndStructureBody});
}

void StructureReader::OnStructureBodyChild()
{
    if (sax_.Element().Transitional() == w::sectPr && story_.InMainText())
        BeginSection();
    else
        DispatchBodyContent({});
}

void StructureReader::EndStructureBody()
{
    story_.lastParagraph = paragraph_;
    if (!story_.InMainText())
        return;

    // A main text without any w:sectPr still gets a section, so the first one exists below.
    if (sections_.Empty())
        sections_.BeginSection();
    const SectionRecord& first = sections_[0];
    page_.pageWidth = first.pageWidth;
    page_.pageHeight = first.pageHeight;
    // Margins are limited to 16 bits: 40000 becomes 32767 instead of wrapping to a negative
    // number.
    page_.margins = {Saturate<std::int16_t>(first.leftMargin), Saturate<std::int16_t>(first.topMargin),
                     Saturate<std::int16_t>(first.rightMargin), Saturate<std::int16_t>(first.bottomMargin)};
}

void StructureReader::DispatchBodyContent(Place place)
{
    // Rows count only among rows and cells only among cells. The containers pass the place on
    // unchanged, so a row wrapped in w:sdt still reaches its table.
    const NameToken name = sax_.Element().Transitional();
    if (name == w::customXml)
        ReadChildren(place);
    else if (name == w::sdt)
        sax_.PushChildHandler([this, place] { OnControlChild(place); });
    else if (name == w::p && place.level == Level::kBlocks)
        BeginParagraph();
    else if (name == w::tbl && place.level == Level::kBlocks)
        BeginTable();
    else if (name == w::tr && place.level == Level::kRows)
        BeginRow(*place.table);
    else if (name == w::tc && place.level == Level::kCells)
        BeginCell(*place.table);
}

void StructureReader::ReadChildren(Place place, Handler onEnd)
{
    sax_.PushHandlers([this, place] { DispatchBodyContent(place); }, onEnd);
}

void StructureReader::OnControlChild(Place place)
{
    if (sax_.Element().Transitional() == w::sdtContent)
        ReadChildren(place);
}

void StructureReader::BeginTable()
{
    ++tableDepth_;
    // Handlers keep a pointer to this outline while nested tables add theirs, so the container
    // must not move its elements.
    ReadChildren({Level::kRows, &outlines_[sax_.Ordinal()]}, [this] { --tableDepth_; });
}

void StructureReader::BeginRow(TableOutline& table)
{
    table.cellCounts.push_back(0);
    ReadChildren({Level::kCells, &table});
}

void StructureReader::BeginCell(TableOutline& table)
{
    // Counts are per row, but lastParagraphs is one list per table: with counts 2 and 3, the
    // second cell of the second row has index 2 + 1 = 3.
    ++table.cellCounts.back();
    paragraph_ = sax_.Ordinal(); // A cell without a paragraph is given one, so none before it is the last.
    ReadChildren({}, [this, &table] { table.lastParagraphs.push_back(paragraph_); });
}

void StructureReader::BeginParagraph()
{
    paragraph_ = sax_.Ordinal();
    // Only main text paragraphs outside tables can end a section, so the others are not looked
    // into.
    if (story_.InMainText() && tableDepth_ == 0)
        sax_.PushChildHandler({this, &StructureReader::OnParagraphChild});
}

void StructureReader::OnParagraphChild()
{
    switch (sax_.Element().Transitional()) {
    case w::pPr: return sax_.PushChildHandler({this, &StructureReader::OnParagraphProperty});
    case w::r:
        // This holds only if the paragraph's own w:pPr, which comes before its runs, has begun a
        // section.
        if (!sections_.Empty() && sections_.Current().endingParagraph == paragraph_)
            sax_.PushChildHandler({this, &StructureReader::OnRunChild});
    }
}

void StructureReader::OnParagraphProperty()
{
    if (sax_.Element().Transitional() == w::sectPr)
        BeginSection();
}

void StructureReader::OnRunChild()
{
    bool& hasContent = sections_.Current().endingParagraphHasContent;
    switch (sax_.Element().Transitional()) {
    case w::t: hasContent |= !sax_.Text().empty(); return;
    case w::tab:
    case w::cr:
    case w::noBreakHyphen:
    case w::softHyphen: hasContent = true; return;
    }
}

void StructureReader::BeginSection()
{
    SectionRecord& section = sections_.BeginSection();
    // For a w:sectPr directly in the body, this is the last paragraph that began before it.
    section.endingParagraph = paragraph_;
    sectionReader_.ReadSection(section);
}

} // namespace zk
