// The rules that a stored attribute's value must pass, and the attribute tables that many elements share.
#pragma once

#include "contentcontrols/properties/copier.h"
#include "core/values/border_style.h"
#include "core/values/on_off.h"
#include "package/xml/names.h"

namespace zk::rule {

using Value = std::optional<std::u16string_view>;

inline constexpr bool kRequired = true;

inline Value KeepIf(bool passes, std::u16string_view value)
{
    return passes ? Value(value) : std::nullopt;
}

inline Value Present(std::u16string_view value)
{
    return value;
}

inline Value NonEmpty(std::u16string_view value)
{
    return KeepIf(!value.empty(), value);
}

template <const auto& vocabulary>
Value Listed(std::u16string_view value)
{
    return KeepIf(vocabulary.Contains(value), value);
}

inline Value Boolean(std::u16string_view value)
{
    return KeepIf(IsOnOffValue(value), value);
}

/// As Boolean, with "on" and "off" written as "true" and "false".
inline Value OnOff(std::u16string_view value)
{
    return NormalizeOnOffWord(value);
}

/// Any border style but the art borders.
inline Value LineStyle(std::u16string_view value)
{
    const std::optional<BorderStyle> style = ParseBorderStyle(value);
    return KeepIf(style == BorderStyle::kNil || style == BorderStyle::kNone || (style && IsLineBorderStyle(*style)),
                  value);
}

template <ValueRule kRule>
inline constexpr AttributeCopier kVal[] = {{w::val, kRule, kRequired}};

template <ValueRule kRule>
inline constexpr AttributeCopier kOptionalVal[] = {{w::val, kRule}};

constexpr ElementCopier Element(NameToken name, std::span<const AttributeCopier> attributes = {})
{
    return {.name = name, .attributes = attributes};
}

} // namespace zk::rule
