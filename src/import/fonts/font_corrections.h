// What is known about fonts better than documents tend to say it.
#pragma once

#include "core/text/charsets.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

struct FontEntry;

// The parts of a font's pitch-and-family byte.
inline constexpr std::uint8_t kPitchBits = 0x03;
inline constexpr std::uint8_t kFixedPitch = 1;
inline constexpr std::uint8_t kVariablePitch = 2;
inline constexpr std::uint8_t kRomanFamily = 0x10;
inline constexpr std::uint8_t kSwissFamily = 0x20;
inline constexpr std::uint8_t kModernFamily = 0x30;
inline constexpr std::uint8_t kScriptFamily = 0x40;
inline constexpr std::uint8_t kDecorativeFamily = 0x50;

/// The old charset byte of Japanese fonts on the Macintosh.
inline constexpr auto kMacJapaneseCharset = static_cast<Charset>(78);

/// Replaces a charset that the host does not know, and corrects the charset, pitch or name of some well-known faces.
void NormalizeFontRecord(FontEntry& entry);

/// By a registered name, in any case and with or without its punctuation. Nothing for the Western ones.
std::optional<Charset> CharsetNameToCharset(std::u16string_view name);

} // namespace zk
