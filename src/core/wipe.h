// Removes passwords, keys and salts from memory, in a way that the compiler may not drop.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zk {

void WipeBytes(std::span<std::uint8_t> bytes) noexcept;

/// Overwrites all that the string's buffer holds, and leaves it empty.
void WipeString(std::u16string& text) noexcept;

} // namespace zk
