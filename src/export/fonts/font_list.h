// Every font that the document names, once, whatever the spellings of its name.
#pragma once

#include "core/stream/format_records.h"
#include "core/text/charsets.h"
#include "platform/fonts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk::exp {

/// Counts the fonts of the list from 1; 0 is no font.
using FontIndex = std::uint32_t;

/// The two halves of a pitch-and-family byte.
inline constexpr std::uint8_t kPitchBits = 0x03;
inline constexpr std::uint8_t kFamilyBits = 0xF0;

inline constexpr std::uint8_t kFixedPitch = 0x01;
inline constexpr std::uint8_t kVariablePitch = 0x02;

struct ExportFont {
    std::u16string name;
    std::u16string alternativeName; ///< The East Asian name beside a western one, or the reverse; may be empty.
    Charset charset = Charset::kAnsi;
    std::uint8_t pitchAndFamily = 0;
    platform::FontSignature signature;
    std::array<std::uint8_t, 10> panose{};

    /// Takes over the pitch and the family, each unless it has one.
    void CompletePitchAndFamily(std::uint8_t other);
};

class FontList {
public:
    /// Starts with the three default fonts. `device` is the host's device context, or null.
    explicit FontList(void* device);

    /// Enters the font unless it is known. Its pitch and family complete those of the entry. 0 without a face name.
    FontIndex AddFont(const HostFont& font);

    FontIndex AddFontByName(std::u16string_view name, std::uint8_t pitchAndFamily = 0,
                            Charset charset = Charset::kAnsi);

    /// 0 for a name that is not known in any letter case.
    FontIndex FindFont(std::u16string_view name) const;

    /// Null for 0. The entry stays in place until the next font is added.
    const ExportFont* At(FontIndex index) const { return index == 0 ? nullptr : &fonts_[index - 1]; }

    std::span<const ExportFont> Fonts() const { return fonts_; }
    FontIndex SymbolFont() const { return symbolFont_; }

private:
    friend class FontResolver;

    void AddFontAlias(std::u16string_view name, FontIndex index);

    void* device_;
    std::vector<ExportFont> fonts_;
    std::unordered_map<std::u16string, FontIndex> aliases_; ///< By name in small letters.
    FontIndex symbolFont_ = 0;
};

} // namespace zk::exp
