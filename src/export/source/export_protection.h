// The protection that the host asks for, from its password or protection string and its flags.
#pragma once

#include "core/protection/protection_settings.h"
#include "qz/filter.h"

#include <cstdint>
#include <optional>

namespace zk::exp {

struct ExportProtection {
    enum class Mode {
        kEnforced,
        kSuspended,    ///< The document has a restriction, but came with enforcement switched off.
        kUnrestricted, ///< The host allows everything and only wants its password kept.
    };

    Mode mode = Mode::kEnforced;
    ProtectionSettings settings;
    std::uint32_t rights = 0; ///< The host's own flags, which it gets back from an import.
};

/// Nothing when the host asks for none, or gives a protection string that does not read. Raises ErrInternal when a
/// password cannot be hashed: the document must not go out unprotected.
std::optional<ExportProtection> SetupProtection(const HostSettings& settings);

} // namespace zk::exp
