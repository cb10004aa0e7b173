#include "core/text/numbers.h"

#include "core/narrow.h"
#include "core/text/ascii.h"

#include <array>
#include <charconv>

namespace zk {
namespace {

/// Removes a leading sign; true when it was a minus.
bool TakeSign(std::u16string_view& text)
{
    if (SkipPrefix(text, u"-"))
        return true;
    SkipPrefix(text, u"+");
    return false;
}

template <class To, class From>
std::optional<To> IfInRange(std::optional<From> value)
{
    if (!value || !std::in_range<To>(*value))
        return std::nullopt;
    return static_cast<To>(*value);
}

/// The number at the front of a text, saturated to 64 bits.
std::int64_t LeadingNumber(std::u16string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(u" \t"), text.size()));
    const bool negative = TakeSign(text);
    const std::u16string_view digits = TakeDigits(text);
    if (digits.empty())
        return 0;
    const auto magnitude = Saturate<std::int64_t>(ParseDigits(digits).value_or(UINT64_MAX));
    return negative ? -magnitude : magnitude;
}

std::optional<std::uint32_t> ParseFixedWidth(std::u16string_view text, std::size_t count, unsigned bitsPerDigit)
{
    if (count == 0 || count > 32 / bitsPerDigit || count > text.size())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char16_t unit : text.substr(0, count)) {
        const auto digit = HexDigitValue(unit);
        if (!digit || *digit >> bitsPerDigit != 0)
            return std::nullopt;
        value = value << bitsPerDigit | *digit;
    }
    return value;
}

template <unsigned kBase>
void AppendDigits(std::u16string& out, std::uint64_t value, std::size_t minDigits)
{
    constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
    std::array<char16_t, std::numeric_limits<std::uint64_t>::digits10 + 1> buffer{};
    std::size_t first = buffer.size();
    do {
        buffer[--first] = kDigits[static_cast<std::size_t>(value % kBase)];
        value /= kBase;
    } while (value != 0);

    const std::size_t count = buffer.size() - first;
    if (count < minDigits)
        out.append(minDigits - count, u'0');
    out.append(&buffer[first], count);
}

} // namespace

std::optional<std::uint64_t> ParseDigits(std::u16string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t unit : text) {
        if (!IsAsciiDigit(unit) || value > UINT64_MAX / 10)
            return std::nullopt;
        const unsigned digit = unit - u'0';
        if (value * 10 > UINT64_MAX - digit)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::int64_t> ParseInt64(std::u16string_view text)
{
    const bool negative = TakeSign(text);
    const auto magnitude = IfInRange<std::int64_t>(ParseDigits(text));
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::optional<std::int32_t> ParseInt32(std::u16string_view text)
{
    return IfInRange<std::int32_t>(ParseInt64(text));
}

std::optional<std::uint32_t> ParseUInt32(std::u16string_view text)
{
    return IfInRange<std::uint32_t>(ParseInt64(text));
}

std::optional<std::int8_t> ParseInt8(std::u16string_view text)
{
    return IfInRange<std::int8_t>(ParseInt64(text));
}

std::optional<std::uint32_t> ParseUnsigned(std::u16string_view text)
{
    SkipPrefix(text, u"+");
    return IfInRange<std::uint32_t>(ParseDigits(text));
}

std::int32_t ParseLeadingInt(std::u16string_view text)
{
    return Saturate<std::int32_t>(LeadingNumber(text));
}

std::uint32_t ParseLeadingUnsigned(std::u16string_view text)
{
    const std::int64_t value = LeadingNumber(text);
    return std::in_range<std::uint32_t>(value < 0 ? -value : value) ? static_cast<std::uint32_t>(value) : UINT32_MAX;
}

std::optional<std::uint32_t> ParseHexDigits(std::u16string_view text, std::size_t count)
{
    return ParseFixedWidth(text, count, 4);
}

std::optional<std::uint32_t> ParseBinaryFlags(std::u16string_view text, std::size_t count)
{
    return ParseFixedWidth(text, count, 1);
}

void AppendInt(std::u16string& out, std::int64_t value, std::size_t minDigits)
{
    const auto bits = static_cast<std::uint64_t>(value);
    if (value < 0)
        out += u'-';
    AppendDigits<10>(out, value < 0 ? 0 - bits : bits, minDigits);
}

std::u16string FormatInt(std::int64_t value, std::size_t minDigits)
{
    std::u16string text;
    AppendInt(text, value, minDigits);
    return text;
}

void AppendHex(std::u16string& out, std::uint32_t value, std::size_t minDigits)
{
    AppendDigits<16>(out, value, minDigits);
}

std::u16string FormatHex(std::uint32_t value, std::size_t minDigits)
{
    std::u16string text;
    AppendHex(text, value, minDigits);
    return text;
}

std::u16string FormatHexBytes(ByteSpan bytes)
{
    std::u16string text;
    for (const std::uint8_t byte : bytes)
        AppendHex(text, byte, 2);
    return text;
}

} // namespace zk
