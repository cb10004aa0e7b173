/*
 * Builds the fixed-size table of tab stops that the host stores for a paragraph, from its own
 * stops, its left indent and the default interval. The order of steps in TabLayout matters: own
 * stops go in first, then the stop at the indent, and default stops take the room left behind
 * them. The steps share tabs_ and count_, which are not reset, so one layout object serves for one
 * call of Make.
 */
#include "import/formats/host_tab_stops.h"

#include "import/formats/format_records.h"

#include <algorithm>
#include <cstdlib>

namespace zk {
namespace {

constexpr std::int32_t kRightEdgeTolerance = 4;
constexpr std::int32_t kLeastTabAdvance = 28; ///< A default stop nearer than this to what comes before is left out.

class TabLayout {
public:
    // The first-line indent is negated, so hanging_ is positive for a hanging indent: -360 gives
    // 360.
    TabLayout(const HostParagraphFormatHead& paragraph, const TabRules& rules)
        : rules_(rules), leftIndent_(paragraph.leftIndent), hanging_(-paragraph.firstLineIndent),
          rightToLeft_(paragraph.flags.Has(HostParagraphFlag::kRightToLeft))
    {
    }

    HostTabStops Make(const TabStops& stops)
    {
        AddOwnStops(stops);
        // In a cell, a decimal stop aligns the text without a tab character, so no other stop may compete with it.
        if (rules_.indentIsStop && !(count_ == 1 && AlignsCellToDecimal()))
            InsertStopAtIndent();
        // Without any stop, defaults count from where the hanging first line begins: left indent
        // 1440 and hanging 1000 begin at 440, so with an interval of 720 the search from 468 finds
        // 720.
        if (count_ == 0 && !rules_.afterListLabel && hanging_ > kLeastTabAdvance)
            AddDefaultStopsAfter(leftIndent_ - hanging_ + kLeastTabAdvance);
        // EndAtRightMargin also edits the table, so it stays last in the condition. The least
        // advance skips a default too close to the last stop: after 700, with an interval of 720,
        // 728 leads to 1440, not 720.
        if (rules_.fillsWithDefaults && !AlignsCellToDecimal() && !EndAtRightMargin())
            AddDefaultStopsAfter(count_ == 0 ? 0 : tabs_[count_ - 1].position + kLeastTabAdvance);
        return tabs_;
    }

private:
    HostTabKind StartKind() const { return rightToLeft_ ? HostTabKind::kRight : HostTabKind::kLeft; }
    bool Full() const { return count_ == tabs_.size(); }
    bool AlignsCellToDecimal() const { return rules_.inTable && tabs_.front().kind == HostTabKind::kDecimal; }

    HostTabKind MapKind(TabKind kind) const
    {
        switch (kind) {
        case TabKind::kCenter: return HostTabKind::kCenter;
        case TabKind::kDecimal: return HostTabKind::kDecimal;
        case TabKind::kEnd:
        case TabKind::kRight: return rightToLeft_ ? HostTabKind::kLeft : HostTabKind::kRight;
        default: return StartKind();
        }
    }

    // The caller must have checked that the table is not full.
    void Append(HostTabKind kind, std::int64_t position)
    {
        tabs_[count_++] = {kind, static_cast<std::uint16_t>(position)};
    }

    void AddOwnStops(const TabStops& stops)
    {
        const std::int64_t edge = rules_.rightEdge;
        bool mayBind = rules_.bindsToRightEdge;
        bool mayPull = rules_.pullsInside && edge > 1;
        for (const TabStop& stop : stops) {
            if (Full())
                break;
            if (rules_.afterListLabel && stop.position < leftIndent_)
                continue;
            HostTabKind kind = MapKind(stop.kind);
            // Only the first right stop near the edge binds: with the edge at 9000, one at 8997
            // does.
            if (mayBind && kind == HostTabKind::kRight && std::abs(stop.position - edge) <= kRightEdgeTolerance) {
                kind = HostTabKind::kRightMargin;
                mayBind = false;
            }
            // The first stop at or past the edge moves just inside it: 9360 with an edge of 9000
            // becomes 8999. Later ones stay, so they do not pile up there.
            const bool pulled = mayPull && stop.position >= edge && stop.position > leftIndent_;
            if (pulled)
                mayPull = false;
            Append(kind, pulled ? edge - 1 : stop.position);
        }
    }

    void InsertStopAtIndent()
    {
        if (leftIndent_ <= 0 || leftIndent_ > TabStop::kMaxPosition)
            return;
        const auto place =
            std::ranges::find_if(tabs_, [&](const HostTabStop& tab) { return tab.position >= leftIndent_; });
        if (place == tabs_.end() || place->position == leftIndent_)
            return;
        // In a full table this drops the last stop, which is why the count is capped below.
        std::shift_right(place, tabs_.end(), 1);
        *place = {StartKind(), static_cast<std::uint16_t>(leftIndent_)};
        count_ = std::min(count_ + 1, tabs_.size());
    }

    void AddDefaultStopsAfter(std::int64_t position)
    {
        const std::int64_t interval = rules_.defaultInterval;
        if (interval <= 0)
            return;
        // Starts at the next multiple strictly beyond the position: 720 with an interval of 720
        // leads to 1440.
        for (position = (position / interval + 1) * interval; !Full() && position < kUnusedTabPosition;
             position += interval)
            Append(StartKind(), position);
    }

    /// A stop at the right margin has no position of its own, and nothing follows it. False when there is none.
    bool EndAtRightMargin()
    {
        const auto stop =
            std::ranges::find_if(tabs_, [](const HostTabStop& tab) { return tab.kind == HostTabKind::kRightMargin; });
        if (stop == tabs_.end())
            return false;
        // The position can be cleared only now, because InsertStopAtIndent searches by position.
        stop->position = 0;
        std::fill(stop + 1, tabs_.end(), HostTabStop());
        return true;
    }

    const TabRules& rules_;
    std::int32_t leftIndent_;
    std::int32_t hanging_;
    bool rightToLeft_;
    HostTabStops tabs_{};
    std::size_t count_ = 0;
};

} // namespace

HostTabStops MakeHostTabStops(const TabStops& stops, const HostParagraphFormatHead& paragraph, const TabRules& rules)
{
    return TabLayout(paragraph, rules).Make(stops);
}

} // namespace zk
