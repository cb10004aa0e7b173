/*
 * Zeroes memory through volatile references, since plain stores to a buffer about to be freed may
 * be optimised away.
 */
#include "core/wipe.h"

namespace zk {

void WipeBytes(std::span<std::uint8_t> bytes) noexcept
{
    for (volatile std::uint8_t& byte : bytes)
        byte = 0;
}

void WipeString(std::u16string& text) noexcept
{
    // Characters of an earlier, longer value may still lie between length and capacity.
    text.resize(text.capacity());
    for (volatile char16_t& unit : text)
        unit = 0;
    text.clear();
}

} // namespace zk
