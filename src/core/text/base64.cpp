#include "core/text/base64.h"

#include "core/text/ascii.h"

namespace zk {
namespace {

constexpr std::u16string_view kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char16_t kPadding = u'=';
constexpr unsigned kBitsPerChar = 6;
constexpr unsigned kBitsPerByte = 8;

} // namespace

std::u16string Base64EncodeText(ByteSpan bytes)
{
    const std::size_t paddedSize = (bytes.size() + 2) / 3 * 4;
    std::u16string text;
    text.reserve(paddedSize);

    std::uint32_t bits = 0;
    unsigned pending = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << kBitsPerByte | byte;
        for (pending += kBitsPerByte; pending >= kBitsPerChar; pending -= kBitsPerChar)
            text += kAlphabet[(bits >> (pending - kBitsPerChar)) % kAlphabet.size()];
    }
    if (pending > 0)
        text += kAlphabet[(bits << (kBitsPerChar - pending)) % kAlphabet.size()];
    text.resize(paddedSize, kPadding);
    return text;
}

ByteBlock Base64DecodeText(std::u16string_view text)
{
    ByteBlock bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);

    std::size_t bits = 0;
    unsigned pending = 0;
    for (const char16_t unit : text.substr(0, text.find(kPadding))) {
        const std::size_t value = kAlphabet.find(unit);
        if (value == kAlphabet.npos)
            continue;
        bits = bits << kBitsPerChar | value;
        pending += kBitsPerChar;
        if (pending >= kBitsPerByte) {
            pending -= kBitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
        }
    }
    return bytes;
}

bool IsBase64Binary(std::u16string_view text)
{
    constexpr std::size_t kGroupSize = 4;
    std::size_t count = 0;
    std::size_t padding = 0;
    std::size_t lastValue = 0;
    for (const char16_t unit : text) {
        if (kXmlWhiteSpace.find(unit) != kXmlWhiteSpace.npos)
            continue;
        ++count;
        if (unit == kPadding) {
            ++padding;
            continue;
        }
        const std::size_t value = kAlphabet.find(unit);
        if (value == kAlphabet.npos || padding > 0)
            return false;
        lastValue = value;
    }
    // One "=" leaves 2 bits of the last character over, two leave 4.
    return count % kGroupSize == 0 && padding <= 2 && lastValue % (std::size_t{1} << (2 * padding)) == 0;
}

} // namespace zk
