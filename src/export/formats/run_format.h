// The look of a run or of a style's characters, reduced to what `w:rPr` can say.
#pragma once

#include "core/stream/format_records.h"
#include "core/values/color.h"
#include "export/fonts/font_list.h"

#include <cstdint>

namespace zk::exp {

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

    /// This format under a character style that sets the properties of `mask`. Where the style switches bold, italic
    /// or strike-out on, it turns this format's round, as a reader applies a character style to a run.
    RunFormat With(const RunFormat& style, Flags<HostRunProperty> mask) const;
};

RunFormat MakeRunFormat(const HostFont& font, FontIndex index, std::int16_t baselineOffset, Color color,
                        Color background);

/// The half-points of a font's height.
int FontSize(std::int16_t height);

} // namespace zk::exp
