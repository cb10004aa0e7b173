// Builds a ZIP archive in memory.
#pragma once

#include "core/byte_sink.h"
#include "core/global_mem.h"
#include "package/zip/compression.h"
#include "package/zip/zip_records.h"
#include "platform/bytes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zk {

/// A saved archive. The system may give the block more room than was asked for, so the archive's own size goes with it.
struct SavedArchive {
    GlobalMem block;
    std::uint32_t size = 0;
};

/// What a plain archive cannot hold (over 65535 entries, 4 GiB) raises ErrWrite.
class ZipWriter {
public:
    /// Deflates the bytes into a new entry. Raises ErrWrite for a name that is empty or taken.
    void AddPart(std::u16string_view name, ByteSpan bytes) { AddPart(name, {}, bytes); }

    /// The same for the bytes of `head` followed by those of `body`. Parts whose bodies are alike share one deflated
    /// copy: a picture shown a thousand times is deflated once, even where each use has a head of its own.
    void AddPart(std::u16string_view name, ByteSpan head, ByteSpan body);

    /// The same for the bytes that `write` gives to its sink.
    void AddPartFrom(std::u16string_view name, const std::function<void(const ByteSink&)>& write);

    /// The exact size of the archive that WriteArchive writes; 0 for an archive without entries.
    std::uint32_t ComputeArchiveSize() const;

    /// Writes the archive, with its entries in the order of their names, at the start of `destination`, which holds
    /// at least ComputeArchiveSize() bytes.
    void WriteArchive(std::span<std::uint8_t> destination) const;

    /// The archive in a byte block of its size.
    ByteBlock WriteArchive() const;

    /// The archive written straight into one block of global memory, the only copy of it that is ever made; no block
    /// for an archive without entries. Raises the allocation failure.
    SavedArchive SaveToGlobal() const;

private:
    using Deflated = std::shared_ptr<const ByteBlock>;

    struct Entry {
        ZipEntryInfo info;
        ByteBlock lead; ///< The head of the part, stored in blocks of the stream that `deflated` ends.
        Deflated deflated;
    };

    struct DeflatedBody {
        std::uint32_t size = 0;
        Deflated bytes;
    };

    std::string NewEntryName(std::u16string_view name) const;
    Deflated DeflateOnce(ByteSpan body, std::uint32_t checksum);

    Compressor compressor_;
    std::map<std::string, Entry> entries_;
    std::map<std::uint32_t, DeflatedBody> byChecksum_; ///< The bodies that AddPart deflated, by their checksum.
};

} // namespace zk
