/*
 * Gives host fields their ids and records and sees to it that a closed field is carried by a run
 * or loses its record. The open field is kept in the run output, which stamps it on the runs
 * flushed meanwhile. That is why text is flushed before the open field changes, and why markers
 * are made by flushing an empty run while their field is open.
 */
#include "import/fields/host_fields.h"

#include "import/story/run_output.h"
#include "import/story/story_builder.h"

#include <utility>

namespace zk {

const FieldMark& HostFields::Current() const
{
    return runs_.OpenField();
}

FieldId HostFields::OpenHostField(FieldRecord record, std::uint8_t subKind)
{
    // Ids start at 1, because 0 stands for no field. The kind is copied here, before the record is
    // moved away.
    const FieldMark field{++lastId_, subKind, record.kind};
    if (field.kind != FieldKind::kBookmark)
        builder_.Permissions().OnFieldOpened();
    builder_.AddFieldRecord(field.id, std::move(record));
    runs_.SetOpenField(field);
    return field.id;
}

void HostFields::CloseHostField(Flags<EmptyField> whenEmpty)
{
    const FieldId id = Current().id;
    if (id == 0)
        return;
    // Pending text must be flushed while the field is still open, or its run would not carry the
    // id and the field would seem empty.
    runs_.FlushRun();
    const StoryRun* last = builder_.LastRun();
    const bool carried = last && last->format.field.id == id;
    if (!carried && !MarkEmptyField(whenEmpty))
        builder_.RemoveFieldRecord(id);
    runs_.SetOpenField({});
}

bool HostFields::MarkEmptyField(Flags<EmptyField> whenEmpty)
{
    if (whenEmpty.Has(EmptyField::kIsDropped))
        return false;

    const StoryRun* last = builder_.LastRun();
    if (last && last->length == 0) {
        // For a check box behind an empty run without a field, that run becomes its marker. If the
        // run already belongs to another field, the check box gets a space instead.
        if (whenEmpty.Has(EmptyField::kTakesEmptyRun) && !last->format.field) {
            builder_.Runs().SetLastField(Current());
            return true;
        }
        // A bookmark's marker may yet go. If it stays, the end of the story takes away the one behind it.
        if (whenEmpty.Has(EmptyField::kGetsSpace))
            builder_.Append(u' ');
        else if (!EndsWithBookmark())
            return false;
    }
    runs_.FlushFinalRun();
    return true;
}

FieldId HostFields::AddMarker(FieldRecord record)
{
    // Text from before the marker is written out first, so that it does not fall into the new
    // field.
    runs_.FlushRun();
    const FieldId id = OpenHostField(std::move(record));
    runs_.FlushFinalRun();
    runs_.SetOpenField({});
    return id;
}

bool HostFields::EndsWithBookmark() const
{
    return builder_.TrailingFieldRunKind() == FieldKind::kBookmark;
}

void HostFields::KeepMarkBehindLastField(FieldId beganInside)
{
    const StoryRun* last = builder_.LastRun();
    if (!last || last->length != 0 || builder_.HasPendingText())
        return;
    // A copy, because the run list changes below while the format is still needed.
    const StoryRunFormat format = last->format;
    const FieldId field = format.field.id;
    if (field == 0 || format.field.kind == FieldKind::kBookmark || field == Current().id || field == beganInside)
        return;
    // The space goes into the field's run, which it lengthens.
    builder_.Append(u' ');
    builder_.AddRun(format);
}

void HostFields::RestyleMarker()
{
    if (Current() || builder_.HasPendingText() || !builder_.TrailingFieldRunKind())
        return;
    // Opens the marker's field again for a moment, so that a second empty run with the current
    // format carries the same field. Merging then leaves one marker.
    runs_.SetOpenField(builder_.LastRun()->format.field);
    runs_.FlushFinalRun();
    runs_.SetOpenField({});
    builder_.Runs().MergeLastRuns();
}

void HostFields::DropHostField(FieldId id)
{
    builder_.RemoveField(id, true);
}

void HostFields::Reset()
{
    runs_.SetOpenField({});
    lastId_ = 0;
}

} // namespace zk
