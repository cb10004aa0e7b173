#include "contentcontrols/export/control_placement.h"

#include "export/tables/table.h"

#include <algorithm>
#include <span>

namespace zk::exp {
namespace {

using Paragraphs = std::span<const HostParagraph>;

/// The paragraphs from the one that holds the position on.
Paragraphs From(Paragraphs paragraphs, std::uint32_t position)
{
    return {std::ranges::partition_point(paragraphs, [&](const HostParagraph& p) { return p.last < position; }),
            paragraphs.end()};
}

void ConfineToParagraph(ControlRange& range, const HostParagraph& paragraph)
{
    range.kind = ControlKind::kRun;
    range.end = std::min<std::uint32_t>(range.end, paragraph.last);
}

/// Leaves out the paragraphs that the control covers only in part. With no whole one it becomes a run control.
void FitToParagraphs(ControlRange& range, Paragraphs paragraphs, bool reachesBlockEnd)
{
    if (range.start != paragraphs.front().first) {
        if (paragraphs.size() == 1 || range.end < paragraphs[1].last)
            return ConfineToParagraph(range, paragraphs.front());
        paragraphs = paragraphs.subspan(1);
        range.start = paragraphs.front().first;
    }

    const Paragraphs rest = From(paragraphs, range.end);
    if (rest.empty() || rest.front().last == range.end)
        return;
    if (reachesBlockEnd && rest.front().last == range.end + 1)
        range.end = rest.front().last; // No run holds the closing mark.
    else if (rest.size() == paragraphs.size())
        ConfineToParagraph(range, paragraphs.front());
    else
        range.end = paragraphs[paragraphs.size() - rest.size() - 1].last;
}

/// Whether the control is the cell or the row that it was stored as. What it covers behind that is left out.
bool IsCellOrRow(ControlRange& range, const CTable& table, CellPlace place)
{
    if (range.kind == ControlKind::kBlock)
        return false;
    const auto row = table.Row(place.row);
    const auto cells = range.kind == ControlKind::kRow ? row : row.subspan(place.column, 1);
    if (range.start != cells.front().first || range.end < cells.back().last)
        return false;
    range.end = cells.back().last;
    return true;
}

/// Goes down through the tables that hold the start, to the depth at which the w:sdt stands.
bool FitToTables(ControlRange& range, const CTable& root)
{
    const CTable* holder = &root;
    for (ChildSearch child; (child = holder->FindChildTable(range.start)).result == ChildSearch::kInside;) {
        const CTable& table = *child.table;
        if (range.kind == ControlKind::kBlock && range.start == table.First() && range.end >= table.Last())
            return true;
        const std::optional<CellPlace> place = table.FindCell(range.start);
        if (!place)
            return false;
        ++range.tableDepth;
        if (IsCellOrRow(range, table, *place))
            return true;
        range.end = std::min(range.end, table.Cell(*place).last);
        holder = &table;
    }

    range.kind = ControlKind::kBlock;
    const ChildSearch atEnd = holder->FindChildTable(range.end);
    if (atEnd.result == ChildSearch::kInside && range.end != atEnd.table->Last())
        range.end = atEnd.table->First() - 1;
    return range.start <= range.end;
}

} // namespace

std::optional<ControlRange> PlaceControl(ControlKind kind, const CoveredText& text, const HostBlock& block,
                                         const CTable& tables)
{
    const Paragraphs paragraphs = From(block.paragraphs, text.first);
    if (paragraphs.empty())
        return std::nullopt;

    ControlRange range{.kind = kind, .start = text.first, .end = text.last};
    if (kind == ControlKind::kRun)
        ConfineToParagraph(range, paragraphs.front());
    else
        FitToParagraphs(range, paragraphs, text.reachesBlockEnd);
    if (range.kind != ControlKind::kRun && !FitToTables(range, tables))
        return std::nullopt;
    return range;
}

} // namespace zk::exp
