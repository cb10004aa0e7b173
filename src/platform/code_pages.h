// The system's knowledge of 8-bit encodings and of letter case. Code pages have their Windows numbers; 0 is the
// system's own.
#pragma once

#include "platform/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk::platform {

bool HasCodePage(std::uint32_t codePage);

/// The number of the system's own code page.
std::uint32_t AnsiCodePage();

/// Nothing when the code page is unknown.
std::optional<std::u16string> DecodeText(ByteSpan bytes, std::uint32_t codePage);

/// Nothing when the code page is unknown. A character that it lacks becomes a similar one, or "?".
std::optional<ByteBlock> EncodeText(std::u16string_view text, std::uint32_t codePage);

char16_t UpperCase(char16_t unit);

} // namespace zk::platform
