// The byte types in which every layer speaks.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zk {

/// Bytes that belong to someone else.
using ByteSpan = std::span<const std::uint8_t>;

/// A growable buffer with one owner.
using ByteBlock = std::vector<std::uint8_t>;

/// Finished bytes with several owners, such as a picture that many objects show.
using SharedBytes = std::shared_ptr<const ByteBlock>;

} // namespace zk
