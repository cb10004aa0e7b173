#include "export/story/text_writer.h"

#include "core/text/utf8.h"
#include "export/fields/field_writer.h"
#include "export/marks/bookmark_writer.h"
#include "export/marks/permission_writer.h"
#include "export/story/extensions.h"
#include "export/text/content_controls.h"
#include "export/text/run_cursor.h"
#include "export/text/run_writer.h"

#include <algorithm>

namespace zk::exp {
namespace {

constexpr char16_t kHyphenCharacter = u'\x1E';

/// Whether it goes into `w:t` as it is. The embeddings and overrides of direction do not: `w:rtl` says that.
constexpr bool IsPlain(char16_t unit)
{
    const bool setsDirection = unit >= u'\u202A' && unit <= u'\u202E';
    return unit == u'\t' || (unit >= u' ' && !setsDirection && !IsSurrogate(unit));
}

} // namespace

void TextWriter::BeginBlock()
{
    cursor_.BeginBlock();
    fields_.CollectBlockFields();
    nextObject_ = 0;
}

void TextWriter::BeginParagraph(CQevDomNode paragraph)
{
    paragraph_ = runParent_ = paragraph;
    if (RunControlStartsHere())
        ChangeRun(); // The control holds the anchored objects too, but nothing of the fields before it.
    objects_.WriteAnchoredObjects(site_, runParent_, state_.blockIndex, state_.paragraph.first, state_.paragraph.last);
}

void TextWriter::WriteParagraphText()
{
    const std::uint32_t mark = state_.paragraph.last;
    while (state_.blockPosition < mark) {
        ChangeRun();
        const char16_t character = state_.Block().text[state_.blockPosition++ - 1];
        WriteMarksBefore();
        WriteCharacter(character);
        AppendPlainText();
    }
    // What stands in for the mark of a cut paragraph is the table's first character, whose run is not due yet.
    if (!state_.paragraphIsCut)
        ChangeRun();
    FlushText();
    if (IsInRunControl())
        LeaveRunControl();
    ++state_.blockPosition;
    WriteMarksBefore();
}

void TextWriter::EndBlock()
{
    if (!state_.NextBlockContinuesField(openField_))
        ChangeField(nullptr);
}

void TextWriter::ChangeRun()
{
    while (state_.blockPosition >= cursor_.RunEnd()) {
        FlushText();
        ChangeField(cursor_.SelectRun());
        if (RunControlStartsHere() && controls_.Range().fieldId == openField_)
            runParent_ = controls_.BeginContentControlOutput(paragraph_);
    }
    // A control that starts in the middle of a run cannot be placed, and must not hold back the next one.
    if (RunControlStartsHere())
        LeaveRunControl();
}

void TextWriter::ChangeField(const HostRun* run)
{
    const std::uint16_t field = run ? run->fieldId.Get() : 0;
    if (field == openField_)
        return;
    if (openField_ != 0) {
        fields_.WriteFieldEnd(runParent_);
        if (IsInRunControl())
            LeaveRunControl();
    }
    openField_ = field;
    if (field == 0)
        return;
    // The ranges that end here, or start here, do so outside the field. A bookmark of the host is none. Bookmarks go
    // inside permissions, as the bookmark of a form field's name, which may be one of them, stands close around it.
    if (run->fieldKind != FieldKind::kBookmark) {
        const bool coversText = cursor_.FieldCoversText();
        permissions_.WritePermissionMarksBeforeField(runParent_, coversText);
        bookmarks_.WriteBookmarksBeforeField(runParent_, coversText);
    }
    fields_.WriteFieldStart(runParent_, field, run->fieldKind);
}

bool TextWriter::RunControlStartsHere() const
{
    const ControlRange& control = controls_.Range();
    return control.kind == ControlKind::kRun && control.start == state_.blockPosition;
}

bool TextWriter::IsInRunControl() const
{
    const ControlRange& control = controls_.Range();
    return control.kind == ControlKind::kRun && control.open;
}

void TextWriter::LeaveRunControl()
{
    FlushText();
    runParent_ = paragraph_;
    controls_.EndContentControlOutput();
}

void TextWriter::WriteMarksBefore()
{
    if (std::min(bookmarks_.NextPosition(), permissions_.NextPosition()) >= state_.StoryPosition())
        return;
    FlushText();
    bookmarks_.WriteBookmarksBefore(runParent_);
    permissions_.WritePermissionMarksBefore(runParent_);
}

/// Takes in one piece the characters up to the next place where anything else is due.
void TextWriter::AppendPlainText()
{
    const std::uint32_t position = state_.blockPosition;
    const std::uint32_t end = std::min<std::uint32_t>(cursor_.RunEnd(), state_.paragraph.last);
    const std::uint32_t nextMark = std::min(bookmarks_.NextPosition(), permissions_.NextPosition());
    if (end <= position || nextMark <= state_.StoryPosition())
        return;
    std::uint32_t count = std::min(end - position, nextMark - state_.StoryPosition());
    if (const std::uint32_t control = controls_.Range().start; control >= position)
        count = std::min(count, control - position);

    const auto stretch = std::u16string_view(state_.Block().text).substr(position - 1, count);
    const auto plain = static_cast<std::uint32_t>(std::ranges::find_if_not(stretch, IsPlain) - stretch.begin());
    text_ += stretch.substr(0, plain);
    state_.blockPosition += plain;
}

void TextWriter::WriteCharacter(char16_t character)
{
    switch (character) {
    case kObjectCharacter:
        FlushText();
        return objects_.WriteInlineObject(site_, runParent_, state_.blockIndex, nextObject_++);
    case kLineBreak:
        if (!state_.paragraphIsCut || state_.blockPosition != state_.paragraph.last)
            WriteBreak("textWrapping");
        return;
    case kPageBreak: return WriteBreak("page");
    case kColumnBreak: return WriteBreak("column");
    case kHyphenCharacter:
    case kSoftHyphen: FlushOrBeginRun().AddChild(w::softHyphen); return;
    default:
        if (IsPlain(character))
            text_ += character;
        else if (IsSurrogate(character))
            WriteSurrogate(character);
    }
}

/// Half a pair becomes a space. Of a pair that a run's end divides, only the second half does.
void TextWriter::WriteSurrogate(char16_t half)
{
    const std::uint32_t position = state_.blockPosition;
    const char16_t next = state_.Block().text[position - 1];
    if (!IsHighSurrogate(half) || !IsLowSurrogate(next) || position == state_.paragraph.last) {
        text_ += u' ';
    } else if (position != cursor_.RunEnd()) {
        text_ += {half, next};
        ++state_.blockPosition;
    }
}

void TextWriter::WriteBreak(std::string_view type)
{
    FlushOrBeginRun().AddChild(w::br).SetAttribute(w::type, type);
}

CQevDomNode TextWriter::FlushText()
{
    if (fields_.OpenFieldHasNoResult())
        text_.clear();
    if (text_.empty())
        return {};
    const CQevDomNode run = runs_.BeginRun(runParent_);
    run.AddChild(w::t).SetAttribute(xml::space, "preserve").SetText(text_);
    text_.clear();
    return run;
}

CQevDomNode TextWriter::FlushOrBeginRun()
{
    const CQevDomNode run = FlushText();
    return run ? run : runs_.BeginRun(runParent_);
}

} // namespace zk::exp
