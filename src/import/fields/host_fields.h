// Opens and closes the host fields of a story, for fields, links, bookmarks, objects and content controls alike.
#pragma once

#include "core/stored.h"
#include "import/story/field_records.h"
#include "import/story/story_runs.h"

#include <cstdint>

namespace zk {

class RunOutput;
class StoryBuilder;

/// What becomes of a host field that no run carries when it is closed. After text it gets a marker run, else it goes.
enum class EmptyField : std::uint8_t {
    kTakesEmptyRun = 1, ///< It takes over an empty last run that has no field.
    kGetsSpace = 2,     ///< After an empty run it gets a space to cover.
    kIsDropped = 4,     ///< It goes in any case.
};

/// At most one host field is open at a time; the runs that are flushed meanwhile carry it.
class HostFields {
public:
    HostFields(StoryBuilder& builder, RunOutput& runs) : builder_(builder), runs_(runs) {}

    /// The open field; false when there is none.
    const FieldMark& Current() const;

    /// Adds the record under the next id, and opens that field.
    FieldId OpenHostField(FieldRecord record, std::uint8_t subKind = 0);

    void CloseHostField(Flags<EmptyField> whenEmpty = {});

    /// Adds a field that covers no text, with the empty run that marks its place. No field may be open.
    FieldId AddMarker(FieldRecord record);

    /// Whether the story's last run is the marker of a bookmark.
    bool EndsWithBookmark() const;

    /// Before the edge of a range or bookmark is placed at the end of the story. A field that takes no characters
    /// shares its position with that edge, so the host could not tell whether the edge stands in front of the field
    /// or behind it. When the story ends with such a field, closed, the field gets a space to cover, and the edge
    /// lies behind it. An edge that was placed before the field is taken to stand in front of it. The end of a range
    /// that began inside that field, after its begin, would take the field in: `beganInside` names it.
    void KeepMarkBehindLastField(FieldId beganInside = 0);

    /// Gives the current run format to the marker that the story ends with, if it does.
    void RestyleMarker();

    /// Takes a closed field out of the story, with its marker. Its id is not given out again.
    void DropHostField(FieldId id);

    /// For the next story, which numbers its fields from 1 again.
    void Reset();

private:
    /// False when the field is to go.
    bool MarkEmptyField(Flags<EmptyField> whenEmpty);

    StoryBuilder& builder_;
    RunOutput& runs_;
    FieldId lastId_ = 0;
};

} // namespace zk
