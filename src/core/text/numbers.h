// Whole numbers as text and back, the same in every locale. A number that its type cannot hold does not parse.
#pragma once

#include "platform/bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// Decimal digits, at least one, and nothing else.
std::optional<std::uint64_t> ParseDigits(std::u16string_view text);

/// An optional "+" or "-", decimal digits, and nothing else (no blanks).
std::optional<std::int64_t> ParseInt64(std::u16string_view text);
std::optional<std::int32_t> ParseInt32(std::u16string_view text);
std::optional<std::uint32_t> ParseUInt32(std::u16string_view text);
std::optional<std::int8_t> ParseInt8(std::u16string_view text);

/// An optional "+", decimal digits, and nothing else.
std::optional<std::uint32_t> ParseUnsigned(std::u16string_view text);

/// The lenient reading: blanks and tabs, a sign, then as many digits as there are. It saturates, and is 0 for no
/// number.
std::int32_t ParseLeadingInt(std::u16string_view text);

/// The same without a signed range; a negative number comes as its two's complement.
std::uint32_t ParseLeadingUnsigned(std::u16string_view text);

/// The first `count` (1 to 8) characters as hexadecimal digits; what follows them is ignored.
std::optional<std::uint32_t> ParseHexDigits(std::u16string_view text, std::size_t count);

/// The first `count` (1 to 32) characters, each "0" or "1", the first being the most significant bit.
std::optional<std::uint32_t> ParseBinaryFlags(std::u16string_view text, std::size_t count);

/// Decimal, filled up with zeros to `minDigits`.
void AppendInt(std::u16string& out, std::int64_t value, std::size_t minDigits = 1);
std::u16string FormatInt(std::int64_t value, std::size_t minDigits = 1);

/// Hexadecimal in capitals, filled up with zeros to `minDigits`.
void AppendHex(std::u16string& out, std::uint32_t value, std::size_t minDigits);
std::u16string FormatHex(std::uint32_t value, std::size_t minDigits);

/// Two hexadecimal capitals for each byte, as a font's panose number is written.
std::u16string FormatHexBytes(ByteSpan bytes);

} // namespace zk
