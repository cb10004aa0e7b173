// A decimal number as it stands in front of a unit, kept exact so that it scales the same on every processor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

struct Decimal {
    std::u16string_view wholeDigits;
    std::u16string_view fractionDigits;
    bool hasPoint = false;

    /// Removes digits, a point and more digits from the front of the text; any of them may be missing.
    static Decimal Take(std::u16string_view& text);

    /// Whether it has a digit, and one after the point if it has that.
    bool IsWellFormed() const { return hasPoint ? !fractionDigits.empty() : !wholeDigits.empty(); }

    enum class Rounding { kDown, kNearest };

    /// The number times a factor of 1 to 1,000,000; nothing when 64 bits cannot hold that.
    std::optional<std::int64_t> Times(std::int32_t factor, Rounding rounding) const;
};

} // namespace zk
