// Whole files in and out.
#pragma once

#include "global_block.h"

#include <filesystem>
#include <optional>

std::optional<GlobalBlock> ReadWholeFile(const std::filesystem::path& path);

/// Writes all the bytes, or leaves what was at the path as it was.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const char> bytes);
