// The files that a host has opened for a conversion.
#pragma once

#include "platform/bytes.h"
#include "qz/filter.h"

#include <optional>

namespace zk::platform {

std::optional<std::uint64_t> FileSize(QZ_File file) noexcept;
std::optional<std::uint64_t> FilePosition(QZ_File file) noexcept;

/// Reads at the file's position and returns the count, which may be short; 0 at the end or on failure.
std::size_t ReadSome(QZ_File file, std::span<std::uint8_t> buffer) noexcept;

/// Writes at the file's position and returns the count, which may be short; 0 on failure.
std::size_t WriteSome(QZ_File file, ByteSpan bytes) noexcept;

/// Cuts the file off at its position. A pipe or a device has nothing to cut, which counts as done.
bool TruncateAtPosition(QZ_File file) noexcept;

} // namespace zk::platform
