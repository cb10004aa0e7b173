// Reads a ZIP archive that lies in memory.
#pragma once

#include "package/zip/zip_records.h"
#include "platform/bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace zk {

/// One entry of an archive, decoded on demand.
class Part {
public:
    Part(const ZipEntryInfo& info, ByteSpan stored) : info_(info), stored_(stored) {}

    /// The most that decoding it can take, whatever it claims.
    std::uint64_t LargestSize() const;

    /// The decoded bytes; nothing when the method is not supported, or the data does not match its size or checksum.
    std::optional<ByteBlock> GetData() const;

private:
    ZipEntryInfo info_;
    ByteSpan stored_;
};

class ZipPackage {
public:
    /// False when the bytes are no archive. They are not copied and must outlive this object. An entry without a sound
    /// local header is left out.
    bool OpenFromMemory(ByteSpan bytes);

    /// The entry of exactly this name, less one leading "/"; null when there is none.
    const Part* FindPart(std::u16string_view name) const;

    /// By their UTF-8 names.
    const std::map<std::string_view, Part>& Parts() const { return parts_; }

private:
    void ReadEntry(ByteSpan archive, const ZipCentralHeader& central);

    std::map<std::string_view, Part> parts_;
};

} // namespace zk
