/*
 * Turns the entries of a section table into HostSection values and back. Both directions keep one
 * order: fixed part, leading stories, their objects, column record, column lists, page borders,
 * even-page slots and their objects. No part is found by an offset; the reader knows what comes
 * next only from the bits in `parts` and the column count, so a change of order on one side has to
 * be made on the other as well.
 */
#include "core/stream/host_section.h"

#include "core/narrow.h"
#include "core/stream/block_reader.h"

#include <algorithm>
#include <cstring>

namespace zk {
namespace {

using enum HeaderFooterSlot;

/// The slots whose references stand in the fixed part and whose stories follow it, in stored order.
constexpr std::array kLeadingSlots{kHeader, kFirstHeader, kFooter, kFirstFooter};

/// The slots that close an entry.
constexpr std::array kEvenSlots{kEvenHeader, kEvenFooter};

/// A shorter fixed part leaves the defaults in the fields that it lacks.
SectionEntryHead ReadHead(ByteReader& entry)
{
    // A copy of the reader looks ahead to headSize, so that the Take below still starts at the
    // front of the entry. With a headSize of 42 the references keep their default of 0; with 60,
    // the first 50 bytes are copied and the other 10 are passed over.
    ByteReader sizes = entry;
    sizes.Skip(sizeof(SectionEntryHead::entrySize));
    const ByteSpan stored = entry.Take(sizes.Read<U32>());

    SectionEntryHead head;
    std::memcpy(static_cast<void*>(&head), stored.data(), std::min(stored.size(), sizeof(head)));
    return head;
}

void ReadObjectLists(ByteReader& entry, HostSection& section, std::span<const HeaderFooterSlot> slots)
{
    for (const HeaderFooterSlot slot : slots) {
        // Without the bit not even a count is stored, so reading one would consume the next part.
        if (!section.parts.Has(kSlotBits[slot].objects))
            continue;
        for (std::uint16_t count = entry.Read<U16>(); count > 0; --count)
            section.slots[slot].objects.push_back(ReadPageObject(entry));
    }
}

/// What follows the column record. An entry that is too short for its page borders ends there.
void ReadTrailingParts(ByteReader& entry, HostSection& section)
{
    const std::uint16_t columnCount = section.columns.count;
    if (section.parts.Has(SectionPart::kColumnWidths))
        section.columnWidths = entry.ReadArray<I32>(columnCount);
    // Three columns have two spacings. The check on the count keeps a column count of 0 from
    // asking for -1 of them.
    if (section.parts.Has(SectionPart::kColumnSpacings) && columnCount > 1)
        section.columnSpacings = entry.ReadArray<I32>(columnCount - 1);
    if (section.parts.Has(SectionPart::kPageBorders)) {
        // The bit is cleared so that `parts` does not promise borders that were never read. The
        // even-page slots are not read either and stay empty.
        if (entry.Remaining() < sizeof(PageBorderRecord))
            return section.parts.Clear(SectionPart::kPageBorders);
        section.pageBorders = entry.Read<PageBorderRecord>();
    }
    for (const HeaderFooterSlot slot : kEvenSlots) {
        if (!section.parts.Has(kSlotBits[slot].story))
            continue;
        // For these slots the story bit announces a reference, and a story follows only if that is
        // 0. The leading slots have their references in the fixed part, and their bit speaks of
        // the story alone.
        section.slots[slot].reference = entry.Read<U16>();
        if (section.slots[slot].reference == 0)
            section.slots[slot].block = TakeBlocks(entry, 1);
    }
    ReadObjectLists(entry, section, kEvenSlots);
}

HostSection ReadSection(ByteReader entry)
{
    const SectionEntryHead head = ReadHead(entry);
    HostSection section;
    section.parts = head.parts;
    section.page = head.page;
    // The index ties each slot to its place in `references`, so kLeadingSlots must keep the order
    // of that array.
    for (std::size_t index = 0; index < kLeadingSlots.size(); ++index) {
        HostSectionSlot& slot = section.slots[kLeadingSlots[index]];
        slot.reference = head.references[index];
        if (section.parts.Has(kSlotBits[kLeadingSlots[index]].story))
            slot.block = TakeBlocks(entry, 1);
    }
    ReadObjectLists(entry, section, kLeadingSlots);

    // An entry may end before its column record. The section then keeps the default of one column
    // and is marked as having equal ones.
    if (entry.Remaining() < sizeof(ColumnRecord)) {
        section.page.flags.Set(SectionFlag::kEqualColumns);
        return section;
    }
    section.columns = entry.Read<ColumnRecord>();
    ReadTrailingParts(entry, section);
    return section;
}

// The bits come from the content and not from `section.parts`, which may be out of date once a
// section has been changed.
SectionEntryHead MakeHead(const HostSection& section)
{
    SectionEntryHead head;
    head.page = section.page;
    for (std::size_t index = 0; index < kLeadingSlots.size(); ++index)
        head.references[index] = section.slots[kLeadingSlots[index]].reference;
    for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
        head.parts.Set(kSlotBits[slot].story, !section.slots[slot].block.empty());
        head.parts.Set(kSlotBits[slot].objects, !section.slots[slot].objects.empty());
    }
    // A reference alone also needs the story bit here, since it is stored behind that bit and
    // would otherwise be lost.
    for (const HeaderFooterSlot slot : kEvenSlots) {
        if (section.slots[slot].reference != 0)
            head.parts.Set(kSlotBits[slot].story);
    }
    head.parts.Set(SectionPart::kColumnWidths, !section.columnWidths.empty());
    head.parts.Set(SectionPart::kColumnSpacings, !section.columnSpacings.empty());
    head.parts.Set(SectionPart::kPageBorders, section.pageBorders.has_value());
    return head;
}

void WriteObjectLists(ByteWriter& out, const HostSection& section, std::span<const HeaderFooterSlot> slots)
{
    for (const HeaderFooterSlot slot : slots) {
        const std::vector<PageObject>& objects = section.slots[slot].objects;
        if (!objects.empty())
            out.Write(Narrow<std::uint16_t>(objects.size()));
        for (const PageObject& object : objects)
            WritePageObject(out, object);
    }
}

} // namespace

std::vector<HostSection> ReadHostSections(ByteReader& in, std::uint32_t count)
{
    std::vector<HostSection> sections;
    // The entry size is only peeked at because it counts itself, and the entry's own reader
    // expects to find it at the front. That reader ends with the entry, so a damaged part cannot
    // run on into the next one.
    while (sections.size() < count)
        sections.push_back(ReadSection(ByteReader(in.Take(in.Peek<U32>()), ErrInternal)));
    return sections;
}

void WriteHostSection(ByteWriter& out, const HostSection& section)
{
    SectionEntryHead head = MakeHead(section);
    const std::size_t start = out.Position();
    out.Write(head);
    for (const HeaderFooterSlot slot : kLeadingSlots)
        out.WriteBytes(section.slots[slot].block);
    WriteObjectLists(out, section, kLeadingSlots);

    // The reader derives the lengths of both lists from `columns.count`, so for three columns the
    // lists, unless empty, must hold three widths and two spacings.
    out.Write(section.columns);
    out.WriteArray(section.columnWidths);
    out.WriteArray(section.columnSpacings);
    if (section.pageBorders)
        out.Write(*section.pageBorders);
    for (const HeaderFooterSlot slot : kEvenSlots) {
        if (!head.parts.Has(kSlotBits[slot].story))
            continue;
        out.Write(section.slots[slot].reference);
        if (section.slots[slot].reference == 0)
            out.WriteBytes(section.slots[slot].block);
    }
    WriteObjectLists(out, section, kEvenSlots);

    // The size is known only now, so the head is written a second time over the first. A section
    // with nothing but its head and column record comes to 50 + 28 = 78 bytes.
    head.entrySize = Narrow<std::uint32_t>(out.Position() - start);
    out.Patch(start, head);
}

} // namespace zk
