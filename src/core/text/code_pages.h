// Conversion between 8-bit text and UTF-16, and the mapping of characters into the area of symbol fonts.
#pragma once

#include "core/text/charsets.h"
#include "platform/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// Whether the system can convert this code page.
bool IsValidCodePage(CodePage codePage);

/// All the bytes as text, zeros included; nothing when the system does not know the code page.
/// The symbol code page reads as Windows-1252.
std::optional<std::u16string> CodePageToText(ByteSpan bytes, CodePage codePage);

/// The text in that code page, or in the system's when that one is unknown; "?" stands for what it lacks.
ByteBlock TextToCodePage(std::u16string_view text, CodePage codePage);

char16_t Cp1252ToUtf16(std::uint8_t byte);
std::u16string Cp1252ToUtf16(ByteSpan bytes);

/// The character's byte in the symbol area, in Windows-1252 or else in `codePage`; 0 when it has none.
std::uint8_t ToCp1252(char16_t unit, CodePage codePage);

/// Whether it is one of the private characters by which symbol fonts know their glyphs.
constexpr bool IsSymbolAreaChar(char16_t unit)
{
    return unit >= u'\uF020' && unit <= u'\uF0FF';
}

/// The character as a symbol font knows it, U+F020 to U+F0FF; control characters stay.
char16_t ToSymbolAreaChar(char16_t unit, CodePage codePage = kWesternCodePage);

} // namespace zk
