// The second pass over a story: hands each element to the reader for it. What no reader takes is skipped with all that
// it holds, tracked changes among it.
#pragma once

#include "import/state/seams.h"

namespace zk {

class BookmarkReader;
class FieldReader;
class ParagraphOutput;
class ParagraphReader;
class PermissionReader;
class RunOutput;
class RunReader;
class SaxCore;
class TableReader;

class ContentReader final : public ContentDispatch {
public:
    ContentReader(SaxCore& sax, ParagraphReader& paragraphs, RunReader& runReader, TableReader& tables,
                  FieldReader& fields, BookmarkReader& bookmarks, PermissionReader& permissions,
                  ContentControlImport& controls, RunOutput& runs, ParagraphOutput& output)
        : sax_(sax), paragraphs_(paragraphs), runReader_(runReader), tables_(tables), fields_(fields),
          bookmarks_(bookmarks), permissions_(permissions), controls_(controls), runs_(runs), output_(output)
    {
    }

    /// Accepts the current element as the root of a story.
    void BeginStory();

    void DispatchBlockContent() override;
    void DispatchTableContent() override;
    void DispatchRowContent() override;
    void DispatchParagraphContent() override;
    void AddEmptyParagraph() override;

private:
    void DispatchRangeMarks();
    void BeginBidiEmbedding(char16_t leftToRight, char16_t rightToLeft);
    void EndBidiEmbedding();
    void EndStory();

    SaxCore& sax_;
    ParagraphReader& paragraphs_;
    RunReader& runReader_;
    TableReader& tables_;
    FieldReader& fields_;
    BookmarkReader& bookmarks_;
    PermissionReader& permissions_;
    ContentControlImport& controls_;
    RunOutput& runs_;
    ParagraphOutput& output_;
};

} // namespace zk
