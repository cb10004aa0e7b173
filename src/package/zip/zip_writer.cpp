/*
 * Collects entries in deflated form and lays them out as a ZIP archive whose exact size is known
 * before a byte is written. AddPart and AddPartFrom share one compressor and put finished entries
 * into a map sorted by name; AddPart also reuses earlier deflated bodies through DeflateOnce.
 * ComputeArchiveSize adds up the records, and WriteArchive fills the destination through two
 * ArchiveOut cursors, one for local headers with data and one for the directory. Saving changes
 * nothing in the writer, so more parts can follow.
 */
#include "package/zip/zip_writer.h"

#include "core/byte_writer.h"
#include "core/narrow.h"
#include "core/text/utf8.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

constexpr std::uint32_t kArchiveAttribute = 0x20;

/// Fills a span of a size known in advance, front to back.
class ArchiveOut {
public:
    explicit ArchiveOut(std::span<std::uint8_t> destination) : destination_(destination) {}

    std::size_t Position() const { return position_; }
    bool Full() const { return position_ == destination_.size(); }

    void WriteBytes(ByteSpan bytes)
    {
        // `position_` never passes the end, so the subtraction cannot wrap, whereas adding the two
        // sizes might.
        Require(bytes.size() <= destination_.size() - position_, ErrInternal);
        std::ranges::copy(bytes, destination_.begin() + static_cast<std::ptrdiff_t>(position_));
        position_ += bytes.size();
    }

    template <StoredRecord T>
    void Write(const T& record)
    {
        WriteBytes(BytesOf(record));
    }

    template <std::ranges::contiguous_range Range>
    void WriteArray(const Range& items)
    {
        WriteBytes(BytesOfArray(items));
    }

private:
    std::span<std::uint8_t> destination_;
    std::size_t position_ = 0;
};

} // namespace

void ZipWriter::AddPart(std::u16string_view name, ByteSpan head, ByteSpan body)
{
    std::string utf8Name = NewEntryName(name);
    // Used twice: as the key for finding an earlier body, and to derive the whole part's checksum
    // without reading the body again.
    const std::uint32_t bodyChecksum = Crc32(body);

    Entry entry;
    entry.info.nameLength = Narrow<std::uint16_t>(utf8Name.size(), ErrWrite);
    entry.info.size = Narrow<std::uint32_t>(std::uint64_t{head.size()} + body.size(), ErrWrite);
    entry.info.crc = Crc32OfBoth(Crc32(head), bodyChecksum, body.size());
    // A part without bytes gets no stream at all. With a head but an empty body, DeflateOnce still
    // runs, because its stream supplies the end that `lead` lacks.
    if (entry.info.size != 0) {
        entry.lead = StoreUnfinished(head);
        entry.deflated = DeflateOnce(body, bodyChecksum);
        entry.info.method = ZipMethod::kDeflated;
        entry.info.compressedSize =
            Narrow<std::uint32_t>(std::uint64_t{entry.lead.size()} + entry.deflated->size(), ErrWrite);
    }
    // Added last, so a failure above leaves the entries as they were.
    entries_.emplace(std::move(utf8Name), std::move(entry));
}

// Inflating is many times faster than deflating, so a body whose checksum was seen is compared with the earlier one.
ZipWriter::Deflated ZipWriter::DeflateOnce(ByteSpan body, std::uint32_t checksum)
{
    // A new checksum creates a record with null `bytes`, which the next test takes as nothing to
    // reuse.
    DeflatedBody& earlier = byChecksum_[checksum];
    if (earlier.bytes && earlier.size == body.size()) {
        const auto bytes = Decompress(*earlier.bytes, earlier.size);
        // Equal checksum and size do not prove equal bytes, so the contents decide.
        if (bytes && std::ranges::equal(*bytes, body))
            return earlier.bytes;
    }
    compressor_.Begin();
    compressor_.Write(body);
    // On a checksum collision the newer body takes the record, while entries that share the older
    // one keep it alive. The size fits 32 bits because AddPart has already narrowed head and body
    // together.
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
    // The pieces go straight into the shared compressor, so `write` must not add parts to this
    // writer: that would restart the stream. Size and checksum run along, so pieces of 3 and 5
    // bytes give sizes 3, then 8, and a total too large for 32 bits fails before its piece is
    // compressed.
    write([this, &info = entry.info](ByteSpan piece) {
        info.size = Narrow<std::uint32_t>(std::uint64_t{info.size} + piece.size(), ErrWrite);
        info.crc = Crc32(piece, info.crc);
        compressor_.Write(piece);
    });
    // If nothing was written, the stream is left unfinished and the next Begin drops it.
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

std::uint32_t ZipWriter::ComputeArchiveSize() const
{
    if (entries_.empty())
        return 0;
    Require(std::in_range<std::uint16_t>(entries_.size()), ErrWrite);
    std::uint64_t size = sizeof(ZipEndRecord);
    // The name is stored in both headers. One entry with a 5-byte name and 100 compressed bytes
    // takes 30 + 46 + 10 + 100 = 186, and the end record makes it 208.
    for (const auto& [name, entry] : entries_)
        size += sizeof(ZipLocalHeader) + sizeof(ZipCentralHeader) + 2 * name.size() + entry.info.compressedSize;
    return Narrow<std::uint32_t>(size, ErrWrite);
}

void ZipWriter::WriteArchive(std::span<std::uint8_t> destination) const
{
    const std::uint32_t size = ComputeArchiveSize();
    Require(size <= destination.size(), ErrInternal);
    if (size == 0)
        return;

    // The directory starts where the data ends: for that same entry at 30 + 5 + 100 = 135, leaving
    // 73 bytes for its header, name and the end record.
    std::size_t directoryOffset = 0;
    for (const auto& [name, entry] : entries_)
        directoryOffset += sizeof(ZipLocalHeader) + name.size() + entry.info.compressedSize;

    // The local headers with their data from the start, and the directory after them, in one pass over the entries.
    ArchiveOut out(destination.first(directoryOffset));
    ArchiveOut directoryOut(destination.subspan(directoryOffset, size - directoryOffset));
    for (const auto& [name, entry] : entries_) {
        // Must come before the local header is written, while `out.Position()` is still the offset
        // where this entry starts.
        directoryOut.Write(ZipCentralHeader{.info = entry.info,
                                            .externalAttributes = entry.deflated ? kArchiveAttribute : 0,
                                            .localHeaderOffset = static_cast<std::uint32_t>(out.Position())});
        directoryOut.WriteArray(name);

        out.Write(ZipLocalHeader{.info = entry.info});
        out.WriteArray(name);
        // The lead goes first, as its blocks leave the stream open for `deflated` to end.
        out.WriteBytes(entry.lead);
        if (entry.deflated)
            out.WriteBytes(*entry.deflated);
    }

    const auto count = static_cast<std::uint16_t>(entries_.size());
    // The position is read before the end record is written, so the directory size leaves that
    // record out: 51 of the 73 bytes above.
    directoryOut.Write(ZipEndRecord{.entriesOnDisk = count,
                                    .entries = count,
                                    .directorySize = static_cast<std::uint32_t>(directoryOut.Position()),
                                    .directoryOffset = static_cast<std::uint32_t>(directoryOffset)});
    // Both cursors must end exactly full, which ties this layout to the sums in
    // ComputeArchiveSize; a change to one needs the same change in the other.
    Require(out.Full() && directoryOut.Full(), ErrInternal);
}

ByteBlock ZipWriter::WriteArchive() const
{
    ByteBlock archive(ComputeArchiveSize());
    WriteArchive(archive);
    return archive;
}

SavedArchive ZipWriter::SaveToGlobal() const
{
    SavedArchive archive{GlobalMem::FromSize(ComputeArchiveSize()), ComputeArchiveSize()};
    // The locked block may be longer than the archive; only its first `size` bytes are written.
    WriteArchive(archive.block.Lock());
    archive.block.Unlock();
    return archive;
}

} // namespace zk
