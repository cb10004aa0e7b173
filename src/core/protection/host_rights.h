// What a protection leaves the user free to do, in the word in which the host keeps its rights.
#pragma once

#include "core/protection/protection_settings.h"

#include <cstdint>
#include <optional>

namespace zk {

/// The host's word under this protection: its edit kind and its enforcement set the rights that they decide, and leave
/// the others as they are in `rights`. Nothing when the protection restricts nothing. The word is the same for
/// comments and readOnly, and for none and trackedChanges.
std::optional<std::uint32_t> HostRightsUnder(std::uint32_t rights, const ProtectionSettings& settings);

} // namespace zk
