// Whole files in and out. Where one cannot be read or written, `error` holds the system's own reason.
#pragma once

#include "global_block.h"

#include <filesystem>
#include <optional>
#include <system_error>

std::optional<GlobalBlock> ReadWholeFile(const std::filesystem::path& path, std::error_code& error);

/// Writes all the bytes, or leaves what was at the path as it was. A file that is replaced keeps its permissions, and
/// one that the user may not write is refused, as when it is copied over. Where the file that is to replace an old one
/// cannot be made beside it, `folder` is given the folder.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const char> bytes, std::error_code& error,
                    std::filesystem::path* folder = nullptr);
