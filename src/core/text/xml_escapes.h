// The "_xHHHH_" convention for characters that XML cannot carry, and entity names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zk {

enum class LineBreaks { kKeep, kEscape };

/// Escapes what XML cannot carry and what would be taken for an escape. A NUL ends the text and a surrogate without
/// its partner is dropped. `lineBreaks` decides about tabs and line feeds.
[[nodiscard]] std::u16string EscapeXmlName(std::u16string_view text, LineBreaks lineBreaks = LineBreaks::kKeep);

/// Resolves the escapes, but for those of code units below `lowest`, which stay as they are written.
[[nodiscard]] std::u16string UnescapeXmlName(std::u16string_view text, char16_t lowest = 0);

/// The character for what stands between "&" and ";": amp, apos, gt, lt, nbsp, quot, or "#" and a decimal number.
/// A number outside 32 to 0xFFFF gives "X".
std::optional<char16_t> DecodeEntity(std::u16string_view name);

} // namespace zk
