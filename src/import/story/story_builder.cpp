/*
 * Keeps the parts of a growing story in step: text is appended first, then AddRun and AddParagraph
 * close whatever ends at its current length. DeleteText is the hard case, since paragraphs,
 * characters, objects, runs, bookmarks, permissions and sections all hold positions that have to
 * move together. Finish checks that nothing is left open, gathers the results of the helper
 * members into the Story and leaves the builder empty for the next one.
 */
#include "import/story/story_builder.h"

#include "drawing/model/shape.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

/// Removes the objects that are anchored in the deleted text, and moves those behind it.
template <class Object, class GetPosition, class SetPosition>
void MoveAnchors(std::vector<Object>& objects, const TextDeletion& deletion, GetPosition positionOf,
                 SetPosition setPosition)
{
    // Searching from the back touches only objects at or behind the first deleted position, but
    // relies on the objects being in order of position.
    auto first = objects.end();
    while (first != objects.begin() && positionOf(first[-1]) >= deletion.First())
        --first;

    // A deletion may have several ranges, so objects between them are kept and only moved.
    const auto isDeleted = [&](const Object& object) { return deletion.Find(positionOf(object)) != nullptr; };
    const auto keptEnd = std::remove_if(first, objects.end(), isDeleted);
    std::for_each(first, keptEnd, [&](Object& object) { setPosition(object, deletion.MapStart(positionOf(object))); });
    objects.erase(keptEnd, objects.end());
}

} // namespace

void StoryBuilder::Clear()
{
    // The assignment below resets every member, this pointer included, so it is carried across.
    ColumnPermissionSink* const columnSink = columnSink_;
    *this = {};
    columnSink_ = columnSink;
}

Story StoryBuilder::Finish(const StringList& editors)
{
    // Text behind the last paragraph's mark would belong to no paragraph.
    Require(story_.text.ends_with(kStoryEndMark) && LastParagraphEnd() == Length(), ErrInternal);
    story_.runs = runs_.Finish();
    Require(!story_.runs.empty(), ErrInternal);
    // Works on the finished runs, so they must be in story_ by now.
    story_.fields = fields_.RenumberFields(story_.runs);
    story_.editableRanges = editableRanges_.Sorted();
    story_.rangeNames = editableRanges_.Names();
    story_.permissions = permissions_.FinishRangePermissions(editors);

    // The story has to be moved out before Clear wipes it.
    Story story = std::move(story_);
    Clear();
    return story;
}

void StoryBuilder::DeleteText(const TextDeletion& deletion)
{
    if (deletion.Empty())
        return;
    DeleteParagraphs(deletion);
    DeleteCharacters(deletion);
    DeleteObjects(deletion);
    runs_.OnTextDeleted(deletion);
    bookmarks_.OnTextDeleted(deletion);
    permissions_.ShiftRangePermissions(deletion);

    // Both this and tableEnd_ are lengths, that is, positions of a last character, so they map as
    // ends and not as starts.
    runStart_ = deletion.MapEnd(runStart_);
    if (tableEnd_)
        tableEnd_ = deletion.MapEnd(*tableEnd_);
    // A section that begins exactly where the deletion does keeps its start, since the text behind
    // moves up to it.
    auto section = std::ranges::upper_bound(story_.sections, deletion.First(), {}, &StorySection::first);
    for (; section != story_.sections.end(); ++section)
        section->first = deletion.MapStart(section->first);
}

void StoryBuilder::DeleteParagraphs(const TextDeletion& deletion)
{
    Require(deletion.Ranges().back().last <= LastParagraphEnd(), ErrInternal);
    std::vector<StoryParagraph>& paragraphs = story_.paragraphs;
    // Paragraphs whose mark lies before the deletion are left alone.
    auto keptEnd = std::ranges::lower_bound(paragraphs, deletion.First(), {}, &StoryParagraph::last);
    for (auto paragraph = keptEnd; paragraph != paragraphs.end(); ++paragraph) {
        const std::uint32_t first = deletion.MapStart(paragraph->first);
        const std::uint32_t last = deletion.MapEnd(paragraph->last);
        // The start maps forward and the end backward, so they cross when the whole paragraph is
        // gone. Deleting 4 to 6 turns a paragraph at 4 to 6 into first 4, last 3.
        if (last < first) {
            paragraphFormatUses_.Release(paragraph->format);
            continue;
        }
        // A paragraph that is only partly deleted would change its length.
        Require(last - first == paragraph->last - paragraph->first, ErrInternal);
        *keptEnd++ = {first, last, paragraph->format, paragraph->style};
    }
    paragraphs.erase(keptEnd, paragraphs.end());
}

void StoryBuilder::DeleteCharacters(const TextDeletion& deletion)
{
    std::u16string& text = story_.text;
    const std::span<const TextRange> ranges = deletion.Ranges();
    // Moves each kept gap down over the deleted text in a single pass. With 3 to 4 and 7 to 8
    // deleted from ten characters, 5 to 6 move to 3 to 4, then 9 to 10 to 5 to 6, and the last
    // four are erased.
    auto keptEnd = text.begin() + (deletion.First() - 1);
    for (std::size_t index = 0; index < ranges.size(); ++index) {
        const auto gapEnd = index + 1 < ranges.size() ? text.begin() + (ranges[index + 1].first - 1) : text.end();
        keptEnd = std::copy(text.begin() + ranges[index].last, gapEnd, keptEnd);
    }
    text.erase(keptEnd, text.end());
}

void StoryBuilder::DeleteObjects(const TextDeletion& deletion)
{
    MoveAnchors(
        story_.inlineObjects, deletion, [](const auto& object) { return object->storyPosition; },
        [](const auto& object, std::uint32_t position) { object->storyPosition = position; });
    MoveAnchors(
        story_.drawingObjects, deletion, [](const auto& shape) { return shape->place.objectNumber; },
        [](const auto& shape, std::uint32_t position) { shape->SetObjectNumber(position); });
}

void StoryBuilder::AddParagraph(const HostParagraphFormat& format, std::uint16_t style)
{
    const std::uint32_t index = paragraphFormatUses_.FindOrAdd(story_.paragraphFormats, format);
    story_.paragraphs.push_back({LastParagraphEnd() + 1, Length(), index, style});
    // Balanced by the Release in DeleteParagraphs.
    paragraphFormatUses_.Retain(index);
}

bool StoryBuilder::AddRun(const StoryRunFormat& format)
{
    // Comes first, so no text is pending afterwards even when the result is false.
    RestartRun();
    return runs_.Add(format, Length());
}

std::optional<FieldKind> StoryBuilder::TrailingFieldRunKind() const
{
    const StoryRun* run = LastRun();
    if (!run || run->length != 0 || !run->format.field)
        return std::nullopt;
    return run->format.field.kind;
}

void StoryBuilder::RemoveField(FieldId id, bool dropEmpty)
{
    fields_.RemoveId(id);
    runs_.RemoveField(id, dropEmpty);
}

FieldId StoryBuilder::RemoveBookmarkByName(std::u16string_view name)
{
    const FieldId id = fields_.FindBookmark(name);
    RemoveField(id, false);
    return id;
}

bool StoryBuilder::AddBookmarkRange(std::uint32_t start, std::uint32_t end, std::u16string_view name)
{
    return editableRanges_.AddEditableRange(start, end, name);
}

void StoryBuilder::BeginRangePermission(std::int32_t id, std::uint32_t editor, std::optional<std::uint32_t> column)
{
    const std::optional<PermissionHandle> permission = permissions_.Begin(id, editor, column, Length());
    // A permission for one column needs a table reader that accepts it; without a sink, or when
    // the sink declines, it is dropped again.
    if (permission && column && !(columnSink_ && columnSink_->AwaitColumn(*permission, *column)))
        permissions_.Drop(*permission);
}

bool StoryBuilder::EndsWithDrawingAt(std::uint32_t position) const
{
    const auto& drawings = story_.drawingObjects;
    return !drawings.empty() && drawings.back()->place.objectNumber == position;
}

std::uint32_t StoryBuilder::EndCell()
{
    // One character behind the table can only be the mark of an empty paragraph. With the table's
    // end at 40 and a length of 41, position 41 goes and the cell ends at 40; a drawing anchored
    // at 41 keeps it. The paragraph must have been closed already, or DeleteText raises
    // ErrInternal.
    if (tableEnd_ && Length() == *tableEnd_ + 1 && !EndsWithDrawingAt(Length()))
        DeleteText(TextDeletion({TextRange{Length(), Length()}}));
    ClearTableEnd();
    return Length();
}

void StoryBuilder::AddTable(StoryTable table)
{
    // The first test guards the division, and First and Last of a table need at least one cell.
    Require(table.cellsPerRow != 0 && !table.cells.empty() && table.cells.size() % table.cellsPerRow == 0, ErrInternal);
    story_.tables.push_back(std::move(table));
}

} // namespace zk
