/*
 * Collects permissions while a story is read, and turns the usable ones into sorted ranges at the
 * end. Begin and End place an ordinary permission by text length, whereas a column's permission
 * gets its range from AddCell. Further cells become entries that point back to the permission, so
 * that an end or a drop that comes after them still counts for them.
 */
#include "import/story/range_permissions.h"

#include "core/stream/string_list.h"

#include <algorithm>
#include <tuple>

namespace zk {
namespace {

/// Each permission for a column could otherwise take every row's cell, as many times as there are permissions.
constexpr std::size_t kMaxFurtherCells = 16384;

} // namespace

std::optional<PermissionHandle> RangePermissions::Begin(std::int32_t id, std::uint32_t editor,
                                                        std::optional<std::uint32_t> column, std::uint32_t textLength)
{
    const PermissionHandle handle = permissions_.size();
    if (handles_.contains(id))
        return std::nullopt;

    RangePermData& permission = permissions_.emplace_back();
    permission.editor = editor;
    permission.ofColumn = column.has_value();
    permission.fieldsBefore = openedFields_;
    // A permission for a column other than 0 has no start until a table gives it a cell.
    if (column.value_or(0) == 0)
        permission.start = textLength;
    handles_.emplace(id, handle);
    log_.Note(handle, textLength);
    return handle;
}

void RangePermissions::End(std::int32_t id, std::uint32_t textLength)
{
    const auto found = handles_.find(id);
    if (found == handles_.end())
        return;
    RangePermData& permission = permissions_[found->second];
    // Only the first end counts. A column's permission is merely flagged as ended, because its
    // cells set the range.
    if (!permission.ended && !permission.ofColumn) {
        permission.end = textLength;
        log_.Note(found->second, textLength);
    }
    permission.ended = true;
}

bool RangePermissions::FieldOpenedSince(std::int32_t id) const
{
    const auto found = handles_.find(id);
    if (found == handles_.end())
        return false;
    const RangePermData& permission = permissions_[found->second];
    return permission.editor != 0 && !permission.ended && !permission.ofColumn &&
           openedFields_ > permission.fieldsBefore;
}

void RangePermissions::AddCell(PermissionHandle permission, TextRange cell, std::uint32_t textLength)
{
    PermissionHandle handle = permission;
    if (permissions_[permission].hasCell) {
        // At the limit a further cell is left out without notice. A permission's first cell does
        // not count towards it.
        if (furtherCells_ == kMaxFurtherCells)
            return;
        ++furtherCells_;
        handle = permissions_.size();
        RangePermData& added = permissions_.emplace_back();
        added.ofColumn = true;
        added.cellOf = permission;
    }
    // The reference is taken only now, since adding an entry may move the others in memory.
    RangePermData& covering = permissions_[handle];
    covering.hasCell = true;
    // A cell's positions are 1-based and inclusive, while a permission's ends are lengths: a cell
    // from 5 to 9 becomes 4 to 9.
    covering.start = cell.first - 1;
    covering.end = cell.last;
    log_.Note(handle, textLength);
}

void RangePermissions::ShiftRangePermissions(const TextDeletion& deletion)
{
    for (const PermissionHandle handle : log_.ItemsMovedBy(deletion)) {
        RangePermData& permission = permissions_[handle];
        if (permission.start)
            permission.start = deletion.MapEnd(*permission.start);
        if (permission.end)
            permission.end = deletion.MapEnd(*permission.end);
    }
}

std::vector<PermissionRange> RangePermissions::FinishRangePermissions(const StringList& editors) const
{
    std::vector<PermissionRange> ranges;
    for (const RangePermData& permission : permissions_) {
        const RangePermData& owner = permission.cellOf ? permissions_[*permission.cellOf] : permission;
        // A missing end compares below any start, so a permission for column 0 that never got a
        // cell fails here too.
        if (owner.editor != 0 && owner.ended && permission.start && permission.start < permission.end)
            ranges.push_back({*permission.start, *permission.end, owner.editor});
    }
    std::ranges::sort(ranges, {}, [&editors](const PermissionRange& range) {
        return std::tuple(range.start, range.end, editors.GetAt(range.editor));
    });
    ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
    return ranges;
}

} // namespace zk
