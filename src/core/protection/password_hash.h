// The two ways in which a document hashes a password: its 32-bit legacy key, and the salted, iterated hash.
#pragma once

#include "platform/bytes.h"
#include "platform/crypto.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// No hash is computed with more rounds than this; a document could otherwise keep its host busy for hours.
inline constexpr std::int32_t kMaxSpinCount = 10'000'000;

/// Bytes that are overwritten with zeros when they are released.
struct SecretBytes {
    explicit SecretBytes(ByteBlock secret) : bytes(std::move(secret)) {}
    SecretBytes(SecretBytes&&) = default;
    ~SecretBytes();

    ByteBlock bytes;
};

struct HashParameters {
    platform::HashAlgorithm algorithm{};
    std::size_t hashSize = 0;
    ByteSpan salt;
    std::int32_t spinCount = 0;
};

/// The key of ECMA-376's legacy password hash, to which only 15 characters contribute; 0 for no password.
std::uint32_t LegacyPasswordKey(std::u16string_view password);

/// Nothing when the system fails or there are too many rounds.
std::optional<SecretBytes> HashPassword(const HashParameters& parameters, std::u16string_view password);

/// The same with the key's hexadecimal text in place of the password.
std::optional<SecretBytes> HashLegacyKey(const HashParameters& parameters, std::uint32_t key);

} // namespace zk
