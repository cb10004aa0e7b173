// The terms in which a drawing object's position, size and wrapping are given, whether by DrawingML or by VML.
#pragma once

#include <cstdint>
#include <optional>

namespace zk {

/// A rectangle, or one length for each side of one.
struct Box {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    /// These saturate, as all arithmetic on a box does.
    std::int32_t Width() const;
    std::int32_t Height() const;
    void MoveBy(std::int64_t dx, std::int64_t dy);

    friend bool operator==(const Box&, const Box&) = default;
};

enum class HorizontalReference : std::uint8_t {
    kMargin,
    kPage,
    kColumn,
    kCharacter,
    kLeftMargin,
    kRightMargin,
    kOutsideMargin,
    kInsideMargin,
};

enum class VerticalReference : std::uint8_t {
    kMargin,
    kPage,
    kParagraph,
    kLine,
    kTopMargin,
    kBottomMargin,
    kInsideMargin,
    kOutsideMargin,
};

/// Along either axis.
enum class ShapeAlignment : std::uint8_t {
    kAbsolute, ///< The object's box gives the offset.
    kStart,    ///< Left or top.
    kCenter,
    kEnd, ///< Right or bottom.
    kInside,
    kOutside,
};

template <class Reference>
struct AxisPosition {
    std::optional<Reference> reference;
    std::optional<ShapeAlignment> alignment; ///< Without one, the percentage gives the position.
    std::optional<std::int32_t> percentage;  ///< Thousandths of a percent of the reference area.
};

/// What a relative width or height is a share of.
enum class SizeReference : std::uint8_t {
    kMargin,
    kPage,
    kStartMargin, ///< Left or top.
    kEndMargin,   ///< Right or bottom.
    kInsideMargin,
    kOutsideMargin,
};

struct RelativeSize {
    SizeReference reference = SizeReference::kPage;
    std::optional<std::int32_t> percentage; ///< Thousandths of a percent; without one the size is not relative.
};

enum class WrapType : std::uint8_t {
    kTopAndBottom = 1,
    kSquare,
    kNone, ///< In front of or behind the text.
    kTight,
    kThrough,
};

} // namespace zk
