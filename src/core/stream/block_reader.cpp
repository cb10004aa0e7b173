#include "core/stream/block_reader.h"

#include "core/text/code_pages.h"

#include <utility>

namespace zk {
namespace {

/// A block's text and body, not yet decoded.
struct BlockFrame {
    BlockTextHead textHead;
    ByteSpan text; ///< Without the closing mark.
    BlockBodyHeader header;
    ByteSpan parts;
};

BlockFrame TakeFrame(ByteReader& in)
{
    BlockFrame frame;
    frame.textHead = in.Read<BlockTextHead>();
    const std::size_t width = frame.textHead.characterWidth == kWideCharacters ? sizeof(char16_t) : sizeof(char);
    frame.text = in.Take(frame.textHead.length * width);
    in.Skip(width);

    ByteReader body = in.TakeReader(sizeof(U32) + std::uint64_t{in.Peek<U32>()});
    const BlockBodyHeader& header = frame.header = body.Read<BlockBodyHeader>();
    Require(header.runCount != 0 && header.fontCount != 0, ErrBadInput);
    Require(header.paragraphCount != 0 && header.paragraphFormatCount != 0, ErrBadInput);
    frame.parts = body.Rest();
    return frame;
}

class BlockParser {
public:
    explicit BlockParser(const BlockFrame& frame) : frame_(frame), in_(frame.parts) {}

    HostBlock Parse() &&
    {
        ReadFixedParts();
        ReadOptionalParts();
        block_.tails = frame_.header.parts & kBlockTails;
        for (HostFont& font : block_.fonts)
            font = MakeHostFont(font, font);
        const bool isWide = frame_.textHead.characterWidth == kWideCharacters;
        block_.text = isWide ? ByteReader(frame_.text).ReadText(frame_.textHead.length) : ConvertText();
        return std::move(block_);
    }

private:
    bool Has(BlockPart part) const { return frame_.header.parts.Has(part); }

    void ReadFixedParts()
    {
        const BlockBodyHeader& header = frame_.header;
        ReadHeads<HostRunHead>(block_.runs, header.runCount);
        ReadHeads<HostAnsiFontEntry>(block_.fonts, header.fontCount);
        ReadHeads<HostParagraphHead>(block_.paragraphs, header.paragraphCount);
        ReadHeads<HostParagraphFormatHead>(block_.paragraphFormats, header.paragraphFormatCount);
        ReadEach(block_.objects, header.objectCount);
        ReadEach(block_.firstTables, header.firstTableCount);
        ReadHeads<HostCellFormatHead>(block_.cellFormats, header.cellFormatCount);
        ReadEach(block_.fields, header.fieldCount);
    }

    void ReadOptionalParts()
    {
        using enum BlockPart;
        if (Has(kFontTails))
            ReadHalves<HostWideFontEntry>(block_.fonts);
        if (Has(kCodePage))
            block_.codePage = in_.Read<CodePageRecord>();
        if (Has(kParagraphFormatTails))
            ReadMembers(block_.paragraphFormats, &HostParagraphFormat::label);
        if (Has(kRunTails))
            ReadHalves<HostRunTail>(block_.runs);
        if (Has(kParagraphTails))
            ReadHalves<HostParagraphTail>(block_.paragraphs);
        ReadEach(block_.secondTables, ReadCount(kSecondTables));
        ReadEach(block_.anchoredObjects, ReadCount(kAnchoredObjects));
        block_.sectionSpans = in_.ReadArray<SectionSpan>(ReadCount(kSectionSpans));
        block_.strings = ReadStringTable(in_, ReadCount(kStrings));
        if (Has(kObjectEntries))
            ReadMembers(block_.objects, &InlineObject::entry);
        if (Has(kCellFormatTails))
            ReadHalves<HostCellFormatTail>(block_.cellFormats);
        ReadEach(block_.tables, ReadCount(kTables));
        block_.editableRanges = in_.ReadArray<EditableRange>(ReadCount(kEditableRanges));
        block_.permissionRanges = in_.ReadArray<EditableRange>(ReadCount(kPermissionRanges));
    }

    std::u16string ConvertText() const
    {
        CodePage codePage = block_.codePage ? block_.codePage->codePage.Get() : kSystemCodePage;
        if (codePage == kWesternCodePage || frame_.text.empty())
            return Cp1252ToUtf16(frame_.text);
        if (!IsValidCodePage(codePage))
            codePage = kSystemCodePage;

        // With two bytes to a character the text is shorter than its length; the positions count characters.
        std::optional<std::u16string> text = CodePageToText(frame_.text, codePage);
        Require(text && text->size() + 1 == block_.paragraphs.back().last, ErrInternal);
        return std::move(*text);
    }

    std::uint16_t ReadCount(BlockPart part) { return Has(part) ? in_.Read<std::uint16_t>() : 0; }

    template <class Head, class Whole>
    void ReadHeads(std::vector<Whole>& records, std::size_t count)
    {
        Require(count * sizeof(Head) <= in_.Remaining(), ErrBadInput);
        records.resize(count);
        ReadHalves<Head>(records);
    }

    template <class Half, class Whole>
    void ReadHalves(std::vector<Whole>& records)
    {
        for (Half& half : records)
            half = in_.Read<Half>();
    }

    template <class Whole, class Member>
    void ReadMembers(std::vector<Whole>& records, Member Whole::*member)
    {
        for (Whole& record : records)
            record.*member = in_.Read<Member>();
    }

    template <class Item>
    void ReadEach(std::vector<Item>& items, std::size_t count)
    {
        while (items.size() < count)
            ReadItem(items.emplace_back());
    }

    /// For both kinds of objects.
    template <class Object>
    void ReadItem(Object& object)
    {
        object.head = in_.Read<decltype(object.head)>();
        object.data = ObjectData(in_.Take(object.head.dataLength));
    }

    void ReadItem(HostField& field)
    {
        const auto head = in_.Read<FieldRecordHead>();
        field = {head.id, head.kind, head.value,
                 in_.TakeReader(head.dataLength).ReadText(head.dataLength / sizeof(char16_t))};
    }

    void ReadItem(HostTableRecord& table)
    {
        const auto head = in_.Read<HostTableHead>();
        table = {head.rowCount, head.cellsPerRow,
                 in_.ReadArray<HostTableCell>(std::uint64_t{head.rowCount} * head.cellsPerRow)};
    }

    const BlockFrame& frame_;
    ByteReader in_;
    HostBlock block_;
};

} // namespace

HostBlock BlockReader::ParseBlock()
{
    const BlockFrame frame = TakeFrame(in_);
    return BlockParser(frame).Parse();
}

ByteSpan TakeBlocks(ByteReader& in, std::uint32_t count)
{
    const std::size_t start = in.Position();
    for (std::uint32_t taken = 0; taken < count; ++taken)
        TakeFrame(in);
    return in.Since(start);
}

} // namespace zk
