/*
 * Joins the permission pieces that the host stores block by block into ranges over the whole
 * story, and writes them as permStart and permEnd while the text goes out. CollectPermissionRanges
 * has to run first, because it builds the mark list. The writing methods share that list's cursor,
 * so a mark that one has stepped past is not written again by another.
 */
#include "export/marks/permission_writer.h"

#include <map>
#include <tuple>
#include <utility>

namespace zk::exp {
namespace {

/// What the pieces of one range have in common.
auto JoiningKey(const EditableRange& record, const StringList& editors)
{
    // The editor is compared as text, because record.name is looked up in its own block's string
    // table.
    return std::tuple(editors.GetAt(record.name), record.kind.Get(), record.hostValue10.Get(), record.hostValue14.Get(),
                      static_cast<std::uint8_t>(record.reserved15));
}

/// The indexes of the ranges that reach the end of a block.
using OpenRanges = std::multimap<decltype(JoiningKey({}, {})), std::size_t>;

} // namespace

void WritePermEnd(CQevDomNode parent, std::uint32_t id)
{
    parent.AddChild(w::permEnd).SetAttribute(w::id, id);
}

void PermissionWriter::CollectPermissionRanges()
{
    std::vector<MarkedRange> ranges;
    OpenRanges open;
    std::uint32_t blockStart = 0;
    for (const HostBlock& block : state_.story.blocks) {
        const auto length = static_cast<std::uint32_t>(block.text.size());
        OpenRanges before = std::exchange(open, {});
        for (const EditableRange& record : block.permissionRanges) {
            std::optional<MarkedRange> read = ReadRange(record, block.strings, length + 1, registry_.budget);
            if (!read)
                continue;
            MarkedRange& piece = *read;
            const auto key = JoiningKey(record, block.strings);
            // After a block of 10 characters, a piece 4 to 10 and one with the same key at 0 to 3
            // in the next block become one range, 4 to 13, with one id. Extracting takes a single
            // entry, so two equal ranges are continued separately.
            const auto continued = piece.start == 0 ? before.extract(key) : OpenRanges::node_type();
            if (!continued)
                ranges.push_back({blockStart + piece.start, 0, registry_.NextId(), std::move(piece.name)});

            const std::size_t index = continued ? continued.mapped() : ranges.size() - 1;
            ranges[index].end = blockStart + piece.end;
            if (piece.end == length)
                open.emplace(key, index);
        }
        blockStart += length;
    }
    marks_.Build(std::move(ranges));
}

void PermissionWriter::WritePermStart(CQevDomNode parent, std::uint32_t id, std::u16string_view editor,
                                      std::optional<std::uint32_t> column)
{
    const CQevDomNode start = parent.AddChild(w::permStart).SetAttribute(w::id, id);
    if (editor.empty())
        start.SetAttribute(w::edGrp, "everyone");
    else
        start.SetAttribute(w::ed, editor);
    if (column)
        start.SetAttribute(w::colFirst, *column).SetAttribute(w::colLast, *column);
    registry_.permissionWritten = true;
}

void PermissionWriter::WritePermissionMarksUpTo(CQevDomNode parent)
{
    WriteMarksBelow(parent, state_.StoryPosition());
    // Stops at the first mark of an empty range, which stays for a later call.
    for (; marks_.Position() == state_.StoryPosition() && !marks_.IsOfEmptyRange(); marks_.Next())
        WriteMark(parent);
}

void PermissionWriter::WritePermissionMarksBeforeField(CQevDomNode parent, bool fieldCoversText)
{
    for (bool afterStart = false; marks_.Position() <= state_.StoryPosition(); marks_.Next()) {
        // For a field without text the loop stops between the start and end of an empty range, so
        // the field lands inside it.
        if (!fieldCoversText && afterStart && marks_.IsEnd() && marks_.IsOfEmptyRange())
            return;
        afterStart = !marks_.IsEnd();
        WriteMark(parent);
    }
}

void PermissionWriter::WriteMarksBelow(CQevDomNode parent, std::uint32_t limit)
{
    // With kNoPosition as the limit this drains the list, as an exhausted list reports that same
    // position.
    for (; marks_.Position() < limit; marks_.Next())
        WriteMark(parent);
}

void PermissionWriter::WriteMark(CQevDomNode parent)
{
    if (marks_.IsEnd())
        WritePermEnd(parent, marks_.Range().id);
    else
        WritePermStart(parent, marks_.Range().id, marks_.Range().name);
}

} // namespace zk::exp
