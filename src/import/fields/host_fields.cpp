#include "import/fields/host_fields.h"

#include "import/story/run_output.h"
#include "import/story/story_builder.h"

#include <algorithm>

namespace zk {

const FieldMark& HostFields::Current() const
{
    return runs_.OpenField();
}

FieldId HostFields::OpenHostField(FieldRecord record, std::uint8_t subKind)
{
    const FieldMark field{++lastId_, subKind, record.kind};
    builder_.AddFieldRecord(field.id, std::move(record));
    runs_.SetOpenField(field);
    return field.id;
}

void HostFields::CloseHostField(Flags<EmptyField> whenEmpty)
{
    const FieldId id = Current().id;
    if (id == 0)
        return;
    runs_.FlushRun();
    const StoryRun* last = builder_.LastRun();
    const bool carried = last && last->format.field.id == id;
    if (!carried && !MarkEmptyField(whenEmpty)) {
        builder_.RemoveFieldRecord(id);
        GiveBack(id);
    }
    runs_.SetOpenField({});
}

bool HostFields::MarkEmptyField(Flags<EmptyField> whenEmpty)
{
    if (whenEmpty.Has(EmptyField::kIsDropped))
        return false;

    const StoryRun* last = builder_.LastRun();
    if (last && last->length == 0) {
        if (whenEmpty.Has(EmptyField::kTakesEmptyRun) && !last->format.field) {
            builder_.Runs().SetLastField(Current());
            return true;
        }
        if (!whenEmpty.Has(EmptyField::kGetsSpace))
            return false;
        builder_.Append(u' ');
    }
    runs_.FlushFinalRun();
    return true;
}

FieldId HostFields::AddMarker(FieldRecord record)
{
    runs_.FlushRun();
    const FieldId id = OpenHostField(std::move(record));
    runs_.FlushFinalRun();
    runs_.SetOpenField({});
    return id;
}

void HostFields::RestyleMarker(std::initializer_list<FieldKind> kinds)
{
    const FieldKind kind = builder_.TrailingFieldRunKind().value_or(FieldKind::kNone);
    if (Current() || builder_.HasPendingText() || std::ranges::find(kinds, kind) == kinds.end())
        return;
    runs_.SetOpenField(builder_.LastRun()->format.field);
    builder_.Runs().RemoveLast();
    runs_.FlushFinalRun();
    runs_.SetOpenField({});
}

void HostFields::DropHostField(FieldId id, bool dropEmpty)
{
    if (id == 0)
        return;
    if (id == Current().id)
        runs_.SetOpenField({});
    builder_.RemoveField(id, dropEmpty);
    GiveBack(id);
}

void HostFields::GiveBack(FieldId id)
{
    if (id == lastId_)
        --lastId_;
}

void HostFields::Reset()
{
    runs_.SetOpenField({});
    lastId_ = 0;
}

} // namespace zk
