// Dates and times as the W3CDTF profile of ISO 8601 writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zk {

struct W3cDateTime {
    /// What it was read from, up to the end of the zone; it is written back as it is, and so keeps its precision.
    std::u16string text;

    // The instant in UTC.
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A year from 1601 on, a month, a date, or a date with a time and its zone.
std::optional<W3cDateTime> ParseW3cDateTime(std::u16string_view text);

/// The same, but a time without a zone counts as UTC.
std::optional<W3cDateTime> ParseW3cDateTimeDefaultUtc(std::u16string_view text);

inline const std::u16string& FormatW3cDateTime(const W3cDateTime& value)
{
    return value.text;
}

/// "2012-02-29T08:15:00" in UTC, whatever the precision.
std::u16string FormatW3cDateTimeNoZone(const W3cDateTime& value);

} // namespace zk
