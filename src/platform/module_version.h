// The library's own file version, by which it marks and recognises the documents that it writes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zk::platform {

/// Major, minor, build and revision.
using ModuleVersion = std::array<std::uint32_t, 4>;

std::optional<ModuleVersion> ReadModuleVersion() noexcept;

} // namespace zk::platform
