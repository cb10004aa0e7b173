/*
 * Builds the style text of a VML shape as a chain of `name:value;` pairs. Sizes and positions come
 * in twips and are written in points, while wrap distances are written in EMU. Each pair ends in a
 * semicolon, so a caller can append more to a finished style, as with AppendPositionReference.
 */
#include "drawing/export/vml_style.h"

#include "core/values/units.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zk::exp {
namespace {

void AppendProperty(std::string& style, std::string_view name, std::string_view value)
{
    style.append(name).append(":").append(value).append(";");
}

// The masked bits must equal one flag exactly; anything else, no alignment included, gives left.
// BuildShapeStyle therefore tests the flags before it asks.
std::string_view AlignmentName(ObjectFlags flags)
{
    const ObjectFlags alignment = flags & kObjectAlignment;
    if (alignment == ObjectFlag::kAlignRight)
        return "right";
    return alignment == ObjectFlag::kAlignCenter ? "center" : "left";
}

/// VML's default is 0 above and below, but not at the sides.
void AppendWrapDistances(std::string& style, const WrapDistances& distances)
{
    // Negative distances become 0. With top 0, right 180, bottom 0 and left -5, only right
    // (114300) and left (0) are written.
    const auto append = [&style](std::string_view name, std::int16_t twips) {
        AppendProperty(style, name, std::to_string(std::max<std::int64_t>(TwipsToEmu(twips), 0)));
    };
    if (distances.top > 0)
        append("mso-wrap-distance-top", distances.top);
    append("mso-wrap-distance-right", distances.right);
    if (distances.bottom > 0)
        append("mso-wrap-distance-bottom", distances.bottom);
    append("mso-wrap-distance-left", distances.left);
}

} // namespace

std::string FormatPoints(std::int64_t twips)
{
    constexpr int kSignificantDigits = 6;
    std::array<char, 32> digits;
    // Divided as floating point to keep fractions: 30 twips give 1.5pt, 1440 give 72pt. Unlike
    // printf, to_chars ignores the locale, so the separator is always a point.
    const double points = static_cast<double>(twips) / kTwipsPerPoint;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), points, std::chars_format::general,
                                      kSignificantDigits);
    return std::string(digits.data(), result.ptr) + "pt";
}

std::string BuildShapeStyle(const ExportObject& object, Pair size, Pair position, std::int64_t zIndex)
{
    std::string style;
    AppendProperty(style, "width", FormatPoints(size.x));
    AppendProperty(style, "height", FormatPoints(size.y));
    // An inline object has only a size; its position and zIndex arguments are ignored.
    if (!object.IsAnchored())
        return style;

    AppendProperty(style, "position", "absolute");
    AppendProperty(style, "margin-left", FormatPoints(position.x));
    AppendProperty(style, "margin-top", FormatPoints(position.y));
    AppendProperty(style, "z-index", std::to_string(zIndex));
    if (object.header.flags.Has(kObjectAlignment))
        AppendProperty(style, "mso-position-horizontal", AlignmentName(object.header.flags));
    AppendWrapDistances(style, object.header.distances);
    // Objects of source kAnchored get no reference here. Those of kPage are measured from the
    // margin horizontally, the rest from the page; vertically it is the page for both.
    if (object.source != ObjectSource::kAnchored)
        AppendPositionReference(style, object.source == ObjectSource::kPage ? "margin" : "page", "page");
    return style;
}

void AppendPositionReference(std::string& style, std::string_view horizontal, std::string_view vertical)
{
    AppendProperty(style, "mso-position-horizontal-relative", horizontal);
    AppendProperty(style, "mso-position-vertical-relative", vertical);
}

} // namespace zk::exp
