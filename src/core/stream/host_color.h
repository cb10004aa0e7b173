// Colours as the host's records store them: 0x00BBGGRR, or one of a few special values.
#pragma once

#include <cstdint>

namespace zk {

/// The automatic colour of text and borders; as the page colour, the window colour.
inline constexpr std::uint32_t kHostAutoColor = 0x40000000;

/// No background and no shading.
inline constexpr std::uint32_t kHostNoColor = 0x50000000;

inline constexpr std::uint32_t kUnsetPageColor = 0x80000000;

} // namespace zk
