// How a font's charset, a code page and the code-page bits of a font signature belong together.
#pragma once

#include <cstdint>
#include <optional>

namespace zk {

using CodePage = std::uint32_t;

inline constexpr CodePage kSystemCodePage = 0; ///< Whatever the system uses for 8-bit text.
inline constexpr CodePage kSymbolCodePage = 42;
inline constexpr CodePage kUtf16CodePage = 1200;
inline constexpr CodePage kWesternCodePage = 1252;

/// The charset byte of a font. A document may hold values that have no name here.
enum class Charset : std::uint8_t {
    kAnsi = 0,
    kDefault = 1,
    kSymbol = 2,
    kMac = 77,
    kShiftJis = 128,
    kHangul = 129,
    kJohab = 130,
    kGb2312 = 134,
    kBig5 = 136,
    kGreek = 161,
    kTurkish = 162,
    kVietnamese = 163,
    kHebrew = 177,
    kArabic = 178,
    kBaltic = 186,
    kRussian = 204,
    kThai = 222,
    kEastEurope = 238,
    kOem = 255,
};

inline constexpr std::uint32_t kWesternCsb = 0x1;
inline constexpr std::uint32_t kSymbolCsb = 0x80000000;

struct CharsetEntry {
    CodePage codePage = kSystemCodePage;
    std::uint32_t csb = 0; ///< Its code-page bit in a font signature.
    Charset charset = Charset::kDefault;
};

std::optional<CharsetEntry> CharsetEntryFromCharset(Charset charset);

/// The entry of the lowest known bit that is set.
std::optional<CharsetEntry> CharsetEntryFromCsb(std::uint32_t bits);

/// `kSystemCodePage` for the default charset and for unknown ones.
CodePage CodePageFromCharset(Charset charset);

/// 0 for the symbol code page and for unknown ones.
std::uint32_t CsbFromCodePage(CodePage codePage);

/// The bits of all code pages that the system can convert, without the symbol bit.
std::uint32_t InstalledCsbMask();

/// Hebrew or Arabic for a character that is written from right to left.
std::optional<Charset> RightToLeftCharset(char16_t unit);

} // namespace zk
