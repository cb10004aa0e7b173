/*
 * Takes a document stream apart into its blocks, page objects, document data and sections, and
 * puts one together from blocks, document data and sections. One reader runs through all the
 * steps, and each begins where the one before it stopped, so their order is fixed. The parts that
 * are read point into the caller's bytes, which must outlive the result.
 */
#include "core/stream/host_stream.h"

#include "core/narrow.h"
#include "core/stream/block_reader.h"

namespace zk {
namespace {

/// Stands between the blocks and objects and the document data.
constexpr U32 kEndOfContent = 0;

/// Room for the text, records, fields and objects and a quarter more, so that a stream is seldom copied as it grows.
std::size_t ExpectedSize(std::span<const HostBlock* const> blocks)
{
    // This is only an estimate for reserving memory, so small records may be left out. 4000 bytes
    // counted give 5000; the sum is kept in 64 bits, and the result stops at the largest 32-bit
    // signed value.
    std::uint64_t size = 0;
    for (const HostBlock* block : blocks) {
        size += block->text.size() * sizeof(char16_t);
        size += block->runs.size() * sizeof(HostRun) + block->fonts.size() * sizeof(HostFont);
        size += block->paragraphs.size() * sizeof(HostParagraph);
        size += block->paragraphFormats.size() * sizeof(HostParagraphFormat);
        size += block->cellFormats.size() * sizeof(HostCellFormat);
        for (const HostTableRecord& table : block->tables)
            size += table.cells.size() * sizeof(HostTableCell);
        for (const HostField& field : block->fields)
            size += field.data.size() * sizeof(char16_t);
        for (const InlineObject& object : block->objects)
            size += object.data.Bytes().size();
        for (const AnchoredObject& object : block->anchoredObjects)
            size += object.data.Bytes().size();
    }
    return Saturate<std::int32_t>(size + size / 4);
}

HostStream ReadUpToSections(ByteReader& in, const HostStreamHeader& header)
{
    HostStream result;
    in.Seek(header.firstBlock);
    result.blockCount = header.blockCount;
    result.blocks = TakeBlocks(in, header.blockCount);

    // firstObject counts only when there are objects. Without them the reader is already behind
    // the last block, where the end mark stands.
    if (header.objectCount != 0)
        in.Seek(header.firstObject);
    while (result.objects.size() < header.objectCount)
        result.objects.push_back(ReadPageObject(in));

    // The mark is passed over without a look at its value.
    in.Skip(sizeof(kEndOfContent));
    result.docData = ReadDocData(in.Take(in.Read<U32>()));
    return result;
}

} // namespace

HostStreamHeader ReadStreamHeader(ByteSpan stream)
{
    // A stream of just the 14 header bytes is refused too, as it has no room for a block. The
    // version is tested before the other fields, so a stream of another version is reported as
    // that, whatever its counts say.
    Require(stream.size() > sizeof(HostStreamHeader), ErrBadInput);
    const auto header = ByteReader(stream).Read<HostStreamHeader>();
    Require(header.version == kStreamVersion, ErrVersion);
    Require(header.blockCount != 0 && header.firstBlock >= sizeof(HostStreamHeader), ErrBadInput);
    return header;
}

HostStream ReadHostStream(ByteSpan stream)
{
    ByteReader in(stream);
    HostStream result = ReadUpToSections(in, ReadStreamHeader(stream));
    // The section count directly follows the document data, where ReadUpToSections has left the
    // reader.
    if (result.docData)
        result.sections = ReadHostSections(in, in.Read<U16>());
    return result;
}

HostStream ReadFrameStream(ByteSpan stream)
{
    ByteReader in(stream);
    return ReadUpToSections(in, ReadStreamHeader(stream));
}

ByteBlock WriteHostStream(std::span<const HostBlock* const> blocks, const CDocData& docData,
                          std::span<const HostSection> sections)
{
    ByteBlock stream;
    stream.reserve(ExpectedSize(blocks));
    ByteWriter out(stream);
    HostStreamHeader header;
    header.blockCount = Narrow<std::uint16_t>(blocks.size());
    // The header is final at once: its default firstBlock of 14 holds because the first block
    // comes right behind it.
    out.Write(header);
    for (const HostBlock* block : blocks)
        WriteBlock(out, *block);
    out.Write(kEndOfContent);
    docData.Serialize(out);
    // The count is written even when it is 0, since ReadHostStream reads one whenever there is
    // document data.
    out.Write(Narrow<std::uint16_t>(sections.size()));
    for (const HostSection& section : sections)
        WriteHostSection(out, section);
    return stream;
}

} // namespace zk
