#include "package/zip/zip_writer.h"

#include "core/byte_writer.h"
#include "core/narrow.h"
#include "core/text/utf8.h"

#include <algorithm>

namespace zk {
namespace {

constexpr std::uint32_t kArchiveAttribute = 0x20;

} // namespace

// A picture that is shown a thousand times is a thousand parts, and inflating is many times faster than deflating.
void ZipWriter::AddPart(std::u16string_view name, ByteSpan bytes)
{
    const std::string utf8Name = NewEntryName(name);
    const Entry*& similar = byChecksum_[Crc32(bytes)];
    const auto earlier = similar ? Decompress(similar->stored, similar->info.size) : std::nullopt;
    if (earlier && std::ranges::equal(*earlier, bytes))
        (entries_[utf8Name] = *similar).info.nameLength = Narrow<std::uint16_t>(utf8Name.size(), ErrWrite);
    else
        AddPartFrom(name, [bytes](const ByteSink& sink) { sink(bytes); });
    similar = &entries_.at(utf8Name);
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
        entry.stored = compressor_.Finish();
        entry.info.method = ZipMethod::kDeflated;
        entry.info.compressedSize = Narrow<std::uint32_t>(entry.stored.size(), ErrWrite);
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
        size += sizeof(ZipLocalHeader) + sizeof(ZipCentralHeader) + 2 * name.size() + entry.stored.size();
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
                                            .externalAttributes = entry.stored.empty() ? 0 : kArchiveAttribute,
                                            .localHeaderOffset = Narrow<std::uint32_t>(out.Position())});
        directoryOut.WriteArray(name);

        out.Write(ZipLocalHeader{.info = entry.info});
        out.WriteArray(name);
        out.WriteBytes(entry.stored);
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
