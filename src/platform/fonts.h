// What the system knows about its installed fonts.
#pragma once

#include "platform/bytes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zk::platform {

/// The font that is asked for, in the terms of the host's font records. Only 31 units of the face count.
struct FontRequest {
    std::u16string_view face;
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charset = 0;
    std::uint8_t outputPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    /// The host's device context, for whose device the font is chosen; null for the screen.
    void* device = nullptr;
};

/// The Unicode ranges and the code pages that a font covers, one bit for each.
struct FontSignature {
    std::array<std::uint32_t, 4> unicodeSubsets{};
    std::array<std::uint32_t, 2> codePages{};

    bool operator==(const FontSignature&) const = default;
};

struct FontMetrics {
    std::uint8_t charset = 0;
    std::uint8_t family = 0; ///< In the high four bits, as in a pitch-and-family byte.
    bool variablePitch = true;
};

/// The font that the system chose. It may be a substitute: compare `face` with the one asked for.
struct FontFacts {
    std::u16string face;
    FontSignature signature;
    std::uint8_t deviceCharset = 0;
    std::optional<FontMetrics> metrics;
    std::array<std::uint8_t, 10> panose{}; ///< All zero when the font has no such number.
    ByteBlock nameTable;                   ///< The bytes of its TrueType 'name' table, unchecked; empty without one.
};

class FontProvider {
public:
    virtual ~FontProvider() = default;

    /// Nothing when no font can be had. A request may read a font file, so callers remember the answers.
    virtual std::optional<FontFacts> Select(const FontRequest& request) const = 0;

    /// The language id by which the user would know a font's name; 0 when there is none.
    virtual std::uint16_t UserLanguage() const = 0;
};

/// The fonts that conversions see.
const FontProvider& Fonts();

/// The installed fonts.
const FontProvider& SystemFonts();

/// Puts other fonts in the place of the installed ones, so that a test's result does not depend on the machine.
void UseFonts(const FontProvider& provider);

} // namespace zk::platform
