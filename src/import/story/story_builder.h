// Collects the story that is being read. Stories never nest, so one builder serves them all in turn.
#pragma once

#include "import/story/pending_bookmarks.h"
#include "import/story/story.h"
#include "import/story/text_deletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

/// Positions are 1-based, so the text's length is also the position of its last character.
class StoryBuilder {
public:
    /// Forgets the story, for the next one.
    void Clear();

    /// Gives up the story, whose last paragraph has been closed with kStoryEndMark, and clears the builder.
    /// Raises ErrInternal when it has no run or no such paragraph.
    Story Finish(const StringList& editors);

    // Text

    std::uint32_t Length() const { return static_cast<std::uint32_t>(story_.text.size()); }
    std::u16string_view Text() const { return story_.text; }
    void Append(char16_t unit) { story_.text.push_back(unit); }
    void Append(std::u16string_view text) { story_.text.append(text); }

    /// Makes room for about this much text, so that a long story is not copied as it grows.
    void ReserveText(std::size_t length) { story_.text.reserve(length); }

    /// Removes whole paragraphs with all that is anchored in them; anything else raises ErrInternal. The time is that
    /// of the text from the first range on, so gather the ranges of a table into one deletion. Tables that were added
    /// must lie before it.
    void DeleteText(const TextDeletion& deletion);

    // Paragraphs and sections

    /// Closes the paragraph whose mark has just been appended.
    void AddParagraph(const HostParagraphFormat& format, std::uint16_t style);

    /// 0 before the first one.
    std::uint32_t LastParagraphEnd() const { return story_.paragraphs.empty() ? 0 : story_.paragraphs.back().last; }

    /// The text from here on belongs to the section with this 1-based number. Only the main text has sections.
    void BeginSection(std::uint32_t number) { story_.sections.push_back({number, Length() + 1}); }

    /// The length of the text when the current section began.
    std::uint32_t LastSectionEnd() const { return story_.sections.empty() ? 0 : story_.sections.back().first - 1; }

    // Runs

    std::uint32_t FindOrAddFont(const HostFont& font) { return runs_.FontUses().FindOrAdd(story_.fonts, font); }
    const HostFont& FontOf(const StoryRun& run) const { return story_.fonts.At(run.format.font); }

    /// Whether text has been appended since the last run was closed.
    bool HasPendingText() const { return Length() != runStart_; }

    /// Lets the text so far count as not pending; the next run takes it all the same.
    void RestartRun() { runStart_ = Length(); }

    /// Closes the run that ends here; without pending text it is a marker. False when the last run took the text.
    bool AddRun(const StoryRunFormat& format);

    /// Null when there is none.
    const StoryRun* LastRun() const { return runs_.Last(); }

    /// The kind of the field that the last run marks; nothing unless that run is empty and carries one.
    std::optional<FieldKind> TrailingFieldRunKind() const;

    /// For the changes to runs that concern nothing else: merging, dropping and recolouring them.
    StoryRuns& Runs() { return runs_; }

    // Host fields

    /// A record reaches the host only when a run carries its id. When the id has a record already, that one stays.
    void AddFieldRecord(FieldId id, FieldRecord record) { fields_.FindOrAppend(id, std::move(record)); }
    void RemoveFieldRecord(FieldId id) { fields_.RemoveId(id); }

    /// Removes the record and takes the id off the runs. With `dropEmpty`, a marker that was its only run goes too.
    void RemoveField(FieldId id, bool dropEmpty);

    /// Removes the field of the first bookmark with this name, whatever the case of A to Z. Gives its id, or 0.
    FieldId RemoveBookmarkByName(std::u16string_view name);

    // Bookmarks and permissions

    PendingBookmarks& Bookmarks() { return bookmarks_; }

    /// For the end of the story, as no deletion moves these ranges. Their ends are lengths of the text.
    bool AddBookmarkRange(std::uint32_t start, std::uint32_t end, std::u16string_view name);

    /// `editor` is an id in the document's editor names, or 0 to drop the range; `column` is 0-based.
    void BeginRangePermission(std::int32_t id, std::uint32_t editor, std::optional<std::uint32_t> column);
    void EndRangePermission(std::int32_t id) { permissions_.End(id, Length()); }
    RangePermissions& Permissions() { return permissions_; }

    /// The reader of tables plugs itself in here; it outlasts Clear.
    void SetColumnPermissionSink(ColumnPermissionSink* tables) { columnSink_ = tables; }

    // Objects, in the order of their positions

    std::vector<std::shared_ptr<CFObj>>& InlineObjects() { return story_.inlineObjects; }
    std::vector<std::shared_ptr<CFIShape>>& DrawingObjects() { return story_.drawingObjects; }

    /// Whether the last drawing object is anchored at this position.
    bool EndsWithDrawingAt(std::uint32_t position) const;

    // Tables

    void MarkTableEnd() { tableEnd_ = Length(); }
    void ClearTableEnd() { tableEnd_.reset(); }

    /// Removes the empty paragraph that had to follow a table at the end of the cell, unless a drawing is anchored in
    /// it. Gives the cell's last position.
    std::uint32_t EndCell();

    std::uint32_t FindOrAddCellFormat(const HostCellFormat& format) { return story_.cellFormats.FindOrAdd(format); }

    /// Runs of rows come in the order of their starts, each before the tables nested in it. Raises ErrInternal when
    /// the cells do not fill whole rows.
    void AddTable(StoryTable table);

private:
    void DeleteParagraphs(const TextDeletion& deletion);
    void DeleteCharacters(const TextDeletion& deletion);
    void DeleteObjects(const TextDeletion& deletion);

    Story story_;
    FormatUses paragraphFormatUses_;
    StoryRuns runs_;
    FieldRecordList fields_;
    PendingBookmarks bookmarks_;
    EditableRanges editableRanges_;
    RangePermissions permissions_;
    std::uint32_t runStart_ = 0;
    std::optional<std::uint32_t> tableEnd_;
    ColumnPermissionSink* columnSink_ = nullptr;
};

} // namespace zk
