/*
 * Builds one HostSection per call of Add, first the page, columns and borders from the record
 * alone, then the header and footer slots, which also depend on earlier sections. TakeStories
 * notes what the section brings itself, and CompleteSlots fills the gaps by inheritance or with an
 * empty placeholder story. Two per-slot arrays carry the state: inUse_ is rewritten for each
 * section, while sources_ lives on and tells later sections whose story they would inherit.
 * Sections must therefore be added in document order.
 */
#include "import/story/section_table.h"

#include "core/narrow.h"
#include "core/values/color.h"
#include "import/state/document_settings.h"
#include "import/state/sections.h"
#include "import/story/text_block.h"

namespace zk {
namespace {

/// An empty story that takes almost no room.
ByteBlock MakePlaceholderBlock()
{
    constexpr std::int16_t kHalfPointHeight = -10;
    constexpr std::uint16_t kTabInterval = 1134;

    HostBlock block;
    block.tails = BlockPart::kFontTails;
    block.runs.emplace_back();
    block.paragraphs.emplace_back();

    HostFont& font = block.fonts.emplace_back();
    font.height = kHalfPointHeight;
    font.weight = kNormalWeight;
    font.SetAnsiFace("Arial");
    font.SetFace(u"Arial");

    // The stops stand at multiples of the interval: 1134, 2268, 3402 and so on.
    std::uint16_t position = 0;
    for (HostTabStop& tab : block.paragraphFormats.emplace_back().tabs)
        tab.position = position += kTabInterval;
    return SerializeBlock(block);
}

// The record holds 32-bit lengths and the host 16-bit ones; 40000 becomes 32767 instead of
// wrapping to a negative length.
I16 ShortLength(std::int32_t twips)
{
    return Saturate<std::int16_t>(twips);
}

SectionPageSetup MakePageSetup(const SectionRecord& record)
{
    using enum SectionFlag;
    SectionPageSetup page;
    page.headerDistance = page.firstHeaderDistance = ShortLength(record.headerDistance);
    page.footerDistance = page.firstFooterDistance = ShortLength(record.footerDistance);
    page.pageWidth = record.pageWidth;
    page.pageHeight = record.pageHeight;
    page.margins = {ShortLength(record.leftMargin), ShortLength(record.topMargin), ShortLength(record.rightMargin),
                    ShortLength(record.bottomMargin)};
    page.flags = {record.landscape ? kLandscape : kPortrait, record.startsOnNewPage ? kNewPage : kContinuous,
                  record.restartsPageNumbers ? kRestartPageNumbers : kContinuePageNumbers};
    // A single column counts as equal whatever the record says.
    page.flags.Set(kEqualColumns, record.equalColumns || record.columnCount <= 1);
    return page;
}

void SetColumns(HostSection& section, const SectionRecord& record)
{
    // The defaults of HostSection stand for a single column, so its separator and spacing are
    // ignored too.
    if (record.columnCount <= 1)
        return;
    section.columns.count = Narrow<std::uint16_t>(record.columnCount);
    if (record.columnSeparator)
        section.columns.separator = kColumnSeparatorWidth;
    if (record.equalColumns) {
        section.columns.spacing = record.columnSpacing;
        return;
    }
    for (const SectionColumn& column : record.columns) {
        section.columnWidths.emplace_back(column.width);
        // Spacing lies between columns, so three columns give three widths but two spacings.
        // Addresses are compared because columns may have equal values.
        if (&column != &record.columns.back())
            section.columnSpacings.emplace_back(column.spacing);
    }
}

template <class Convert>
auto ForEachSide(const PageBorders& borders, Convert convert)
{
    const auto& [left, top, right, bottom] = borders.sides;
    return HostSides<decltype(convert(left))>{convert(left), convert(top), convert(right), convert(bottom)};
}

PageBorderRecord MakePageBorders(const PageBorders& borders, const DocumentSettings& settings)
{
    using Side = PageBorderSide;
    PageBorderRecord record;
    record.widths = ForEachSide(borders, [](const Side& side) { return U16(Saturate<std::uint16_t>(side.lineWidth)); });
    record.distances = ForEachSide(borders, [](const Side& side) { return ShortLength(side.distance); });
    record.colors = ForEachSide(borders, [](const Side& side) { return U32(side.color.value_or(kHostAutoColor)); });
    record.flags.Set(PageBorderFlag::kFromText, borders.measuredFromText);
    record.flags.Set(PageBorderFlag::kSurroundsHeader, settings.bordersSurroundHeader);
    record.flags.Set(PageBorderFlag::kSurroundsFooter, settings.bordersSurroundFooter);
    // Any other display value sets neither this flag nor the next.
    record.flags.Set(PageBorderFlag::kFirstPageOnly, borders.display == PageBorderDisplay::kFirstPage);
    record.flags.Set(PageBorderFlag::kNotFirstPage, borders.display == PageBorderDisplay::kNotFirstPage);
    return record;
}

} // namespace

// Only a reference to the settings is kept, so they must outlive the table. The placeholder is
// serialized once and shared by all slots that need it.
SectionTable::SectionTable(const DocumentSettings& settings) : settings_(settings), placeholder_(MakePlaceholderBlock())
{
}

// The page setup is assigned before the slots are handled, as it would wipe the inherit flags they
// set. The new entry is already in sections_, so Number() is its own 1-based number.
void SectionTable::Add(const SectionRecord& record)
{
    using enum HeaderFooterSlot;
    HostSection& section = sections_.emplace_back();
    section.page = MakePageSetup(record);
    SetColumns(section, record);
    section.pageBorders = MakePageBorders(record.pageBorders, settings_);

    TakeStories(record);
    CompleteSlots(record.titlePage, kHeader, kEvenHeader, kFirstHeader);
    CompleteSlots(record.titlePage, kFooter, kEvenFooter, kFirstFooter);
    if (Number() == 1)
        section.page.flags.Set(SectionFlag::kInheritAll);
}

void SectionTable::TakeStories(const SectionRecord& record)
{
    HostSection& section = sections_.back();
    for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
        const SectionStory& story = record.stories[slot];
        inUse_[slot] = story.InUse();
        section.page.flags.Set(kSlotBits[slot].inherit, story.linkedToPrevious);
        section.slots[slot].reference = Narrow<std::uint16_t>(story.reference);
        section.slots[slot].objects = story.objects;
        if (story.block) {
            // A deque leaves its blocks in place as it grows, so what earlier slots point to stays
            // valid. Only a story with a block makes the section a new source.
            section.slots[slot].block = stories_.emplace_back(SerializeBlock(story.block->content));
            sources_[slot] = Source{Number(), Number(), false};
        }
    }
}

void SectionTable::CompleteSlots(bool titlePage, HeaderFooterSlot odd, HeaderFooterSlot even, HeaderFooterSlot first)
{
    Inherit(odd);
    if (settings_.evenAndOddHeaders) {
        Inherit(even);
        // With just one of the two in use, the other gets an empty story. If section 1 has only an
        // odd header, its even slot takes the placeholder, which section 2 can then inherit like a
        // real story.
        if (inUse_[odd] != inUse_[even])
            GivePlaceholder(inUse_[odd] ? even : odd);
    }
    if (titlePage) {
        InheritFirstPage(first);
        // When neither odd nor even shows anything, an empty first page needs no placeholder.
        if (!inUse_[first] && (inUse_[odd] || inUse_[even]))
            GivePlaceholder(first);
    }
}

void SectionTable::Inherit(HeaderFooterSlot slot)
{
    if (inUse_[slot] || !sources_[slot])
        return;
    sections_.back().page.flags.Set(kSlotBits[slot].inherit);
    inUse_[slot] = true;
}

/// A section without a title page breaks the line of inheritance, so the next one has to name the owner.
void SectionTable::InheritFirstPage(HeaderFooterSlot slot)
{
    if (!sources_[slot])
        return;
    Source& source = *sources_[slot];
    HostSection& section = sections_.back();
    // The flag is tested after Inherit because TakeStories may have set it already from
    // linkedToPrevious. A section with its own block has just become the source, so it matches
    // none of the three branches.
    if (source.lastUser + 1 == Number()) {
        Inherit(slot);
        if (section.page.flags.Has(kSlotBits[slot].inherit))
            source.lastUser = Number();
    } else if (!inUse_[slot] && source.isPlaceholder) {
        GivePlaceholder(slot);
    } else if (!inUse_[slot]) {
        // Say section 1 owns the story, 2 inherits it and 3 has no title page. Section 4 then
        // finds lastUser at 2 and names owner 1 by reference. lastUser stays at 2, so section 5
        // names the owner as well.
        section.slots[slot].reference = Narrow<std::uint16_t>(source.owner);
        inUse_[slot] = true;
    }
}

// The section becomes the owner of a new line of inheritance, even where an earlier section
// already used the same shared block.
void SectionTable::GivePlaceholder(HeaderFooterSlot slot)
{
    sections_.back().slots[slot].block = placeholder_;
    sources_[slot] = Source{Number(), Number(), true};
    inUse_[slot] = true;
}

} // namespace zk
