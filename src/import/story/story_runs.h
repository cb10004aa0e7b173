// The runs of a story: stretches of its text that have one format and belong to one host field.
#pragma once

#include "core/stream/block_records.h"
#include "import/story/format_uses.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace zk {

class TextDeletion;
struct TextRange;

/// Counts from 1 in each story; it is narrowed only when a block is made. 0 is no field.
using FieldId = std::uint32_t;

/// What the runs of a host field carry.
struct FieldMark {
    FieldId id = 0;
    std::uint8_t subKind = 0; ///< The lock of a content control.
    FieldKind kind = FieldKind::kNone;

    explicit operator bool() const { return id != 0; }
    bool operator==(const FieldMark&) const = default;
};

struct StoryRunFormat {
    std::uint32_t font = 0; ///< From StoryBuilder::FindOrAddFont.
    std::int16_t baselineOffset = 0;
    std::uint32_t textColor = kHostAutoColor;
    std::uint32_t backgroundColor = kHostNoColor;
    FieldMark field;
    std::uint16_t style = 0;
    std::uint16_t language = 0;
    bool noProofing = false;

    bool operator==(const StoryRunFormat&) const = default;
};

struct StoryRun {
    std::uint32_t start = 1;
    std::uint32_t length = 0; ///< 0 for a marker, which stands before the character at `start`.
    StoryRunFormat format;

    /// The last position; for a marker, the one before it.
    std::uint32_t End() const { return start + length - 1; }
};

/// The runs follow each other without gaps. A change in their middle only notes what is to be joined or erased;
/// Finish does that for the whole story in one pass.
class StoryRuns {
public:
    /// Null when there is none.
    const StoryRun* Last() const { return entries_.empty() ? nullptr : &entries_.back().run; }

    const FormatUses& FontUses() const { return fontUses_; }

    /// Closes the run that ends at `end`. False when the last run had the same format and took the text.
    bool Add(const StoryRunFormat& format, std::uint32_t end);

    void RemoveLast();
    void SetLastField(FieldMark field);
    void DropTrailingEmptyRuns();

    /// When the last two runs carry the same field they become one, in the format of the later.
    void MergeLastRuns();

    /// Takes the field off its runs. With `dropEmpty`, a marker that was its only run goes too.
    void RemoveField(FieldId id, bool dropEmpty);

    /// Makes text white that has the automatic colour and no background.
    void SetWhiteTextInRange(TextRange range);

    void OnTextDeleted(const TextDeletion& deletion);

    /// Gives up the runs, without the empty ones that mark nothing.
    std::vector<StoryRun> Finish();

private:
    enum class Pending : std::uint8_t {
        kNothing,
        kJoin,  ///< It becomes one with those of its neighbours that have its format.
        kErase, ///< Likewise, but when it is empty it goes.
    };

    struct Entry {
        StoryRun run;
        std::uint32_t serial = 0; ///< Never falls along the list, and stays when entries move.
        Pending pending = Pending::kNothing;
    };

    struct SerialRange {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
    };

    void NoteField(const Entry& entry);
    std::size_t FirstEndingFrom(std::uint32_t position) const;
    void SplitBefore(std::size_t index, std::uint32_t position);
    void SettleFrom(std::size_t index);
    static std::vector<StoryRun> RemoveEmptyRuns(std::span<const Entry> entries);

    std::vector<Entry> entries_;
    std::unordered_map<FieldId, SerialRange> fieldSerials_;
    FormatUses fontUses_;
    std::optional<StoryRunFormat> openingFormat_; ///< Of the first run, even if that is gone.
    std::uint32_t nextSerial_ = 0;
};

} // namespace zk
