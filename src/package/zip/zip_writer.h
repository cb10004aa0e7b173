// Builds a ZIP archive in memory.
#pragma once

#include "core/byte_sink.h"
#include "package/zip/compression.h"
#include "package/zip/zip_records.h"
#include "platform/bytes.h"

#include <map>
#include <string>
#include <string_view>

namespace zk {

/// What a plain archive cannot hold (over 65535 entries, 4 GiB) raises ErrWrite.
class ZipWriter {
public:
    /// Deflates the bytes into a new entry. Raises ErrWrite for a name that is empty or taken.
    void AddPart(std::u16string_view name, ByteSpan bytes);

    /// The same for the bytes that `write` gives to its sink.
    void AddPartFrom(std::u16string_view name, const std::function<void(const ByteSink&)>& write);

    /// The archive, with its entries in the order of their names.
    ByteBlock WriteArchive() const;

private:
    struct Entry {
        ZipEntryInfo info;
        ByteBlock stored;
    };

    std::string NewEntryName(std::u16string_view name) const;
    std::size_t ComputeArchiveSize() const;

    Compressor compressor_;
    std::map<std::string, Entry> entries_;
    std::map<std::uint32_t, const Entry*> byChecksum_; ///< Of those that AddPart made.
};

} // namespace zk
