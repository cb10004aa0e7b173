/*
 * Walks through a story block by block, choosing each cut from where the last one fell. Tables
 * come first: CollectCandidates lists the places they allow, and CutFinder looks at paragraphs,
 * fields and finally single characters only when a long stretch lies before the next such place.
 * FindCuts may change a character of the story, whereas Truncate only reads it and yields a single
 * end.
 */
#include "import/story/story_cuts.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace zk {
namespace {

constexpr std::uint32_t kPreferredLength = 20000;
constexpr std::uint32_t kShortLength = 10000; ///< A block takes more table rows rather than end before this.
constexpr std::uint32_t kLongestParagraph = 64000;
// Counted from the block's start, so a line break serves as a cut only at 40001 to 64000.
constexpr std::uint32_t kEarliestLineBreak = 40001;

/// A place where tables let a block end: before one, behind a row, or at the end of the story.
struct Candidate {
    std::uint32_t position = 0;
    bool endsRow = false;
};

// Gives the candidates in rising order, with the story's end as the last. Outer tables must
// precede those nested in them, as a table that starts within the stretch already reached is
// skipped.
std::vector<Candidate> CollectCandidates(const Story& story)
{
    std::vector<Candidate> candidates;
    std::uint32_t reached = 0;
    for (const StoryTable& table : story.tables) {
        if (table.First() <= reached)
            continue; // It is nested.
        // No candidate is needed where a table starts the story or directly follows another, whose
        // last row already gives one.
        if (table.First() > reached + 1)
            candidates.push_back({table.First() - 1, false});
        for (std::size_t rowEnd = table.cellsPerRow; rowEnd <= table.cells.size(); rowEnd += table.cellsPerRow)
            candidates.push_back({table.cells[rowEnd - 1].last, true});
        reached = table.Last();
    }

    // The closing paragraph stays with a table before it.
    const std::uint32_t storyEnd = story.paragraphs.back().last;
    // If the last row ends at 500 and the story at 501, the row's candidate moves to 501.
    if (!candidates.empty() && reached + 1 == storyEnd)
        candidates.back().position = storyEnd;
    else
        candidates.push_back({storyEnd, false});
    return candidates;
}

class CutFinder {
public:
    explicit CutFinder(Story& story)
        : story_(story), candidates_(CollectCandidates(story)), storyEnd_(story.paragraphs.back().last)
    {
    }

    std::vector<StoryCut> FindAll()
    {
        std::vector<StoryCut> cuts;
        while (LengthTo(storyEnd_) > kPreferredLength) {
            const StoryCut cut = ChooseCut();
            // A cut that leaves nothing, or just the closing mark, is discarded, and the last
            // block takes the rest.
            if (cut.end + 1 >= storyEnd_)
                break;
            cuts.push_back(cut);
            base_ = cut.end;
        }
        cuts.push_back({storyEnd_});
        return cuts;
    }

private:
    /// The length of the next block if it ends there.
    std::uint32_t LengthTo(std::uint32_t position) const { return position - base_; }

    // Never the end iterator for a position before the story's end, which is itself a candidate.
    std::vector<Candidate>::const_iterator CandidateAfter(std::uint32_t position) const
    {
        return std::ranges::upper_bound(candidates_, position, {}, &Candidate::position);
    }

    StoryCut ChooseCut()
    {
        const Candidate next = *CandidateAfter(base_);
        const std::uint32_t length = LengthTo(next.position);
        // Takes the furthest candidate within 20000: with 6000, 14000 and 23000 from the block's
        // start, the cut falls at 14000.
        if (length < kShortLength)
            return {std::prev(CandidateAfter(base_ + kPreferredLength))->position};
        // A row cannot be divided, so its end is taken even beyond the preferred length, as long
        // as a block can hold it.
        if (next.endsRow || length <= kPreferredLength) {
            Require(length <= kMaxBlockPosition, ErrInternal);
            return {next.position};
        }

        // After a hard cut this is the rest of the divided paragraph.
        const auto paragraph = std::ranges::upper_bound(story_.paragraphs, base_, {}, &StoryParagraph::last);
        if (LengthTo(paragraph->last) <= kPreferredLength)
            return {ChooseParagraphEnd(paragraph, next.position)};
        // A first paragraph of 50000 fills a block alone; one of 70000 has to be divided.
        const std::uint32_t end = WithClosingMark(paragraph->last);
        return LengthTo(end) <= kLongestParagraph ? StoryCut{end} : CutInsideParagraph();
    }

    /// No block consists of the closing paragraph alone.
    std::uint32_t WithClosingMark(std::uint32_t end) const { return end + 1 == storyEnd_ ? storyEnd_ : end; }

    /// The first paragraph fits, and no table begins before `limit`.
    std::uint32_t ChooseParagraphEnd(std::vector<StoryParagraph>::const_iterator paragraph, std::uint32_t limit) const
    {
        std::optional<std::uint32_t> outsideFields;
        for (;; ++paragraph) {
            // With ends outside fields at 8000 and 15000 and the next paragraph ending at 24000,
            // the cut is 15000.
            if (LengthTo(paragraph->last) >= kPreferredLength && outsideFields)
                return *outsideFields;
            const std::uint32_t end = WithClosingMark(paragraph->last);
            // No end outside a field was found in time, so the cut falls inside one, before this
            // paragraph.
            if (LengthTo(end) >= kLongestParagraph)
                return outsideFields.value_or(paragraph->first - 1);
            if (end >= limit)
                return limit;
            if (LiesInField(end))
                continue;
            // Reached only when all earlier ends lay in fields; the block then runs past the
            // preferred length.
            if (LengthTo(end) >= kPreferredLength)
                return end;
            outsideFields = end;
        }
    }

    bool LiesInField(std::uint32_t position) const
    {
        // Needs the runs in text order. The story's closing mark lies behind them all and counts
        // as outside.
        const auto run = std::ranges::lower_bound(story_.runs, position, {}, &StoryRun::End);
        return run != story_.runs.end() && run->format.field.kind != FieldKind::kNone;
    }

    StoryCut CutInsideParagraph()
    {
        const std::uint32_t longest = base_ + kLongestParagraph;
        for (std::uint32_t position = longest; position >= base_ + kEarliestLineBreak; --position) {
            if (char16_t& unit = story_.text[position - 1]; unit == kLineBreak) {
                // One character replaces another, so all positions stay valid and the cut need not
                // be hard.
                unit = kParagraphMark;
                return {position};
            }
        }
        // Ends one position earlier rather than part a surrogate pair.
        return {IsHighSurrogate(story_.text[longest - 1]) ? longest - 1 : longest, true};
    }

    Story& story_;
    const std::vector<Candidate> candidates_;
    const std::uint32_t storyEnd_;
    std::uint32_t base_ = 0; ///< Where the last block ended.
};

} // namespace

std::vector<StoryCut> FindCuts(Story& story)
{
    return CutFinder(story).FindAll();
}

StoryCut Truncate(const Story& story)
{
    if (story.text.size() <= kMaxBlockPosition)
        return {story.paragraphs.back().last};

    std::uint32_t limit = kMaxBlockPosition - 1; // The closing mark takes the last position.
    // A table that does not fit is left out whole, even if some of its rows would fit.
    const auto table = std::ranges::find_if(story.tables, [limit](const StoryTable& t) { return t.Last() > limit; });
    if (table != story.tables.end())
        limit = std::min(limit, table->First() - 1);
    // Ends before the first paragraph that passes the limit: with a limit of 65000, one at 64900
    // to 65100 gives 64899. The result is 0 when that is the story's first paragraph.
    return {std::ranges::upper_bound(story.paragraphs, limit, {}, &StoryParagraph::last)->first - 1};
}

} // namespace zk
