/*
 * Routes the elements of a story to the readers that take them, with one dispatcher each for
 * block, table, row and paragraph content. BeginStory pushes the block dispatcher, and EndStory
 * settles what is still open when the root element ends. Each dispatcher falls back on
 * DispatchRangeMarks, because bookmarks and permissions may start and end at any of these levels.
 * A wrapper such as w:customXml pushes the dispatcher it was found by once more, so its children
 * are read as if they stood in its place.
 */
#include "import/content/content_reader.h"

#include "import/content/paragraph_reader.h"
#include "import/content/permission_reader.h"
#include "import/content/run_reader.h"
#include "import/fields/bookmark_reader.h"
#include "import/fields/field_reader.h"
#include "import/story/paragraph_output.h"
#include "import/story/run_output.h"
#include "import/tables/table_reader.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

// Unicode's direction controls. An embedding sets the direction of a stretch of text, an override
// also forces it on each character, and the same U+202C ends either.
constexpr char16_t kLeftToRightEmbedding = 0x202A;
constexpr char16_t kRightToLeftEmbedding = 0x202B;
constexpr char16_t kPopDirection = 0x202C;
constexpr char16_t kLeftToRightOverride = 0x202D;
constexpr char16_t kRightToLeftOverride = 0x202E;

} // namespace

void ContentReader::BeginStory()
{
    sax_.PushHandlers({this, &ContentReader::DispatchBlockContent}, {this, &ContentReader::EndStory});
}

void ContentReader::EndStory()
{
    // The story is closed last, when the bookmark and field readers are done with it. Clearing the
    // stack keeps a field that was never ended from running on into the next story.
    bookmarks_.FlushBookmarks();
    fields_.ClearFieldStack();
    output_.CloseStory();
}

void ContentReader::DispatchBlockContent()
{
    switch (sax_.Element().Transitional()) {
    case w::p: return paragraphs_.BeginParagraph();
    case w::tbl: return tables_.OnTableStart();
    // w:sdt can stand at four levels, so the control reader has to be told at which one it was
    // met.
    case w::sdt: return controls_.BeginContentControl(ContentControlLevel::kBlock);
    case w::customXml: return sax_.PushChildHandler({this, &ContentReader::DispatchBlockContent});
    default: return DispatchRangeMarks();
    }
}

void ContentReader::DispatchTableContent()
{
    switch (sax_.Element().Transitional()) {
    case w::tr: return tables_.OnRowStart();
    case w::sdt: return controls_.BeginContentControl(ContentControlLevel::kRow);
    case w::customXml: return sax_.PushChildHandler({this, &ContentReader::DispatchTableContent});
    default: return DispatchRangeMarks();
    }
}

void ContentReader::DispatchRowContent()
{
    switch (sax_.Element().Transitional()) {
    case w::tc: return tables_.OnCellStart();
    case w::sdt: return controls_.BeginContentControl(ContentControlLevel::kCell);
    case w::customXml: return sax_.PushChildHandler({this, &ContentReader::DispatchRowContent});
    default: return DispatchRangeMarks();
    }
}

void ContentReader::DispatchParagraphContent()
{
    switch (sax_.Element().Transitional()) {
    case w::r: return runReader_.BeginRun();
    case w::fldSimple: return fields_.OnFldSimple();
    case w::hyperlink: return fields_.ImportHyperlink();
    case w::sdt: return controls_.BeginContentControl(ContentControlLevel::kRun);
    case w::smartTag:
    case w::customXml: return sax_.PushChildHandler({this, &ContentReader::DispatchParagraphContent});
    case w::bdo: return BeginBidiEmbedding(kLeftToRightOverride, kRightToLeftOverride);
    case w::dir: return BeginBidiEmbedding(kLeftToRightEmbedding, kRightToLeftEmbedding);
    default: return DispatchRangeMarks();
    }
}

void ContentReader::AddEmptyParagraph()
{
    paragraphs_.AddEmptyParagraph();
}

void ContentReader::DispatchRangeMarks()
{
    switch (sax_.Element().Transitional()) {
    case w::bookmarkStart: return bookmarks_.OnBookmarkStart();
    case w::bookmarkEnd: return bookmarks_.OnBookmarkEnd();
    case w::permStart: return permissions_.ReadPermStart();
    case w::permEnd: return permissions_.ReadPermEnd();
    }
}

void ContentReader::BeginBidiEmbedding(char16_t leftToRight, char16_t rightToLeft)
{
    // Without a value the direction is left to right. Any other unknown value adds no mark, but
    // the content is still read.
    const std::u16string_view direction = sax_.ReadVal().value_or(u"ltr");
    const bool known = direction == u"ltr" || direction == u"rtl";
    Handler onEnd;
    // The end handler is set only if the opening mark was added, so that no U+202C stands without
    // a partner. A w:bdo with "rtl" puts U+202E before its content and U+202C behind it.
    if (known && runs_.AppendMarkChar(direction == u"ltr" ? leftToRight : rightToLeft))
        onEnd = {this, &ContentReader::EndBidiEmbedding};
    sax_.PushHandlers({this, &ContentReader::DispatchParagraphContent}, onEnd);
}

void ContentReader::EndBidiEmbedding()
{
    runs_.AppendMarkChar(kPopDirection);
}

} // namespace zk
