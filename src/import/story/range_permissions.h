// The ranges of a story that a named editor may change although the document is protected.
#pragma once

#include "import/story/mark_log.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zk {

class StringList;

/// As an editor: anyone. It reaches the host as a range without a name.
inline constexpr std::uint32_t kEveryone = 0xFFFFFFFF;

/// Names a permission for as long as its story is read.
using PermissionHandle = std::size_t;

/// Its ends are lengths of the text. It reaches the host when it has ended, has an editor and covers text.
struct RangePermData {
    std::uint32_t editor = 0; ///< An id in the document's editor names; 0 once the range is dropped.
    std::optional<std::uint32_t> start;
    std::optional<std::uint32_t> end;
    bool ofColumn = false; ///< Its table says where it lies.
    bool ended = false;
    std::uint32_t fieldsBefore = 0; ///< The host fields opened when it began.
    bool hasCell = false;           ///< A table has given it a cell of its column.
    /// A further row's cell of a column's permission, which takes its editor and its end from that one.
    std::optional<PermissionHandle> cellOf;
};

/// A permission that reaches the host.
struct PermissionRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint32_t editor = 0;

    bool operator==(const PermissionRange&) const = default;
};

/// The open tables, as a permission for a column sees them.
class ColumnPermissionSink {
public:
    /// Has the permission wait for its 0-based column in the current rows. False when it cannot: no table is open,
    /// or the innermost row is past its first cell.
    virtual bool AwaitColumn(PermissionHandle permission, std::uint32_t column) = 0;

protected:
    ~ColumnPermissionSink() = default;
};

class RangePermissions {
public:
    bool Contains(std::int32_t id) const { return handles_.contains(id); }

    /// Nothing when the id is taken.
    std::optional<PermissionHandle> Begin(std::int32_t id, std::uint32_t editor, std::optional<std::uint32_t> column,
                                          std::uint32_t textLength);

    /// An unknown id is ignored.
    void End(std::int32_t id, std::uint32_t textLength);

    bool HasEnded(PermissionHandle permission) const { return permissions_[permission].ended; }
    void Drop(PermissionHandle permission) { permissions_[permission].editor = 0; }

    /// Makes a column's permission cover a cell of a text that has this length now. Its first cell is its own range;
    /// each later one, of another row or another table, is one more while the story has room for it.
    void AddCell(PermissionHandle permission, TextRange cell, std::uint32_t textLength);

    void ShiftRangePermissions(const TextDeletion& deletion);

    /// Of host fields other than bookmarks.
    void OnFieldOpened() { ++openedFields_; }

    /// Whether a host field other than a bookmark has opened since the open permission of this id began, which its
    /// end is still to place. Host fields do not nest, so when none has, the permission began inside the field that
    /// the story ends with, or behind it.
    bool FieldOpenedSince(std::int32_t id) const;

    /// Those that reach the host, each once, ordered by start, end and editor's name.
    std::vector<PermissionRange> FinishRangePermissions(const StringList& editors) const;

private:
    std::vector<RangePermData> permissions_;
    std::unordered_map<std::int32_t, PermissionHandle> handles_;
    MarkLog log_;
    std::uint32_t openedFields_ = 0;
    std::size_t furtherCells_ = 0;
};

} // namespace zk
