#include "core/text/utf8.h"

#include <array>
#include <optional>

namespace zk {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kFirstOfThreeBytes = 0x800;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// A continuation byte is 10xxxxxx.
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationBits = 6;
constexpr unsigned kContinuationMask = (1 << kContinuationBits) - 1;

/// A sequence of more than one byte.
struct SequenceForm {
    unsigned leadMark;
    unsigned leadMask;
    unsigned continuations;
    char32_t lowest;
};

constexpr SequenceForm kForms[] = {
    {0xF0, 0x07, 3, kFirstSupplementary},
    {0xE0, 0x0F, 2, kFirstOfThreeBytes},
    {0xC0, 0x1F, 1, kFirstNonAscii},
};

/// Returns the end of what it wrote.
char* WriteSequence(char* out, char32_t point)
{
    const SequenceForm* form = kForms;
    while (point < form->lowest)
        ++form;
    unsigned shift = form->continuations * kContinuationBits;
    *out++ = static_cast<char>(form->leadMark | point >> shift);
    while (shift > 0) {
        shift -= kContinuationBits;
        *out++ = static_cast<char>(kContinuationMark | (point >> shift & kContinuationMask));
    }
    return out;
}

/// Reads the rest of the sequence that `lead` opens, from `position` on. Nothing when it is ill-formed.
std::optional<char32_t> ReadSequence(unsigned lead, ByteSpan bytes, std::size_t& position)
{
    for (const SequenceForm& form : kForms) {
        if ((lead & ~form.leadMask) != form.leadMark)
            continue;
        char32_t point = lead & form.leadMask;
        for (unsigned i = 0; i < form.continuations; ++i) {
            if (position == bytes.size() || (bytes[position] & ~kContinuationMask) != kContinuationMark)
                return std::nullopt;
            point = point << kContinuationBits | (bytes[position++] & kContinuationMask);
        }
        if (point < form.lowest || point > kLastCodePoint || IsSurrogate(point))
            return std::nullopt;
        return point;
    }
    return std::nullopt;
}

} // namespace

void AppendCodePoint(std::u16string& out, char32_t point)
{
    if (point < kFirstSupplementary) {
        out += static_cast<char16_t>(point);
        return;
    }
    point -= kFirstSupplementary;
    out += static_cast<char16_t>(0xD800 + (point >> 10));
    out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}

std::optional<Utf8Character> ReadUtf8Character(ByteSpan bytes)
{
    if (bytes.empty())
        return std::nullopt;
    if (bytes[0] < kFirstNonAscii)
        return Utf8Character{bytes[0], 1};
    std::size_t length = 1;
    const std::optional<char32_t> point = ReadSequence(bytes[0], bytes, length);
    return point ? std::optional(Utf8Character{*point, length}) : std::nullopt;
}

void AppendUtf8(std::string& out, std::u16string_view text)
{
    constexpr std::size_t kLongestSequence = 4;
    std::array<char, 256> piece; // Filling this is several times faster than appending byte by byte.
    for (std::size_t i = 0; i < text.size();) {
        char* end = piece.data();
        while (i < text.size() && end <= piece.data() + piece.size() - kLongestSequence) {
            const char16_t unit = text[i++];
            if (unit < kFirstNonAscii)
                *end++ = static_cast<char>(unit);
            else if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i]))
                end = WriteSequence(end, CombineSurrogates(unit, text[i++]));
            else
                end = WriteSequence(end, IsSurrogate(unit) ? kReplacementChar : unit);
        }
        out += std::string_view(piece.data(), end);
    }
}

std::string ToUtf8(std::u16string_view text)
{
    std::string result;
    AppendUtf8(result, text);
    return result;
}

std::u16string FromUtf8(std::string_view text)
{
    return FromUtf8(ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::u16string FromUtf8(ByteSpan bytes)
{
    std::u16string result;
    result.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size();) {
        const std::uint8_t lead = bytes[position++];
        AppendCodePoint(result,
                        lead < kFirstNonAscii ? lead : ReadSequence(lead, bytes, position).value_or(kReplacementChar));
    }
    return result;
}

} // namespace zk
