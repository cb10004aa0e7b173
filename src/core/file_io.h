// Whole reads and writes on the host's files.
#pragma once

#include "core/errors.h"
#include "platform/bytes.h"
#include "qz/filter.h"

namespace zk {

/// Fills the buffer from the file's position on, or raises `code`.
void ReadFileExact(QZ_File file, std::span<std::uint8_t> buffer, ErrorCode code);

/// Writes all the bytes at the file's position, or raises `code`.
void WriteFileExact(QZ_File file, ByteSpan bytes, ErrorCode code);

} // namespace zk
