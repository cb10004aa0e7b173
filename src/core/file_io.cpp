/*
 * Repeats partial reads and writes until the whole span is done; an empty span leaves the file
 * untouched.
 */
#include "core/file_io.h"

#include "platform/files.h"

namespace zk {

void ReadFileExact(QZ_File file, std::span<std::uint8_t> buffer, ErrorCode code)
{
    while (!buffer.empty()) {
        const std::size_t count = platform::ReadSome(file, buffer);
        // Without this check a file that ends early would keep the loop running forever.
        Require(count > 0, code);
        buffer = buffer.subspan(count);
    }
}

void WriteFileExact(QZ_File file, ByteSpan bytes, ErrorCode code)
{
    while (!bytes.empty()) {
        const std::size_t count = platform::WriteSome(file, bytes);
        Require(count > 0, code);
        bytes = bytes.subspan(count);
    }
}

} // namespace zk
