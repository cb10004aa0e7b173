// Writes what stands inside a paragraph: runs of text, breaks and objects, and the fields, marks and controls
// between them.
#pragma once

#include "export/text/story_state.h"

#include <cstdint>
#include <string>

namespace zk::exp {

class BookmarkWriter;
class ContentControlOutput;
class FieldWriter;
class ObjectSite;
class PermissionWriter;
class RunCursor;
class RunWriter;
class StoryObjects;

class TextWriter {
public:
    TextWriter(StoryState& state, RunCursor& cursor, RunWriter& runs, FieldWriter& fields, BookmarkWriter& bookmarks,
               PermissionWriter& permissions, ContentControlOutput& controls, StoryObjects& objects, ObjectSite& site)
        : state_(state), cursor_(cursor), runs_(runs), fields_(fields), bookmarks_(bookmarks),
          permissions_(permissions), controls_(controls), objects_(objects), site_(site)
    {
    }

    void BeginBlock();

    /// Starts on a `w:p` that has its properties, and writes the objects that are anchored to it.
    void BeginParagraph(CQevDomNode paragraph);

    /// Reads the paragraph's characters and its mark. The current run is then that of the mark.
    void WriteParagraphText();

    /// After the block's last paragraph: ends the open field there, unless the next block begins inside it.
    void EndBlock();

private:
    void ChangeRun();
    void ChangeField(const HostRun* run);
    bool RunControlStartsHere() const;
    bool IsInRunControl() const;
    void LeaveRunControl();
    void WriteMarksBefore();
    void AppendPlainText();
    void WriteCharacter(char16_t character);
    void WriteSurrogate(char16_t half);
    void WriteBreak(std::string_view type);

    /// Writes the text that has gathered as a run, and returns that; none when there is no text.
    CQevDomNode FlushText();

    /// The run of the text that has gathered, or else a new one.
    CQevDomNode FlushOrBeginRun();

    StoryState& state_;
    RunCursor& cursor_;
    RunWriter& runs_;
    FieldWriter& fields_;
    BookmarkWriter& bookmarks_;
    PermissionWriter& permissions_;
    ContentControlOutput& controls_;
    StoryObjects& objects_;
    ObjectSite& site_;

    CQevDomNode paragraph_;
    CQevDomNode runParent_; ///< The paragraph, or the content of a control in it.
    std::u16string text_;
    std::uint16_t openField_ = 0;
    std::size_t nextObject_ = 0;
};

} // namespace zk::exp
