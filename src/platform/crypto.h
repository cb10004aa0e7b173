// The system's hash functions and its source of random bytes.
#pragma once

#include "platform/bytes.h"

#include <memory>

namespace zk::platform {

enum class HashAlgorithm { kMd2, kMd4, kMd5, kSha1, kSha256, kSha384, kSha512 };

/// One hash function, set up once for any number of inputs.
class Hasher {
public:
    explicit Hasher(HashAlgorithm algorithm);
    ~Hasher();

    /// `digest` must have the size of the algorithm's result, and may overlap `data`. False when the system fails.
    [[nodiscard]] bool Hash(ByteSpan data, std::span<std::uint8_t> digest);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Fills the buffer with bytes fit for a secret; false when the system cannot.
[[nodiscard]] bool GenRandomBytes(std::span<std::uint8_t> buffer);

} // namespace zk::platform
