// The look of a run or of a style's characters, reduced to what `w:rPr` can say.
#pragma once

#include "core/stream/format_records.h"
#include "core/values/color.h"
#include "export/fonts/font_list.h"

#include <cstdint>

namespace zk::exp {

/// What a character style does to bold, italic or strike-out, as a reader of the styles part takes it: each "on" turns
/// the property round, "off" switches it off, and a style's own setting comes after its base's.
enum class Switch : std::uint8_t {
    kNone,
    kTurn,
    kOn, ///< Off, then turned round.
    kOff,
};

/// `first`, then `second`.
Switch Then(Switch first, Switch second);

/// The property after the switch.
bool Switched(Switch switch_, bool on);

/// What a character style, with or without its bases, does to the properties that switch on and off.
struct RunSwitches {
    Switch bold = Switch::kNone;
    Switch italic = Switch::kNone;
    Switch strikeOut = Switch::kNone;
};

struct RunFormat {
    FontIndex font = 0;
    bool rightToLeft = false;
    int size = 0; ///< Half-points.
    int weight = 0;
    bool italic = false;
    bool strikeOut = false;
    Flags<HostUnderline> underline;
    int position = 0; ///< Half-points above the baseline.
    Color color = 0;
    Color background = 0;

    /// This format under a character style that sets the properties of `mask` and switches bold, italic and
    /// strike-out as `switches` say, as a reader applies a character style to a run.
    RunFormat With(const RunFormat& style, Flags<HostRunProperty> mask, const RunSwitches& switches) const;
};

RunFormat MakeRunFormat(const HostFont& font, FontIndex index, std::int16_t baselineOffset, Color color,
                        Color background);

/// The half-points of a font's height.
int FontSize(std::int16_t height);

} // namespace zk::exp
