/*
 * Reads a W3CDTF text into its UTC date and time, and formats such a value without a zone. One
 * reader moves through the text from the date to the time and its zone. A mismatch sets a flag
 * that stays set, and reading goes on with numbers forced into range, so the steps need no error
 * paths of their own. The flag is looked at once, after the arithmetic.
 */
#include "core/values/date_time.h"

#include "core/text/ascii.h"
#include "core/text/numbers.h"

#include <chrono>

namespace zk {
namespace {

namespace chrono = std::chrono;

/// The host counts its times from the start of this year.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 9999;

/// Reads the fields of a text from left to right, and remembers whether any was wrong.
class FieldReader {
public:
    explicit FieldReader(std::u16string_view text) : rest_(text) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return rest_.empty(); }
    std::size_t Remaining() const { return rest_.size(); }

    bool Skip(std::u16string_view mark) { return SkipPrefix(rest_, mark); }
    void Expect(bool condition) { failed_ = failed_ || !condition; }
    void SkipDigits() { Expect(!TakeDigits(rest_).empty()); }

    /// The mark, then a number of exactly `width` digits.
    int Field(std::u16string_view mark, int min, int max, std::size_t width = 2)
    {
        Expect(Skip(mark));
        const std::u16string_view digits = TakeDigits(rest_);
        const int value = ParseLeadingInt(digits);
        // The whole run of digits was taken, so "003" fails as a month instead of leaving a digit
        // behind. The clamped result keeps the calendar arithmetic defined after a failure.
        Expect(digits.size() == width && value >= min && value <= max);
        return std::clamp(value, min, max);
    }

    chrono::minutes HoursAndMinutes(std::u16string_view mark)
    {
        const chrono::hours hours(Field(mark, 0, 23));
        return hours + chrono::minutes(Field(u":", 0, 59));
    }

private:
    std::u16string_view rest_;
    bool failed_ = false;
};

chrono::year_month_day ReadDate(FieldReader& in)
{
    const int year = in.Field(u"", kFirstYear, kLastYear, 4);
    const int month = in.AtEnd() ? 1 : in.Field(u"-", 1, 12);
    const int day = in.AtEnd() ? 1 : in.Field(u"-", 1, 31);
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches 30 February, which passes each field's own range.
    in.Expect(date.ok());
    return date;
}

/// The time from the date's midnight in UTC; the zone may move it into a neighbouring day.
chrono::seconds ReadTimeAndZone(FieldReader& in)
{
    chrono::seconds time = in.HoursAndMinutes(u"T");
    if (in.Skip(u":")) {
        time += chrono::seconds(in.Field(u"", 0, 59));
        if (in.Skip(u"."))
            in.SkipDigits();
    }
    if (in.Skip(u"Z"))
        return time;
    // Local time runs ahead of UTC in a "+" zone, so the offset is subtracted: 08:15+02:00 is
    // 06:15. Without "Z" or "-" a "+" must follow, so a missing zone fails here.
    return in.Skip(u"-") ? time + in.HoursAndMinutes(u"") : time - in.HoursAndMinutes(u"+");
}

} // namespace

std::optional<W3cDateTime> ParseW3cDateTime(std::u16string_view text)
{
    FieldReader in(text);
    chrono::sys_seconds instant = chrono::sys_days(ReadDate(in));
    if (!in.AtEnd())
        instant += ReadTimeAndZone(in);

    // Rounds down and not towards zero, because instants before 1970 are negative: one hour before
    // 1970 belongs to the day before, at 23:00.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(instant - midnight);
    // The year is checked again because the zone can move it: 1601-01-01T00:00+01:00 falls in
    // 1600.
    if (in.Failed() || date.year() < chrono::year(kFirstYear))
        return std::nullopt;
    return W3cDateTime{.text = std::u16string(text.substr(0, text.size() - in.Remaining())),
                       .year = static_cast<int>(date.year()),
                       .month = static_cast<int>(static_cast<unsigned>(date.month())),
                       .day = static_cast<int>(static_cast<unsigned>(date.day())),
                       .hour = static_cast<int>(time.hours().count()),
                       .minute = static_cast<int>(time.minutes().count()),
                       .second = static_cast<int>(time.seconds().count())};
}

std::optional<W3cDateTime> ParseW3cDateTimeDefaultUtc(std::u16string_view text)
{
    // The second try adds the zone to the kept text too: "2012-02-29T08:15" is stored with a "Z"
    // at its end.
    auto value = ParseW3cDateTime(text);
    return value ? value : ParseW3cDateTime(std::u16string(text) + u'Z');
}

// Uses the numbers and not the kept text, so "2012-02" gives "2012-02-01T00:00:00" and a fraction
// of a second is lost.
std::u16string FormatW3cDateTimeNoZone(const W3cDateTime& value)
{
    return FormatInt(value.year, 4) + u'-' + FormatInt(value.month, 2) + u'-' + FormatInt(value.day, 2) + u'T' +
           FormatInt(value.hour, 2) + u':' + FormatInt(value.minute, 2) + u':' + FormatInt(value.second, 2);
}

} // namespace zk
