/*
 * Compares the tab stops of a paragraph with those of its base and writes the difference. Both
 * formats are first read into a TabList, which cuts off unused entries and settles left and right,
 * so that the two can be compared even if their directions differ. New or changed stops are
 * written first, then a "clear" for inherited ones that are gone.
 */
#include "export/formats/tab_stops.h"

#include "core/narrow.h"
#include "export/formats/values.h"

#include <algorithm>

namespace zk::exp {
namespace {

using enum HostTabKind;

/// The stops of a format that count, with left and right as a package means them.
class TabList {
public:
    TabList() = default;

    explicit TabList(const HostParagraphFormat& format)
    {
        const bool mirrored = format.flags.Has(HostParagraphFlag::kRightToLeft);
        for (HostTabStop stop : format.tabs) {
            if (stop.EndsList())
                break;
            // In a right-to-left format the two sides change places: a kLeft stop is kept as
            // kRight and written as "right".
            if (mirrored && (stop.kind == kLeft || stop.kind == kRight))
                stop.kind = stop.kind == kLeft ? kRight : kLeft;
            stops_[count_++] = stop;
            // A stop at the right margin is kept, but ends the list; entries after it are not
            // read.
            if (stop.kind == kRightMargin)
                break;
        }
    }

    const HostTabStop* begin() const { return stops_.data(); }
    const HostTabStop* end() const { return stops_.data() + count_; }

    bool Contains(const HostTabStop& stop) const
    {
        return std::ranges::any_of(
            *this, [&](const HostTabStop& own) { return own.position == stop.position && own.kind == stop.kind; });
    }

    // Ignores the kind, unlike Contains. If a left stop at 1440 becomes a centred one, Contains
    // fails and the new stop is written, while this finds the position taken and no "clear"
    // follows.
    bool HasStopAt(std::uint16_t position) const
    {
        return std::ranges::any_of(*this, [&](const HostTabStop& own) { return own.position == position; });
    }

private:
    HostTabStops stops_;
    std::size_t count_ = 0;
};

std::string_view KindName(HostTabKind kind)
{
    switch (kind) {
    case kRight:
    case kRightMargin: return "right";
    case kCenter: return "center";
    case kDecimal: return "decimal";
    default: return "left";
    }
}

} // namespace

void WriteTabStops(CQevDomNode pPr, const HostParagraphFormat& format, const HostParagraphFormat* base,
                   std::optional<std::int64_t> textWidth)
{
    const TabList own(format);
    const TabList inherited = base ? TabList(*base) : TabList();

    CQevDomNode tabs;
    const auto write = [&](std::string_view kind, std::uint16_t position) {
        // The parent is made with the first stop, so a paragraph without differences gets no empty
        // `w:tabs`.
        if (!tabs)
            tabs = pPr.AddChild(w::tabs);
        WriteValue(tabs, w::tab, kind).SetAttribute(w::pos, position);
    };

    std::optional<std::uint16_t> rightEdge;
    for (const HostTabStop& stop : own) {
        // A style cannot say where the right edge is, so such a stop is never inherited.
        if (stop.kind == kRightMargin && textWidth) {
            rightEdge = Saturate<std::uint16_t>(*textWidth);
            write(KindName(stop.kind), *rightEdge);
        } else if (stop.kind != kRightMargin && !inherited.Contains(stop)) {
            write(KindName(stop.kind), stop.position);
        }
    }
    for (const HostTabStop& stop : inherited) {
        // The right edge is checked apart, since that stop was written at the text width and not
        // at its own position.
        if (!own.HasStopAt(stop.position) && rightEdge != stop.position.Get())
            write("clear", stop.position);
    }
}

} // namespace zk::exp
