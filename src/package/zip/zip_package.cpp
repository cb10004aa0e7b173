/*
 * Opens a ZIP archive held in memory and hands out its entries by name. OpenFromMemory has
 * DirectoryFinder search backwards for an end record whose central directory checks out; ReadEntry
 * then pairs each directory header with its local header and keeps a Part that views the archive's
 * bytes. FindPart looks names up in that map, and GetData inflates or copies the bytes and checks
 * them. Damage to an entry's data therefore shows in GetData, not on opening.
 */
#include "package/zip/zip_package.h"

#include "core/byte_reader.h"
#include "core/text/ascii.h"
#include "core/text/utf8.h"
#include "package/zip/compression.h"

#include <vector>

namespace zk {
namespace {

/// A 32-bit host could not work on a larger part; claiming one is the mark of a compression bomb.
constexpr std::uint32_t kMaxPartSize = 512 * 1024 * 1024;

template <class Record>
std::optional<Record> RecordAt(ByteSpan bytes, std::uint64_t offset)
{
    if (offset + sizeof(Record) > bytes.size())
        return std::nullopt;
    return ByteReader(bytes.subspan(static_cast<std::size_t>(offset))).Read<Record>();
}

/// Finds the last end record that describes a sound central directory.
class DirectoryFinder {
public:
    explicit DirectoryFinder(ByteSpan archive) : archive_(archive), headersLeft_(archive.size()) {}

    std::optional<std::vector<ZipCentralHeader>> Find()
    {
        if (archive_.size() <= sizeof(ZipEndRecord))
            return std::nullopt;
        // Going backwards steps over a comment after the end record. Offset 0 is not tried, since
        // a directory has to come first.
        for (std::size_t offset = archive_.size() - sizeof(ZipEndRecord); offset > 0; --offset) {
            if (RecordAt<ZipSignature>(archive_, offset) == ZipSignature::kEndRecord && IsValidEndRecord(offset))
                return std::move(headers_);
        }
        return std::nullopt;
    }

private:
    bool IsValidEndRecord(std::size_t offset)
    {
        const ZipEndRecord end = *RecordAt<ZipEndRecord>(archive_, offset);
        // Added in 64 bits, so two large 32-bit fields cannot wrap round to a small end and pass
        // the test below.
        const std::uint64_t directoryEnd = std::uint64_t{end.directoryOffset} + end.directorySize;
        if (end.disk != 0 || end.directoryDisk != 0 || end.entries == 0 || directoryEnd > offset)
            return false;

        headers_.clear();
        std::uint64_t position = end.directoryOffset;
        for (; headers_.size() < end.entries && headersLeft_ > 0; --headersLeft_) {
            // A digital signature ends the directory, even when fewer headers were read than the
            // end record counts.
            if (RecordAt<ZipSignature>(archive_, position) == ZipSignature::kDigitalSignature)
                return true;
            const auto header = RecordAt<ZipCentralHeader>(archive_, position);
            if (!header || header->signature != ZipSignature::kCentralHeader)
                return false;

            position += sizeof(*header) + header->info.nameLength + header->info.extraLength + header->commentLength;
            const std::uint32_t local = header->localHeaderOffset;
            // The local header must start before the end record and outside the directory. With a
            // directory from 135 to 186, 134 and 187 pass but 135 and 186 do not.
            if (position > directoryEnd || local >= offset || (local >= end.directoryOffset && local <= directoryEnd))
                return false;
            headers_.push_back(*header);
        }
        // False once the shared budget has run out: every later candidate claims at least one
        // entry but gets no headers.
        return headers_.size() == end.entries;
    }

    ByteSpan archive_;
    std::vector<ZipCentralHeader> headers_;
    std::size_t headersLeft_; ///< For all candidates together, so that crafted ones cannot make the search quadratic.
};

} // namespace

std::uint64_t Part::LargestSize() const
{
    // For example, 100 stored bytes that claim 1,000,000 can yield at most 100 * 1032 = 103,200.
    return std::min<std::uint64_t>(info_.size, stored_.size() * kMaxCompression);
}

std::optional<ByteBlock> Part::GetData() const
{
    if (info_.size > kMaxPartSize)
        return std::nullopt;

    // Some archivers name their operating system in the high byte.
    const auto version = static_cast<std::uint8_t>(info_.versionNeeded);
    std::optional<ByteBlock> data;
    // With 0x0314 as the version needed, the low byte is 20, so deflated data is accepted. An
    // unlisted pair of method and version leaves `data` empty.
    if (info_.method == ZipMethod::kDeflated && version == kZipVersionDeflated)
        data = Decompress(stored_, info_.size);
    else if (info_.method == ZipMethod::kStored && (version == kZipVersionStored || version == kZipVersionDeflated))
        data.emplace(stored_.begin(), stored_.end());

    // The size test matters for stored entries: one that was cut short has an empty span here but
    // still claims its full size.
    if (data && (data->size() != info_.size || Crc32(*data) != info_.crc))
        data.reset();
    return data;
}

bool ZipPackage::OpenFromMemory(ByteSpan bytes)
{
    // Cleared before the search, so a failed open leaves no parts, and pointers from an earlier
    // FindPart end here.
    parts_.clear();
    const auto directory = DirectoryFinder(bytes).Find();
    if (!directory)
        return false;
    for (const ZipCentralHeader& central : *directory)
        ReadEntry(bytes, central);
    return true;
}

void ZipPackage::ReadEntry(ByteSpan archive, const ZipCentralHeader& central)
{
    const auto local = RecordAt<ZipLocalHeader>(archive, central.localHeaderOffset);
    if (!local || local->signature != ZipSignature::kLocalHeader)
        return;

    ByteReader in(archive);
    in.Seek(std::uint64_t{central.localHeaderOffset} + sizeof(*local));
    if (in.Remaining() < std::size_t{local->info.nameLength} + local->info.extraLength)
        return;
    const ByteSpan name = in.Take(local->info.nameLength);
    in.Skip(local->info.extraLength);

    ZipEntryInfo info = central.info;
    // The local checksum replaces the central one only if the local header has it filled in and
    // both headers agree on the size.
    if (!local->info.flags.Has(ZipFlag::kDataDescriptor) && local->info.size == info.size)
        info.crc = local->info.crc;

    // An entry that is cut short stays, and fails when it is read: it must not pass for a part that is absent.
    const std::uint32_t storedSize = info.method == ZipMethod::kStored ? info.size : info.compressedSize;
    const ByteSpan stored = storedSize <= in.Remaining() ? in.Take(storedSize) : ByteSpan();
    // Of several entries with one name, the first in the directory wins. The key is a view into
    // the archive too.
    parts_.try_emplace(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()), info, stored);
}

const Part* ZipPackage::FindPart(std::u16string_view name) const
{
    SkipPrefix(name, u"/");
    const auto found = parts_.find(ToUtf8(name));
    return found == parts_.end() ? nullptr : &found->second;
}

} // namespace zk
