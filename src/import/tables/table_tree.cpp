#include "import/tables/table_tree.h"

#include "import/story/story_builder.h"
#include "import/tables/cell_merges.h"
#include "import/tables/table_layout.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

/// Appends the table's runs of joined rows, at the positions that they have after the deletion.
void CollectRuns(CTbl& table, const TextDeletion& deletion, std::vector<StoryTable>& runs)
{
    for (TableRow& row : table.rows) {
        if (!row.joinedAbove)
            runs.emplace_back().cellsPerRow = static_cast<std::uint32_t>(row.cells.size());
        std::vector<StoryCell>& cells = runs.back().cells;
        const std::vector<TableCell> source = std::move(row.cells);
        for (auto cell = cells.insert(cells.end(), source.begin(), source.end()); cell != cells.end(); ++cell) {
            cell->first = deletion.MapStart(cell->first);
            cell->last = deletion.MapEnd(cell->last);
        }
    }
}

void MoveCellFormatsToStory(std::vector<StoryTable>& runs, const CellFormats& formats, StoryBuilder& story)
{
    std::vector<std::uint32_t> storyIndexes(formats.Count() + 1);
    for (StoryTable& run : runs) {
        for (StoryCell& cell : run.cells) {
            std::uint32_t& index = storyIndexes[cell.format];
            if (index == 0)
                index = story.FindOrAddCellFormat(formats.Of(cell));
            cell.format = index;
        }
    }
}

} // namespace

void TableTree::EmitHostTables(StoryBuilder& story, std::int32_t availableWidth, Budget& budget)
{
    for (CTbl& table : tables)
        LayOutCells(table, formats, availableWidth);
    for (CTbl& table : tables)
        ResolveVerticalMerges(table, formats, removedText, budget);

    const TextDeletion deletion(std::move(removedText));
    story.DeleteText(deletion);

    std::vector<StoryTable> runs;
    for (CTbl& table : tables)
        CollectRuns(table, deletion, runs);
    // A table in a cell that was merged away has gone with the cell's text.
    std::erase_if(runs, [](const StoryTable& run) { return run.Last() < run.First(); });
    MoveCellFormatsToStory(runs, formats, story);

    // Of two runs that start together the outer one stays first.
    std::ranges::stable_sort(runs, {}, &StoryTable::First);
    for (StoryTable& run : runs)
        story.AddTable(std::move(run));
}

} // namespace zk
