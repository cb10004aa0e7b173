#include "package/zip/zip_writer.h"

#include "core/byte_writer.h"
#include "core/narrow.h"
#include "core/text/utf8.h"

#include <algorithm>

namespace zk {
namespace {

constexpr std::uint32_t kArchiveAttribute = 0x20;

} // namespace

void ZipWriter::AddPart(std::u16string_view name, ByteSpan head, ByteSpan body)
{
    std::string utf8Name = NewEntryName(name);
    const std::uint32_t bodyChecksum = Crc32(body);

    Entry entry;
    entry.info.nameLength = Narrow<std::uint16_t>(utf8Name.size(), ErrWrite);
    entry.info.size = Narrow<std::uint32_t>(std::uint64_t{head.size()} + body.size(), ErrWrite);
    entry.info.crc = Crc32OfBoth(Crc32(head), bodyChecksum, body.size());
    if (entry.info.size != 0) {
        entry.lead = StoreUnfinished(head);
        entry.deflated = DeflateOnce(body, bodyChecksum);
        entry.info.method = ZipMethod::kDeflated;
        entry.info.compressedSize =
            Narrow<std::uint32_t>(std::uint64_t{entry.lead.size()} + entry.deflated->size(), ErrWrite);
    }
    entries_.emplace(std::move(utf8Name), std::move(entry));
}

// Inflating is many times faster than deflating, so a body whose checksum was seen is compared with the earlier one.
ZipWriter::Deflated ZipWriter::DeflateOnce(ByteSpan body, std::uint32_t checksum)
{
    DeflatedBody& earlier = byChecksum_[checksum];
    if (earlier.bytes && earlier.size == body.size()) {
        const auto bytes = Decompress(*earlier.bytes, earlier.size);
        if (bytes && std::ranges::equal(*bytes, body))
            return earlier.bytes;
    }
    compressor_.Begin();
    compressor_.Write(body);
    earlier = {.size = static_cast<std::uint32_t>(body.size()),
               .bytes = std::make_shared<const ByteBlock>(compressor_.Finish())};
    return earlier.bytes;
}

void ZipWriter::AddPartFrom(std::u16string_view name, const std::function<void(const ByteSink&)>& write)
{
    std::string utf8Name = NewEntryName(name);

    Entry entry;
    entry.info.nameLength = Narrow<std::uint16_t>(utf8Name.size(), ErrWrite);
    compressor_.Begin();
    write([this, &info = entry.info](ByteSpan piece) {
        info.size = Narrow<std::uint32_t>(std::uint64_t{info.size} + piece.size(), ErrWrite);
        info.crc = Crc32(piece, info.crc);
        compressor_.Write(piece);
    });
    if (entry.info.size != 0) {
        entry.deflated = std::make_shared<const ByteBlock>(compressor_.Finish());
        entry.info.method = ZipMethod::kDeflated;
        entry.info.compressedSize = Narrow<std::uint32_t>(entry.deflated->size(), ErrWrite);
    }
    entries_.emplace(std::move(utf8Name), std::move(entry));
}

std::string ZipWriter::NewEntryName(std::u16string_view name) const
{
    std::string utf8Name = ToUtf8(name);
    Require(!utf8Name.empty() && !entries_.contains(utf8Name), ErrWrite);
    return utf8Name;
}

std::size_t ZipWriter::ComputeArchiveSize() const
{
    std::uint64_t size = sizeof(ZipEndRecord);
    for (const auto& [name, entry] : entries_)
        size += sizeof(ZipLocalHeader) + sizeof(ZipCentralHeader) + 2 * name.size() + entry.info.compressedSize;
    return Narrow<std::uint32_t>(size, ErrWrite);
}

ByteBlock ZipWriter::WriteArchive() const
{
    const auto count = Narrow<std::uint16_t>(entries_.size(), ErrWrite);
    ByteBlock archive;
    archive.reserve(ComputeArchiveSize());
    ByteWriter out(archive);

    ByteBlock directory;
    ByteWriter directoryOut(directory);
    for (const auto& [name, entry] : entries_) {
        directoryOut.Write(ZipCentralHeader{.info = entry.info,
                                            .externalAttributes = entry.deflated ? kArchiveAttribute : 0,
                                            .localHeaderOffset = Narrow<std::uint32_t>(out.Position())});
        directoryOut.WriteArray(name);

        out.Write(ZipLocalHeader{.info = entry.info});
        out.WriteArray(name);
        out.WriteBytes(entry.lead);
        if (entry.deflated)
            out.WriteBytes(*entry.deflated);
    }

    const ZipEndRecord end{.entriesOnDisk = count,
                           .entries = count,
                           .directorySize = Narrow<std::uint32_t>(directory.size()),
                           .directoryOffset = Narrow<std::uint32_t>(out.Position())};
    out.WriteBytes(directory);
    out.Write(end);
    return archive;
}

} // namespace zk
