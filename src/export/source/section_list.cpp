/*
 * Turns the section spans of the main text into records, works out which header or footer each
 * must name in a package, and moves page numbers to where the numbering starts. The constructor
 * runs its four steps in a fixed order over the same records. Reading resolves the slots and
 * settles whether even headers or footers occur anywhere, which filling the slots needs to know
 * beforehand. Filling makes the package show what the host shows, and clearing then drops what a
 * section would inherit anyway.
 */
#include "export/source/section_list.h"

#include <algorithm>

namespace zk::exp {
namespace {

using enum HeaderFooterSlot;

// Stands in for a negative distance; zero is a distance of its own and stays.
constexpr std::int32_t kDefaultDistance = 567;

PageLayout PageOf(const SectionPageSetup& setup, const PageLayout& documentPage)
{
    const auto& margins = setup.margins;
    PageLayout page{setup.pageWidth, setup.pageHeight, {margins.left, margins.top, margins.right, margins.bottom}};
    page.CompleteFrom(documentPage);
    page.DropOversizedMargins();
    return page;
}

/// The first page's distance counts when that page alone has a header, or a footer.
std::int32_t ChooseDistance(Flags<SectionPart> parts, SectionPart first, Flags<SectionPart> others,
                            std::int16_t firstDistance, std::int16_t distance)
{
    const std::int32_t chosen = parts.Has(first) && !parts.Has(others) ? firstDistance : distance;
    return chosen < 0 ? kDefaultDistance : chosen;
}

/// The number with which the first page-number field of the section's headers and footers starts.
std::optional<std::uint16_t> FirstPageNumberIn(const SectionRecord& record)
{
    for (const HeaderFooter* story : record.slots.values) {
        if (!story)
            continue;
        const auto& fields = story->text.blocks.front().fields;
        const auto field = std::ranges::find(fields, FieldKind::kPageNumber, &HostField::kind);
        if (field != fields.end())
            return static_cast<std::uint16_t>(field->value);
    }
    return std::nullopt;
}

} // namespace

SectionList::SectionList(const HostDocument& document) : stories_(document.sections)
{
    ReadSpans(document);
    StopInheritance();
    ClearInheritedSlots();
    FindFirstPageNumbers();
}

std::uint64_t SectionList::SizeOfHeadersFooters() const
{
    std::uint64_t size = 0;
    for (const SectionRecord& record : records_) {
        for (const HeaderFooter* story : record.slots.values)
            size += story ? story->storedSize : 0;
    }
    return size;
}

void SectionList::ReadSpans(const HostDocument& document)
{
    const auto& blocks = document.text.blocks;
    if (blocks.front().sectionSpans.empty())
        return AddRecord(document, document.sections.empty() ? plainSection_ : document.sections.front(), {});

    // Section numbers count from 1, so 0 makes the first span open a record and the list is never
    // empty.
    std::uint16_t previousSection = 0;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const auto& spans = blocks[index].sectionSpans;
        Require(!spans.empty() && spans.front().first == 1 && spans.front().last != 0, ErrBadDocument);
        TextPlace start{index};
        for (const SectionSpan& span : spans) {
            Require(span.section != 0 && span.section <= document.sections.size(), ErrBadDocument);
            // Only a block's first span can carry on the section before it. If block 0 ends in
            // section 2 and block 1 begins with 2, no record is added; two spans of section 2
            // inside one block give two records.
            const bool goesOn = &span == &spans.front() && span.section == previousSection;
            if (!goesOn)
                AddRecord(document, document.sections[span.section - 1], start);
            previousSection = span.section;
            start.position = span.last + 1u;
        }
    }
}

void SectionList::AddRecord(const HostDocument& document, const HostSection& host, TextPlace start)
{
    SectionRecord record;
    record.host = &host;
    record.start = start;
    record.page = PageOf(host.page, document.page);
    record.headerDistance =
        ChooseDistance(host.parts, SectionPart::kFirstHeader, {SectionPart::kHeader, SectionPart::kEvenHeader},
                       host.page.firstHeaderDistance, host.page.headerDistance);
    record.footerDistance =
        ChooseDistance(host.parts, SectionPart::kFirstFooter, {SectionPart::kFooter, SectionPart::kEvenFooter},
                       host.page.firstFooterDistance, host.page.footerDistance);
    record.restartsPageNumbers = host.page.flags.Has(SectionFlag::kRestartPageNumbers);

    if (!records_.empty() && records_.back().host == &host) {
        record.slots = records_.back().slots;
    } else if (&host != &plainSection_) {
        for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
            record.slots[slot] = stories_.Resolve(static_cast<std::size_t>(&host - document.sections.data()), slot);
            // The previous record is already resolved, so a header passes through a whole row of
            // inheriting sections.
            const bool inherits = host.slots[slot].reference == 0 && host.page.flags.Has(kSlotBits[slot].inherit);
            if (!record.slots[slot] && inherits && !records_.empty())
                record.slots[slot] = records_.back().slots[slot];
        }
    }
    record.titlePage = record.slots[kFirstHeader] || record.slots[kFirstFooter];
    evenAndOddHeaders_ |= record.slots[kEvenHeader] || record.slots[kEvenFooter];
    records_.push_back(record);
}

/// In the host an empty slot shows the section's ordinary header, or nothing; in a package it shows the previous
/// section's. So the slots are filled wherever the two would differ.
void SectionList::StopInheritance()
{
    for (std::size_t index = 0, next = 0; index < records_.size(); index = next) {
        // Records of one host section share their slots, so the later ones are emptied and
        // inherit. For hosts A, A, B, record 1 is emptied and `next` ends at 2.
        while (++next < records_.size() && records_[next].host == records_[index].host)
            records_[next].slots = {};
        FillFromDefault(index, next, kHeader, kEvenHeader, kFirstHeader);
        FillFromDefault(index, next, kFooter, kEvenFooter, kFirstFooter);
    }
}

/// `next` is the first record behind `index` that belongs to another host section.
void SectionList::FillFromDefault(std::size_t index, std::size_t next, HeaderFooterSlot slot, HeaderFooterSlot even,
                                  HeaderFooterSlot first)
{
    auto& slots = records_[index].slots;
    const auto has = [&](HeaderFooterSlot kind) { return !stories_.IsEmptySlot(slots[kind]); };
    const auto stopAt = [&](std::size_t later, HeaderFooterSlot kind) {
        if (later < records_.size() && !records_[later].slots[kind])
            records_[later].slots[kind] = stories_.EmptyMarker();
    };

    // An empty marker in the next section keeps it from showing this header where it has none of
    // its own.
    if (has(slot))
        stopAt(next, slot);
    // The even slot is filled before it is tested below, since a filled one has to be stopped too.
    if (evenAndOddHeaders_ && !has(even) && has(slot))
        slots[even] = slots[slot];
    if (has(even))
        stopAt(next, even);

    if (!records_[index].titlePage)
        return;
    if (!has(first) && has(slot))
        slots[first] = slots[slot];
    if (has(first)) {
        // Sections without a title page do not show this slot, so the marker goes to the next that
        // has one: with title pages in 0 and 3 only, to 3.
        while (next < records_.size() && !records_[next].titlePage)
            ++next;
        stopAt(next, first);
    }
}

void SectionList::ClearInheritedSlots()
{
    PerSlot<const HeaderFooter*> inherited;
    for (SectionRecord& record : records_) {
        for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
            // Compared with the last header named, not with the previous record's: H, none, H, K,
            // H becomes H, none, none, K, H.
            if (record.slots[slot] == inherited[slot])
                record.slots[slot] = nullptr;
            else if (record.slots[slot])
                inherited[slot] = record.slots[slot];
        }
    }
}

/// The host keeps the first page number in a page-number field, which may stand in any section up to the next restart.
void SectionList::FindFirstPageNumbers()
{
    SectionRecord* unnumbered = &records_.front();
    for (SectionRecord& record : records_) {
        if (record.restartsPageNumbers)
            unnumbered = &record;
        const auto number = unnumbered ? FirstPageNumberIn(record) : std::nullopt;
        if (!number)
            continue;
        // Compared before it is overwritten. A field of 5 in record 2, with no restart up to
        // there, makes record 0 restart at 5; a field of 1 leaves the flag as it was, since 1 is
        // the default.
        unnumbered->restartsPageNumbers |= *number != unnumbered->firstPageNumber;
        unnumbered->firstPageNumber = *number;
        // Later fields are ignored until a record restarts the numbering.
        unnumbered = nullptr;
    }
}

} // namespace zk::exp
