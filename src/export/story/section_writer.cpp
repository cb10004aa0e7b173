/*
 * Writes the page setup of the current section as a `w:sectPr` and moves on to the section in
 * which the text continues. The children are added in the order that the format prescribes for
 * this element, so a new one must go into its proper place. Relationship numbers of headers and
 * footers have to be set before the section that refers to them is written. Page size, distances
 * and title page come ready from the record; borders and columns are worked out here from the
 * host's section.
 */
#include "export/story/section_writer.h"

#include "export/formats/values.h"
#include "package/opc/package_writer.h"

#include <algorithm>

namespace zk::exp {
namespace {

/// The most that a section of a package may have.
constexpr std::size_t kMaxColumns = 45;

// In the order of the slots. A header and a footer can share a type, as the element's name tells
// them apart.
constexpr PerSlot<std::string_view> kReferenceTypes{{"even", "default", "even", "default", "first", "first"}};

void WritePage(CQevDomNode sectPr, const SectionRecord& record)
{
    const PageLayout& page = record.page;
    const CQevDomNode size = sectPr.AddChild(w::pgSz).SetAttribute(w::w, page.width).SetAttribute(w::h, page.height);
    if (record.host->page.flags.Has(SectionFlag::kLandscape))
        size.SetAttribute(w::orient, "landscape");
    sectPr.AddChild(w::pgMar)
        .SetAttribute(w::top, page.margins.top)
        .SetAttribute(w::right, page.margins.right)
        .SetAttribute(w::bottom, page.margins.bottom)
        .SetAttribute(w::left, page.margins.left)
        .SetAttribute(w::header, record.headerDistance)
        .SetAttribute(w::footer, record.footerDistance)
        .SetAttribute(w::gutter, 0);
}

void WritePageBorder(CQevDomNode borders, NameToken side, std::uint16_t width, std::int16_t distance, Color color)
{
    // No width means no border on that side, and no element for it.
    if (width == 0)
        return;
    WriteValue(borders, side, "single")
        .SetAttribute(w::sz, TwipsToEighthPoints(width))
        .SetAttribute(w::space, BorderSpace(distance))
        .SetAttribute(w::color, FormatColor(color));
}

void WritePageBorders(CQevDomNode sectPr, const PageBorderRecord& record)
{
    using enum PageBorderFlag;
    const auto& [size, widths, distances, colors, flags, reserved] = record;
    const CQevDomNode borders = sectPr.AddChild(w::pgBorders);
    // With both flags set, the first page wins.
    borders.SetAttribute(w::display, flags.Has(kFirstPageOnly)  ? "firstPage"
                                     : flags.Has(kNotFirstPage) ? "notFirstPage"
                                                                : "allPages");
    borders.SetAttribute(w::offsetFrom, flags.Has(kFromText) ? "text" : "page");
    WritePageBorder(borders, w::top, widths.top, distances.top, colors.top);
    WritePageBorder(borders, w::left, widths.left, distances.left, colors.left);
    WritePageBorder(borders, w::bottom, widths.bottom, distances.bottom, colors.bottom);
    WritePageBorder(borders, w::right, widths.right, distances.right, colors.right);
    // Without sides the element would hold its attributes alone; with offsets from the page it is
    // kept even so.
    if (flags.Has(kFromText) && !flags.Has({kFirstPageOnly, kNotFirstPage}))
        borders.RemoveIfEmpty();
}

/// The last column that is written takes the widths of all those beyond the limit.
void WriteColumnWidths(CQevDomNode columns, const HostSection& section, std::size_t count)
{
    const auto write = [columns](std::int64_t width, std::int64_t space) {
        columns.AddChild(w::col)
            .SetAttribute(w::w, std::max<std::int64_t>(width, 0))
            .SetAttribute(w::space, std::max<std::int64_t>(space, 0));
    };
    std::int64_t lastWidth = 0;
    for (std::size_t index = 0; index < section.columnWidths.size(); ++index) {
        // With 47 widths and a count of 45, the first 44 are written and the last column takes the
        // sum of 45 to 47, without the spacings between them. With 2 widths and a count of 3, both
        // are written and a third column of width 0 follows.
        if (index + 1 < count)
            write(section.columnWidths[index],
                  section.columnSpacings.empty() ? 0 : section.columnSpacings[index].Get());
        else
            lastWidth += section.columnWidths[index];
    }
    write(lastWidth, 0);
}

void WriteColumns(CQevDomNode sectPr, const HostSection& section)
{
    const std::size_t count = std::min<std::size_t>(section.columns.count, kMaxColumns);
    // Missing widths count as equal columns, which need one common spacing and no `w:col`.
    const bool areEqual = section.page.flags.Has(SectionFlag::kEqualColumns) || section.columnWidths.empty();
    const CQevDomNode columns = sectPr.AddChild(w::cols);
    if (areEqual)
        columns.SetAttribute(w::space, std::max<std::int32_t>(section.columns.spacing, 0));
    else
        columns.SetAttribute(w::equalWidth, false);
    columns.SetAttribute(w::num, static_cast<int>(count));
    if (section.columns.separator != 0)
        columns.SetAttribute(w::sep, true);
    if (!areEqual)
        WriteColumnWidths(columns, section, count);
}

} // namespace

void SectionWriter::WriteSectionProperties(CQevDomNode parent, TextPlace next)
{
    const SectionRecord& record = Current();
    const HostSection& host = *record.host;
    const CQevDomNode sectPr = parent.AddChild(w::sectPr);
    WriteReferences(sectPr);
    if (host.page.flags.Has(SectionFlag::kContinuous))
        WriteValue(sectPr, w::type, "continuous");
    WritePage(sectPr, record);
    if (host.pageBorders)
        WritePageBorders(sectPr, *host.pageBorders);
    // Without a restart no start is given, and the count runs on from the section before.
    if (record.restartsPageNumbers)
        sectPr.AddChild(w::pgNumType).SetAttribute(w::start, record.firstPageNumber);
    if (host.columns.count > 1)
        WriteColumns(sectPr, host);
    if (record.titlePage)
        sectPr.AddChild(w::titlePg);

    // A section that is passed over leaves its headers and footers to the one that would have inherited them.
    for (bool passed = false; EndsBefore(next); passed = true) {
        // The first step leaves the new section alone, as it inherits from the one just written.
        // If `next` lies in section 2 while 0 is current, 1 is never written, so 2 takes over its
        // numbers where it has none itself; over longer gaps they pass on from section to section.
        ++current_;
        for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
            if (passed && relationships_[current_][slot] == 0)
                relationships_[current_][slot] = relationships_[current_ - 1][slot];
        }
    }
}

void SectionWriter::WriteReferences(CQevDomNode sectPr) const
{
    for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
        // Zero writes nothing, and the section then shows what the previous one shows.
        if (const std::uint32_t number = relationships_[current_][slot]) {
            sectPr.AddChild(kSlotBits[slot].isHeader ? w::headerReference : w::footerReference)
                .SetAttribute(w::type, kReferenceTypes[slot])
                .SetAttribute(r::id, MakeRelationshipId(number));
        }
    }
}

} // namespace zk::exp
