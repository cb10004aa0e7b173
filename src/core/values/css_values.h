// Parsers for the lengths and fractions of VML and its CSS styles.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

/// The unit of a length; as an argument, what a number without one means.
enum class CssUnit {
    kNone,   ///< It is no length: 0.
    kNumber, ///< The number itself, rounded; a unit in the text is ignored too.
    kEmu,
    kPercent, ///< "em" and "ex" are read as this as well.
    kCentimetre,
    kMillimetre,
    kInch,
    kPica,
    kPoint,
    kPixel,
};

/// In twips, saturated; a percentage is taken of `percentBase`. 0 for a text that is no length.
std::int32_t ParseCssLength(std::u16string_view text, std::int32_t dpi, std::int32_t percentBase, CssUnit bareUnit);

/// A fraction from 0 to 1, written as ".5" or as "32768f", in 16.16 form.
std::optional<std::int32_t> ParseVmlFixed(std::u16string_view text);

} // namespace zk
