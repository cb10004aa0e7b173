#include "core/narrow.h"
#include "core/stream/host_block.h"

namespace zk {
namespace {

template <class List>
U16 CountOf(const List& list)
{
    return Narrow<std::uint16_t>(list.size());
}

Flags<BlockPart> PartsOf(const HostBlock& block)
{
    using enum BlockPart;
    Flags<BlockPart> parts = block.tails & kBlockTails;
    parts.Set(kCodePage, block.codePage.has_value());
    parts.Set(kSecondTables, !block.secondTables.empty());
    parts.Set(kAnchoredObjects, !block.anchoredObjects.empty());
    parts.Set(kSectionSpans, !block.sectionSpans.empty());
    parts.Set(kStrings, !block.strings.Empty());
    parts.Set(kObjectEntries, parts.Has(kObjectEntries) && !block.objects.empty());
    parts.Set(kCellFormatTails, parts.Has(kCellFormatTails) && !block.cellFormats.empty());
    parts.Set(kTables, !block.tables.empty());
    parts.Set(kEditableRanges, !block.editableRanges.empty());
    parts.Set(kPermissionRanges, !block.permissionRanges.empty());
    return parts;
}

class BlockWriter {
public:
    BlockWriter(ByteWriter& out, const HostBlock& block) : out_(out), block_(block), parts_(PartsOf(block)) {}

    void Write()
    {
        out_.Write(BlockTextHead{.length = CountOf(block_.text)});
        out_.WriteTerminatedText(block_.text);

        BlockBodyHeader header = BodyHeader();
        const std::size_t start = out_.Position();
        out_.Write(header);
        WriteFixedParts();
        WriteOptionalParts();
        header.bodyLength = Narrow<std::uint32_t>(out_.Position() - start - sizeof(header.bodyLength));
        out_.Patch(start, header);
    }

private:
    BlockBodyHeader BodyHeader() const
    {
        return {.bodyLength = 0,
                .runCount = CountOf(block_.runs),
                .fontCount = CountOf(block_.fonts),
                .paragraphCount = CountOf(block_.paragraphs),
                .paragraphFormatCount = CountOf(block_.paragraphFormats),
                .objectCount = CountOf(block_.objects),
                .firstTableCount = CountOf(block_.firstTables),
                .cellFormatCount = CountOf(block_.cellFormats),
                .fieldCount = CountOf(block_.fields),
                .parts = parts_};
    }

    void WriteFixedParts()
    {
        WriteHalves<HostRunHead>(block_.runs);
        WriteHalves<HostAnsiFontEntry>(block_.fonts);
        WriteHalves<HostParagraphHead>(block_.paragraphs);
        WriteHalves<HostParagraphFormatHead>(block_.paragraphFormats);
        WriteEach(block_.objects);
        WriteEach(block_.firstTables);
        WriteHalves<HostCellFormatHead>(block_.cellFormats);
        WriteEach(block_.fields);
    }

    void WriteOptionalParts()
    {
        using enum BlockPart;
        if (parts_.Has(kFontTails))
            WriteHalves<HostWideFontEntry>(block_.fonts);
        if (block_.codePage)
            out_.Write(*block_.codePage);
        if (parts_.Has(kParagraphFormatTails))
            WriteMembers(block_.paragraphFormats, &HostParagraphFormat::label);
        if (parts_.Has(kRunTails))
            WriteHalves<HostRunTail>(block_.runs);
        if (parts_.Has(kParagraphTails))
            WriteHalves<HostParagraphTail>(block_.paragraphs);
        WriteCounted(block_.secondTables);
        WriteCounted(block_.anchoredObjects);
        WriteCounted(block_.sectionSpans);
        if (parts_.Has(kStrings)) {
            out_.Write(Narrow<std::uint16_t>(block_.strings.Count()));
            block_.strings.Serialize(out_);
        }
        if (parts_.Has(kObjectEntries))
            WriteMembers(block_.objects, &InlineObject::entry);
        if (parts_.Has(kCellFormatTails))
            WriteHalves<HostCellFormatTail>(block_.cellFormats);
        WriteCounted(block_.tables);
        WriteCounted(block_.editableRanges);
        WriteCounted(block_.permissionRanges);
    }

    template <class Half, class Whole>
    void WriteHalves(const std::vector<Whole>& records)
    {
        for (const Half& half : records)
            out_.Write(half);
    }

    template <class Whole, class Member>
    void WriteMembers(const std::vector<Whole>& records, Member Whole::*member)
    {
        for (const Whole& record : records)
            out_.Write(record.*member);
    }

    /// An empty list is left out altogether.
    template <class Item>
    void WriteCounted(const std::vector<Item>& items)
    {
        if (!items.empty())
            out_.Write(CountOf(items));
        WriteEach(items);
    }

    template <class Item>
    void WriteEach(const std::vector<Item>& items)
    {
        for (const Item& item : items)
            WriteItem(item);
    }

    template <class Head>
    void WriteWithData(Head head, ByteSpan data)
    {
        head.dataLength = Narrow<std::uint32_t>(data.size());
        out_.Write(head);
        out_.WriteBytes(data);
    }

    void WriteItem(const SectionSpan& span) { out_.Write(span); }
    void WriteItem(const EditableRange& range) { out_.Write(range); }
    void WriteItem(const InlineObject& object) { WriteWithData(object.head, object.data.Bytes()); }
    void WriteItem(const AnchoredObject& object) { WriteWithData(object.head, object.data.Bytes()); }

    void WriteItem(const HostField& field)
    {
        FieldRecordHead head;
        head.id = field.id;
        head.kind = field.kind;
        head.value = field.value;
        WriteWithData(head, BytesOfArray(field.data));
    }

    void WriteItem(const HostTableRecord& table)
    {
        Require(table.cells.size() == std::size_t{table.rowCount} * table.cellsPerRow, ErrInternal);
        out_.Write(HostTableHead{.rowCount = table.rowCount, .cellsPerRow = table.cellsPerRow});
        out_.WriteArray(table.cells);
    }

    ByteWriter& out_;
    const HostBlock& block_;
    Flags<BlockPart> parts_;
};

} // namespace

void WriteBlock(ByteWriter& out, const HostBlock& block)
{
    BlockWriter(out, block).Write();
}

ByteBlock SerializeBlock(const HostBlock& block)
{
    ByteBlock bytes;
    ByteWriter out(bytes);
    WriteBlock(out, block);
    return bytes;
}

} // namespace zk
