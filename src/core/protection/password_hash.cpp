#include "core/protection/password_hash.h"

#include "core/byte_writer.h"
#include "core/text/numbers.h"
#include "core/wipe.h"

namespace zk {
namespace {

constexpr std::size_t kMaxLegacyLength = 15;

/// The low byte, or the high one when that is 0.
unsigned LegacyByte(char16_t unit)
{
    return (unit & 0xFF) != 0 ? unit & 0xFF : unit >> 8;
}

/// The standard gives this as two tables, InitialCodeArray and EncryptionMatrix. They spell out the CCITT CRC of
/// the characters' low seven bits.
std::uint32_t HighWordOfKey(std::u16string_view password)
{
    constexpr std::uint32_t kPolynomial = 0x11021;
    std::uint32_t crc = 0xFFFF;
    for (const char16_t unit : password) {
        crc ^= (LegacyByte(unit) & 0x7F) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? crc << 1 ^ kPolynomial : crc << 1;
    }
    return crc;
}

std::uint32_t LowWordOfKey(std::u16string_view password)
{
    constexpr std::uint32_t kMask = 0xCE4B;
    const auto rotate15Bits = [](std::uint32_t word) { return (word >> 14 & 1) | (word << 1 & 0x7FFF); };
    std::uint32_t word = 0;
    for (auto unit = password.rbegin(); unit != password.rend(); ++unit)
        word = rotate15Bits(word) ^ LegacyByte(*unit);
    return rotate15Bits(word) ^ static_cast<std::uint32_t>(password.size()) ^ kMask;
}

} // namespace

SecretBytes::~SecretBytes()
{
    WipeBytes(bytes);
}

std::uint32_t LegacyPasswordKey(std::u16string_view password)
{
    password = password.substr(0, kMaxLegacyLength);
    return password.empty() ? 0 : HighWordOfKey(password) << 16 | LowWordOfKey(password);
}

std::optional<SecretBytes> HashPassword(const HashParameters& parameters, std::u16string_view password)
{
    if (parameters.spinCount > kMaxSpinCount)
        return std::nullopt;

    SecretBytes input({});
    input.bytes.reserve(parameters.salt.size() + BytesOfArray(password).size());
    ByteWriter(input.bytes).WriteBytes(parameters.salt);
    ByteWriter(input.bytes).WriteArray(password);

    // Each round hashes the last hash and the round's number.
    SecretBytes state(ByteBlock(parameters.hashSize + sizeof(std::int32_t)));
    const auto hash = std::span(state.bytes).first(parameters.hashSize);
    platform::Hasher hasher(parameters.algorithm);
    bool hashed = hasher.Hash(input.bytes, hash);
    for (std::int32_t round = 0; hashed && round < parameters.spinCount; ++round) {
        ByteWriter(state.bytes).Patch(hash.size(), round);
        hashed = hasher.Hash(state.bytes, hash);
    }
    if (!hashed)
        return std::nullopt;
    state.bytes.resize(hash.size());
    return state;
}

std::optional<SecretBytes> HashLegacyKey(const HashParameters& parameters, std::uint32_t key)
{
    std::u16string text = FormatHexBytes(BytesOf(key));
    auto hash = HashPassword(parameters, text);
    WipeString(text);
    return hash;
}

} // namespace zk
