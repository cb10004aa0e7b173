// One level of a numbering definition, made from the label of a paragraph or a style.
#pragma once

#include "core/stream/list_kinds.h"
#include "core/stream/string_list.h"
#include "export/fonts/font_list.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

namespace zk::exp {

/// A paragraph or paragraph style with a label, and the look of its first characters. All that it refers to lasts as
/// long as the call only.
struct NumberingRequest {
    const HostParagraphFormat& paragraph;
    const StringList& strings; ///< Those that the label's ids refer to.
    const HostFont& font;
    FontIndex fontIndex = 0;
    Color color = kNoColor;
    Color background = kNoColor;
};

/// What is written of a label's appearance. Paragraphs share a level when their looks are equal.
struct LevelLook {
    std::size_t level = 0;
    HostListKind kind = HostListKind::kDecimal;
    HostListSuffix suffix = HostListSuffix::kTab;
    int size = 0; ///< Half-points.
    bool bold = false;
    Color color = kNoColor;
    Color background = kNoColor;

    // Of a bullet only.
    char16_t bullet = 0;
    FontIndex bulletFont = 0;

    // Of a number only. The texts are ids in the pool of level texts.
    std::uint32_t prefix = 0;
    std::uint32_t suffixText = 0;
    bool italic = false;
    bool strikeOut = false;
    std::uint8_t underline = 0; ///< The bits of HostUnderline.

    /// The left and the first-line indent where a tab follows the label, which then decide where the text begins.
    std::array<int, 2> tabIndents{};

    auto operator<=>(const LevelLook&) const = default;
};

struct NumberingLevel {
    LevelLook look;
    bool defined = false; ///< A paragraph or a style has it; the others only fill their definition up.
    bool restart = false;
    bool outline = false;
    std::uint32_t start = 1;
    std::uint32_t style = 0; ///< The 1-based number of the style that it was made for.
    FontIndex font = 0;
    int leftIndent = 0;
    int firstLineIndent = 0;

    bool IsBullet() const { return look.kind == HostListKind::kBullet; }
};

using NumberingLevels = std::array<NumberingLevel, kListLevelCount>;

/// The 0-based level that a label asks for, at most the deepest one.
std::size_t LevelOf(const HostListAttributes& label);

/// Nothing when the label is none that can be written. Enters its bullet font, and its texts into `levelTexts`.
std::optional<NumberingLevel> MakeNumberingLevel(const NumberingRequest& request, FontList& fonts,
                                                 StringList& levelTexts);

// What a definition has at the levels that nothing uses.
NumberingLevels InitBulletLevels();
NumberingLevels InitNumberedLevels(StringList& levelTexts);

} // namespace zk::exp
