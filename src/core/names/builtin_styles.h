// The host's numbers for the styles that every word processor has built in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

inline constexpr std::uint16_t kBuiltinNormal = 0;
inline constexpr std::uint16_t kBuiltinDefaultParagraphFont = 65;

/// By the exact style id.
std::optional<std::uint16_t> LookupBuiltinStyle(std::u16string_view id);

} // namespace zk
